#pragma once
// The system clipboard (SDL's, on the desktop and on Android). Without a window there is no
// system clipboard: the text is kept for this run, so headless runs and tests can read it.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    // False (logged) when the system refused the text.
    static bool SetText(std::string_view text);
    static std::string Text();
};

}  // namespace engine
