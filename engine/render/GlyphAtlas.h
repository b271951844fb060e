#pragma once
// Glyphs of the interface's faces rasterised once per face and pixel size, white with their
// antialiasing in alpha, into shared page textures that every label draws from (the colour is
// the draw's colour mod). A page is cut into shelves, each holding glyphs of one size; the
// glyphs of a size not drawn for a while are let go and their shelves reused, so a zooming
// popup or the win animation does not pile up sizes.
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/render/ScreenQuad.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class GlyphAtlas {
public:
    struct Glyph {
        SDL_Texture* page = nullptr;  // none: the glyph has no ink (a space)
        UvRect uv;
        int width = 0, height = 0;  // of the ink
        // The ink's offset from the pen, and from the line's top at the face's ascent.
        int left = 0, top = 0;
        // As SDL_ttf measures it: the bitmap's left bearing and right edge, its top above the
        // baseline, the advance.
        int minX = 0, maxX = 0, maxY = 0, advance = 0;
    };

    GlyphAtlas(SDL_Renderer* renderer, FontSet& fonts) : _renderer(renderer), _fonts(fonts) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph, rasterised on first use; a character the face lacks gets the face's
    // missing-glyph box. None when the face cannot be had. Valid while its size is in use.
    const Glyph* Get(bool bold, int pixelSize, char32_t ch);
    // Keeps a size's glyphs as drawn this frame.
    void Touch(bool bold, int pixelSize);
    // Call once per drawn frame: lets go of sizes not used for kKeepFrames frames.
    void EndFrame();

    std::size_t Sizes() const { return _sizes.size(); }
    std::size_t Pages() const { return _pages.size(); }
    std::size_t Glyphs() const;

    static constexpr int kKeepFrames = 60;
    static constexpr int kPageSide = 512;

private:
    using SizeKey = int;  // pixel size × 2, + 1 for bold
    struct Shelf {
        int y = 0, height = 0, used = 0;
        SizeKey owner = -1;  // -1: free
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int side = 0, bottom = 0;
        std::vector<Shelf> shelves;
    };
    struct Size {
        std::unordered_map<char32_t, Glyph> glyphs;
        long long lastUsed = 0;
    };
    struct Slot {
        Page* page = nullptr;
        int x = 0, y = 0;
    };
    Glyph Rasterise(bool bold, int pixelSize, char32_t ch, SizeKey key);
    Slot Allocate(SizeKey key, int w, int h);
    Page* NewPage(int side);
    void Clear(Page& page, int y, int height);

    SDL_Renderer* _renderer;
    FontSet& _fonts;
    std::map<SizeKey, Size> _sizes;
    std::vector<Page> _pages;
    long long _frame = 0;
};

}  // namespace engine
