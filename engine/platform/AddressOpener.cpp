/*
 * Checks an address by its scheme and characters, then either records it or passes it to the
 * platform's opener. The recording flag and list are one state shared by the whole program.
 */
#include "engine/platform/AddressOpener.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct OpenerState {
    bool recording = false;
    std::vector<std::string> recorded;
};

OpenerState& State() {
    // Created on first use, so calls made during static set-up find it ready.
    static OpenerState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

}  // namespace

bool AddressOpener::IsOpenable(std::string_view address) {
    // The system tool would read anything else as a file, a command or an option.
    static constexpr std::array<std::string_view, 4> kSchemes = {"https://", "http://", "mailto:", "market://"};
    const bool knownScheme = std::any_of(kSchemes.begin(), kSchemes.end(),
                                         [&](std::string_view s) { return StartsWithNoCase(address, s); });
    const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
        // Refuses spaces, control characters and DEL. The cast makes bytes from 0x80 up count as
        // large, so UTF-8 text passes even where char is signed.
        return static_cast<unsigned char>(c) > 0x20 && c != 0x7f;
    });
    return knownScheme && printable;
}

bool AddressOpener::Open(std::string_view address) {
    if (!IsOpenable(address)) {
        Log::Error("Address opener: refused to open '" + std::string(address) + "'");
        return false;
    }
    OpenerState& state = State();
    // Tested after the check, so refused addresses are not recorded.
    if (state.recording) {
        state.recorded.emplace_back(address);
        Log::Info("Address opener: " + std::string(address));
        return true;
    }
    return OpenAddressWithSystem(std::string(address));
}

void AddressOpener::SetRecording(bool recording) { State().recording = recording; }
// Returns the live list, not a copy: later opens and ClearRecorded show through the reference.
const std::vector<std::string>& AddressOpener::Recorded() { return State().recorded; }
void AddressOpener::ClearRecorded() { State().recorded.clear(); }

}  // namespace engine
