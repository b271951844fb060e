/*
 * Turns styled runs into positioned glyph quads and caches the result under a string key. Get
 * looks the key up and on a miss has Build break the runs into lines, align them and pass each
 * piece to AddPiece, which places its glyphs. Quads point at glyphs owned by the shared atlas, so
 * labels and glyphs age by the same frame count, advanced by EndFrame.
 */
#include "engine/render/TextLabels.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TtfMetrics.h"

namespace engine {
namespace {

// The length written before each text keeps a '|' inside it from passing for the start of another
// run. The wrap width is rounded, so 200.2 and 200.4 share whichever label was built first.
std::string KeyOf(const std::vector<TextRun>& runs, float wrapWidth, TextLabels::LineAlign align) {
    std::string key = std::to_string(std::lround(wrapWidth)) + '|' + std::to_string(static_cast<int>(align));
    for (const TextRun& run : runs) {
        key += '|' + std::to_string(run.size) + (run.bold ? 'b' : 'r');
        for (float channel : {run.color.r, run.color.g, run.color.b, run.color.a})
            key += static_cast<char>(ChannelByte(channel));
        key += std::to_string(run.text.size()) + ':' + run.text;
    }
    return key;
}

}  // namespace

// The reference stays valid while other labels are added, since map entries do not move, but only
// until an EndFrame drops this one.
const TextLabels::Label& TextLabels::Get(const std::vector<TextRun>& pixelRuns, float wrapWidth, LineAlign align) {
    std::string key = KeyOf(pixelRuns, wrapWidth, align);
    auto it = _labels.find(key);
    if (it == _labels.end()) it = _labels.emplace(std::move(key), Entry{Build(pixelRuns, wrapWidth, align)}).first;
    it->second.lastUsed = _frame;
    // A cached label requests no glyphs from the atlas, so its faces are marked as used here on
    // every call.
    for (const auto& [bold, size] : it->second.label.faces) _glyphs.Touch(bold, size);
    return it->second.label;
}

void TextLabels::EndFrame() {
    ++_frame;
    // Labels go first: a label kept keeps the glyphs its quads point at.
    std::erase_if(_labels, [this](const auto& entry) { return _frame - entry.second.lastUsed > kKeepFrames; });
    _glyphs.EndFrame();
}

TextLabels::Label TextLabels::Build(const std::vector<TextRun>& runs, float wrapWidth, LineAlign align) {
    TtfMetrics metrics(_fonts);
    const TextLayout layout = TextLayout::Build(runs, wrapWidth, metrics);
    Label label;
    label.width = static_cast<int>(std::ceil(std::max(wrapWidth, layout.width)));
    label.height = static_cast<int>(std::ceil(layout.height));
    if (label.width <= 0 || label.height <= 0) return label;

    float top = 0;
    for (const TextLayout::Line& line : layout.lines) {
        // With a box of 100 and a line of 80, slack is 20: centred text starts at 10,
        // right-aligned text at 20.
        const float slack = static_cast<float>(label.width) - line.width;
        const float offset = align == LineAlign::Left ? 0 : align == LineAlign::Center ? slack / 2 : slack;
        for (const TextLayout::Piece& piece : line.pieces) {
            const TextRun& run = runs[piece.run];
            TTF_Font* font = _fonts.Get(run.bold, run.size);
            if (!font || piece.text.find_first_not_of(' ') == std::string::npos) continue;
            // Pieces of different sizes share the line's baseline: with a line ascent of 20 and a
            // font ascent of 14, the piece starts 6 pixels below the line's top.
            AddPiece(label, piece.text, run, static_cast<int>(std::lround(offset + piece.x)),
                     static_cast<int>(std::lround(top + line.ascent)) - TTF_FontAscent(font));
        }
        top += line.height;
    }

    // Only quads wholly outside the box go. One that crosses an edge stays whole, so the ink can
    // reach past the box and its left can be negative.
    std::erase_if(label.quads, [&label](const Label::Quad& q) {
        return q.x + q.glyph->width <= 0 || q.y + q.glyph->height <= 0 || q.x >= label.width || q.y >= label.height;
    });
    if (label.quads.empty()) return label;
    // The bounds start inside out, so the first quad replaces all four.
    int left = label.width, right = 0, inkTop = label.height, bottom = 0;
    for (const Label::Quad& q : label.quads) {
        left = std::min(left, q.x);
        right = std::max(right, q.x + q.glyph->width);
        inkTop = std::min(inkTop, q.y);
        bottom = std::max(bottom, q.y + q.glyph->height);
    }
    label.ink = {left, inkTop, right - left, bottom - inkTop};
    return label;
}

// One run's text on one line, its glyphs where SDL_ttf draws the whole text: each at the pen
// moved by the advances, the whole moved right by a bearing left of the first pen and down by
// a glyph taller than the ascent. SDL_ttf's shaper applies no kerning to these faces (its
// script is left unset), so neither does this; the labels' widths come from SDL_ttf itself.
void TextLabels::AddPiece(Label& label, const std::string& text, const TextRun& run, int left, int top) {
    TTF_Font* font = _fonts.Get(run.bold, run.size);
    const std::u32string characters = Utf8::Decode(text);
    std::vector<const GlyphAtlas::Glyph*> glyphs;
    std::vector<int> pens;
    int pen = 0, minX = 0, maxY = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const GlyphAtlas::Glyph* glyph = _glyphs.Get(run.bold, run.size, characters[i]);
        // No quad has been added yet at this point, so a piece appears whole or not at all.
        if (!glyph) return;
        glyphs.push_back(glyph);
        pens.push_back(pen);
        minX = std::min(minX, pen + glyph->minX);
        maxY = std::max(maxY, glyph->maxY);
        pen += glyph->advance;
    }
    // If the first glyph's minX is -2, everything moves right by 2; if the tallest reaches 18 over
    // an ascent of 15, everything moves down by 3.
    const int shiftX = -minX, shiftY = std::max(0, maxY - TTF_FontAscent(font));
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (glyphs[i]->page)
            label.quads.push_back({glyphs[i], left + shiftX + pens[i] + glyphs[i]->left, top + shiftY + glyphs[i]->top, run.color});
    // Each face is listed once, however many pieces use it, for Get to touch.
    const std::pair<bool, int> face{run.bold, run.size};
    if (std::find(label.faces.begin(), label.faces.end(), face) == label.faces.end()) label.faces.push_back(face);
}

}  // namespace engine
