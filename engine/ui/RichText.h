#pragma once
// The markup of text labels: <b>…</b>, <size=N>…</size>, <color=#rrggbb[aa]>…</color>,
// nested in any order. A closing tag ends the innermost open tag of its kind; a tag left
// open runs to the end. Anything else between < and > (player names, typos, a closing tag
// with nothing open) is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine {

class RichText {
public:
    // Splits `text` into runs of one style, starting from `base`. A tagged colour keeps the
    // base alpha as a factor, so fading a label fades its coloured words too. Empty runs are
    // dropped and neighbours of equal style merged.
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base);
    static std::string Strip(std::string_view text);
};

}  // namespace engine
