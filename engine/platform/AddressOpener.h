#pragma once
// Hands a web page, a store page or a "mailto:" address to the system (the desktop's
// xdg-open, Android's view intent). Only those kinds of address are opened; anything else is
// refused and logged. Headless runs and tests record the addresses instead of opening them.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AddressOpener {
public:
    // False (logged) when the address is refused or the system could not be asked; what the
    // browser or mail app then does is not reported back.
    static bool Open(std::string_view address);
    static bool IsOpenable(std::string_view address);

    static void SetRecording(bool recording);
    static const std::vector<std::string>& Recorded();
    static void ClearRecorded();
};

// The platform's half (AddressOpener_Desktop.cpp, AddressOpener_Android.cpp): the address
// has been checked.
bool OpenAddressWithSystem(const std::string& address);

}  // namespace engine
