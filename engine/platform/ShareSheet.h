#pragma once
// Sharing a text, a link and optionally a picture with the player's other apps: Android's
// share sheet; on the desktop the text and link go to the clipboard.
#include <string>

namespace engine {

class ShareSheet {
public:
    struct Request {
        std::string text;
        std::string url;
        std::string subject;    // empty: none, and the chooser has no title
        std::string imagePath;  // empty: no picture
    };
    enum class Outcome { SheetOpened, CopiedToClipboard, Failed };

    // The text the share carries: the text, a line feed, the link.
    static std::string SharedText(const Request& request) { return request.text + "\n" + request.url; }
    // Platform's own (ShareSheet_Desktop.cpp, ShareSheet_Android.cpp); Failed is logged.
    static Outcome Share(const Request& request);
};

}  // namespace engine
