#pragma once
// A text label in DejaVu Sans with rich-text tags: <b>…</b>, <size=N>…</size>,
// <color=#rrggbb[aa]>…</color> (see RichText). Lines wrap at the node's width; "\n" breaks a
// line.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    int fontSize = 40;  // design units
    // No run is drawn smaller, whatever its <size> tag asks: a message stays readable. 0: none.
    int minimumSize = 0;
    // The face asked for by file name; empty: the interface face. The engine ships one family,
    // DejaVu Sans, which also answers for the built-in face: it has the Latin, Greek and
    // Cyrillic letters a screen may switch to the built-in face for.
    static constexpr const char* kBuiltinFont = "Arial.ttf";
    std::string font;
    bool bold = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    // The text with its tags removed (what a player reads).
    std::string PlainText() const;
    // The runs to draw, in order, each colour as drawn (tint and opacity groups applied).
    // Without richText the whole text is one run.
    std::vector<TextRun> Runs() const;

private:
    std::string _text;
};

}  // namespace engine
