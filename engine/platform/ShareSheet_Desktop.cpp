// The desktop has no share sheet: the text and link go to the clipboard.
#if !defined(__ANDROID__)
#include "engine/platform/Clipboard.h"
#include "engine/platform/ShareSheet.h"

namespace engine {

ShareSheet::Outcome ShareSheet::Share(const Request& request) {
    return Clipboard::SetText(SharedText(request)) ? Outcome::CopiedToClipboard : Outcome::Failed;
}

}  // namespace engine
#endif
