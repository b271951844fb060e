/*
 * Turns styled text runs into SDL textures and keeps them for reuse. Get builds a string key from
 * the request and calls Render only when the key is new, then stamps the entry with the current
 * frame number. Render lays the runs out, draws each piece with SDL_ttf, blends it into a CPU
 * pixel buffer and uploads the inked rectangle. EndFrame advances the frame count that the stamps
 * are measured against, so entries age only while it is called.
 */
#include "engine/render/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TtfMetrics.h"

namespace engine {
namespace {

// Clamps before scaling, since an out-of-range float does not fit a byte; the added 0.5 rounds to
// nearest, so 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The width is rounded to whole pixels, so 99.6 and 100.4 share a label.
std::string KeyOf(const std::vector<TextRun>& runs, float wrapWidth, TextTextures::LineAlign align) {
    std::string key = std::to_string(std::lround(wrapWidth)) + '|' + std::to_string(static_cast<int>(align));
    for (const TextRun& run : runs) {
        key += '|' + std::to_string(run.size) + (run.bold ? 'b' : 'r');
        for (float channel : {run.color.r, run.color.g, run.color.b, run.color.a})
            key += static_cast<char>(Channel(channel));
        // The length prefix keeps a text containing the separator from passing for two runs: "a|b"
        // is written as 3:a|b.
        key += std::to_string(run.text.size()) + ':' + run.text;
    }
    return key;
}

// Straight-alpha "over" of a glyph surface (ARGB8888) onto the label's pixels.
void Composite(std::vector<Uint32>& dst, int dstW, int dstH, const SDL_Surface& glyphs, int left, int top,
               float alpha) {
    for (int y = 0; y < glyphs.h; ++y) {
        const int dy = top + y;
        if (dy < 0 || dy >= dstH) continue;
        // Rows are stepped by pitch in bytes, because SDL may pad them beyond w * 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs.pixels) + y * glyphs.pitch);
        for (int x = 0; x < glyphs.w; ++x) {
            const int dx = left + x;
            if (dx < 0 || dx >= dstW) continue;
            const Uint32 s = row[x];
            const float sa = static_cast<float>(s >> 24) / 255.0f * alpha;
            // Besides saving work, this keeps oa above zero for the division in mix.
            if (sa <= 0) continue;
            Uint32& d = dst[static_cast<std::size_t>(dy) * dstW + dx];
            const float da = static_cast<float>(d >> 24) / 255.0f;
            // Half-covered white over opaque black: sa 0.5 and da 1 give oa 1 and a channel of
            // 127.5, stored as 128. Over an empty pixel da is 0, so the glyph's colour comes
            // through undimmed.
            const float oa = sa + da * (1 - sa);
            auto mix = [&](int shift) {
                const float sc = static_cast<float>((s >> shift) & 0xFF);
                const float dc = static_cast<float>((d >> shift) & 0xFF);
                return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1 - sa)) / oa)) << shift;
            };
            // The right side is computed in full before d is written, so each mix still reads the
            // old pixel.
            d = (static_cast<Uint32>(std::lround(oa * 255)) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

}  // namespace

// The renderer must still exist here: SDL_DestroyRenderer frees its textures too, which would
// leave these pointers dangling.
TextTextures::~TextTextures() {
    for (auto& [key, entry] : _labels)
        if (entry.label.texture) SDL_DestroyTexture(entry.label.texture);
}

// The reference stays valid while other labels are added, as map entries do not move, but only
// until EndFrame drops the entry. A label without a texture is cached as well, so a failed render
// is not retried on each call.
const TextTextures::Label& TextTextures::Get(const std::vector<TextRun>& pixelRuns, float wrapWidth,
                                             LineAlign align) {
    std::string key = KeyOf(pixelRuns, wrapWidth, align);
    auto it = _labels.find(key);
    if (it == _labels.end()) it = _labels.emplace(std::move(key), Entry{Render(pixelRuns, wrapWidth, align)}).first;
    it->second.lastUsed = _frame;
    return it->second.label;
}

void TextTextures::EndFrame() {
    ++_frame;
    // A label last used at frame 10 survives while the count is at most 70 and goes when it
    // reaches 71. Label has no destructor, so the texture is destroyed before its entry is erased.
    std::erase_if(_labels, [this](auto& entry) {
        if (_frame - entry.second.lastUsed <= kKeepFrames) return false;
        if (entry.second.label.texture) SDL_DestroyTexture(entry.second.label.texture);
        return true;
    });
}

TextTextures::Label TextTextures::Render(const std::vector<TextRun>& runs, float wrapWidth, LineAlign align) {
    TtfMetrics metrics(_fonts);
    const TextLayout layout = TextLayout::Build(runs, wrapWidth, metrics);
    Label label;
    // A word wider than the wrap width widens the box: wrap 100 with a line of 120.3 gives 121.
    label.width = static_cast<int>(std::ceil(std::max(wrapWidth, layout.width)));
    label.height = static_cast<int>(std::ceil(layout.height));
    if (label.width <= 0 || label.height <= 0) return label;

    std::vector<Uint32> pixels(static_cast<std::size_t>(label.width) * label.height, 0);
    float top = 0;
    for (const TextLayout::Line& line : layout.lines) {
        const float slack = static_cast<float>(label.width) - line.width;
        // In a box of 100 a line of 60 leaves 40: it starts at 0, 20 or 40 for left, centre or
        // right.
        const float offset = align == LineAlign::Left ? 0 : align == LineAlign::Center ? slack / 2 : slack;
        for (const TextLayout::Piece& piece : line.pieces) {
            const TextRun& run = runs[piece.run];
            TTF_Font* font = _fonts.Get(run.bold, run.size);
            if (!font || piece.text.find_first_not_of(' ') == std::string::npos) continue;
            // The ink is opaque; the run's own alpha is applied once, in Composite.
            const SDL_Color ink{Channel(run.color.r), Channel(run.color.g), Channel(run.color.b), 255};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), ink);
            if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(glyphs);
                glyphs = converted;
            }
            if (!glyphs) {
                Log::Error("Text: cannot render '" + piece.text + "': " + TTF_GetError());
                continue;
            }
            SDL_LockSurface(glyphs);
            // Pieces are set on a shared baseline, not by their tops: with a line ascent of 20, a
            // face with ascent 12 starts 8 pixels below the line's top.
            Composite(pixels, label.width, label.height, *glyphs, static_cast<int>(std::lround(offset + piece.x)),
                      static_cast<int>(std::lround(top + line.ascent)) - TTF_FontAscent(font), run.color.a);
            SDL_UnlockSurface(glyphs);
            SDL_FreeSurface(glyphs);
        }
        top += line.height;
    }

    // Most of a label's box is empty (a short word on a wide button): only the ink is kept.
    int left = label.width, right = 0, topRow = label.height, bottomRow = 0;
    for (int y = 0; y < label.height; ++y)
        for (int x = 0; x < label.width; ++x)
            if (pixels[static_cast<std::size_t>(y) * label.width + x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                topRow = std::min(topRow, y);
                bottomRow = std::max(bottomRow, y + 1);
            }
    // With no ink found, left and right keep their inverted starting values, and the label keeps
    // its box but gets no texture.
    if (right <= left) return label;
    label.ink = {left, topRow, right - left, bottomRow - topRow};
    label.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, label.ink.width,
                                      label.ink.height);
    if (!label.texture) {
        Log::Error(std::string("Text: no texture for a label: ") + SDL_GetError());
        return label;
    }
    // The source starts at the ink's corner but still steps by a full box row: box width 200, top
    // 5 and left 30 begin at pixel 1030.
    SDL_UpdateTexture(label.texture, nullptr, pixels.data() + static_cast<std::size_t>(topRow) * label.width + left,
                      label.width * 4);
    SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    return label;
}

}  // namespace engine
