#pragma once
// Labels laid out into glyph quads, cached by what they show: the runs (text, face, pixel
// size, colour), the wrap width and the alignment of lines. The glyphs come from one shared
// atlas; a label that stops being drawn is let go after a while, and with it the sizes no
// other label uses.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/Text.h"

struct SDL_Renderer;

namespace engine {

class TextLabels {
public:
    // The lines are laid out in a box of width × height pixels; `ink` is the part of it the
    // glyphs cover, from the box's top-left corner, as are the quads.
    struct Label {
        struct Quad {
            const GlyphAtlas::Glyph* glyph;
            int x, y;  // the ink's top-left corner
            Color color;
        };
        int width = 0, height = 0;
        struct {
            int left = 0, top = 0, width = 0, height = 0;
        } ink;
        std::vector<Quad> quads;  // none for a label without ink
        std::vector<std::pair<bool, int>> faces;  // (bold, pixel size) of its glyphs
    };
    enum class LineAlign { Left, Center, Right };

    TextLabels(SDL_Renderer* renderer, FontSet& fonts) : _fonts(fonts), _glyphs(renderer, fonts) {}

    // Runs with sizes in pixels. The box is at least wrapWidth wide, lines aligned in it.
    const Label& Get(const std::vector<TextRun>& pixelRuns, float wrapWidth, LineAlign align);
    // Call once per drawn frame: forgets labels not drawn for kKeepFrames frames.
    void EndFrame();
    std::size_t Count() const { return _labels.size(); }
    const GlyphAtlas& Glyphs() const { return _glyphs; }

    static constexpr int kKeepFrames = GlyphAtlas::kKeepFrames;

private:
    struct Entry {
        Label label;
        long long lastUsed = 0;
    };
    Label Build(const std::vector<TextRun>& runs, float wrapWidth, LineAlign align);
    void AddPiece(Label& label, const std::string& text, const TextRun& run, int left, int top);

    FontSet& _fonts;
    GlyphAtlas _glyphs;
    std::map<std::string, Entry> _labels;
    long long _frame = 0;
};

}  // namespace engine
