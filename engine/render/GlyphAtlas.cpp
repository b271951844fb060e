/*
 * Caches rasterised glyphs in shared textures, grouped by face and pixel size. Get returns a
 * cached glyph or has Rasterise draw it, trim it to its visible pixels and upload it into a slot
 * from Allocate. Pages are cut into horizontal shelves, each owned by one size, so a whole size
 * can be released at once. EndFrame advances the frame counter, drops the sizes not used recently
 * and gives back their shelves and any emptied pages. Sizes that are still wanted must therefore
 * be marked through Get or Touch.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kGap = 1;  // transparent pixels between glyphs, so a rotated quad samples none of its neighbours

// The lowest bit holds the weight: 16 pixels gives 32 for regular and 33 for bold, and key / 2
// returns 16 for both. Real keys are positive, which leaves -1 free to mark a shelf without an
// owner.
int KeyOf(bool bold, int pixelSize) { return pixelSize * 2 + (bold ? 1 : 0); }

// The rectangle of `surface` (ARGB8888, locked) whose alpha is not zero; empty for none.
SDL_Rect InkOf(const SDL_Surface& surface) {
    // Right and bottom are exclusive, so ink in columns 2 to 4 gives left 2, right 5 and width 3.
    // Starting from reversed bounds makes a surface without ink fail the `right <= left` test.
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if (row[x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    }
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

GlyphAtlas::~GlyphAtlas() {
    for (Page& page : _pages) SDL_DestroyTexture(page.texture);
}

std::size_t GlyphAtlas::Glyphs() const {
    std::size_t n = 0;
    for (const auto& [key, size] : _sizes) n += size.glyphs.size();
    return n;
}

void GlyphAtlas::Touch(bool bold, int pixelSize) {
    // Only marks a size that is already cached; it creates no entry.
    if (auto it = _sizes.find(KeyOf(bold, pixelSize)); it != _sizes.end()) it->second.lastUsed = _frame;
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(bool bold, int pixelSize, char32_t ch) {
    const SizeKey key = KeyOf(bold, pixelSize);
    Size& size = _sizes[key];
    size.lastUsed = _frame;
    if (auto it = size.glyphs.find(ch); it != size.glyphs.end()) return &it->second;
    if (!_fonts.Get(bold, pixelSize)) {
        // The lookup above may have just created this entry, so an empty one is removed; one that
        // already holds glyphs stays.
        if (size.glyphs.empty()) _sizes.erase(key);
        return nullptr;
    }
    return &size.glyphs.emplace(ch, Rasterise(bold, pixelSize, ch, key)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(bool bold, int pixelSize, char32_t ch, SizeKey key) {
    TTF_Font* font = _fonts.Get(bold, pixelSize);
    Glyph glyph;
    int minY = 0;
    if (TTF_GlyphMetrics32(font, ch, &glyph.minX, &glyph.maxX, &minY, &glyph.maxY, &glyph.advance) != 0) {
        Log::Error("Text: no metrics for the character U+" + std::to_string(static_cast<unsigned>(ch)) + ": " +
                   TTF_GetError());
        // Get caches this glyph too, so the error is not logged again for as long as the size
        // stays cached.
        return glyph;
    }
    // A glyph alone is drawn as a one-character line: moved right by a bearing left of the pen,
    // down by a top above the face's ascent.
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(drawn);
    if (!surface) {
        // SDL_ttf draws nothing for a glyph of no width (a space may be one): no fault.
        if (glyph.maxX > glyph.minX)
            Log::Error("Text: cannot draw the character U+" + std::to_string(static_cast<unsigned>(ch)) + ": " +
                       TTF_GetError());
        return glyph;
    }
    SDL_LockSurface(surface);
    const SDL_Rect ink = InkOf(*surface);
    // Undoes the shift to give the ink's offset from the pen: with minX -2 the drawing moved right
    // by 2, so ink found at x 0 has left -2. The top works the same way: maxY 22 over an ascent of
    // 20 moved it down by 2.
    glyph.left = ink.x - std::max(0, -glyph.minX);
    glyph.top = ink.y - std::max(0, glyph.maxY - TTF_FontAscent(font));
    glyph.width = ink.w;
    glyph.height = ink.h;
    if (ink.w > 0) {
        const Slot slot = Allocate(key, ink.w, ink.h);
        if (slot.page) {
            const SDL_Rect dst{slot.x, slot.y, ink.w, ink.h};
            // Points at the ink's first pixel, 4 bytes per pixel, while the pitch stays that of
            // the whole surface. Ink at (2,3) starts 3 * pitch + 8 bytes in.
            const auto* pixels = static_cast<const Uint8*>(surface->pixels) + ink.y * surface->pitch + ink.x * 4;
            SDL_UpdateTexture(slot.page->texture, &dst, pixels, surface->pitch);
            const float side = static_cast<float>(slot.page->side);
            glyph.page = slot.page->texture;
            glyph.uv = {static_cast<float>(slot.x) / side, static_cast<float>(slot.y) / side,
                        static_cast<float>(slot.x + ink.w) / side, static_cast<float>(slot.y + ink.h) / side};
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

GlyphAtlas::Slot GlyphAtlas::Allocate(SizeKey key, int w, int h) {
    const int needW = w + kGap, needH = h + kGap;
    // A shelf of this size with room, then a free shelf not much taller, then a new shelf.
    for (Page& page : _pages)
        for (Shelf& shelf : page.shelves)
            if (shelf.owner == key && shelf.height >= needH && shelf.used + needW <= page.side) {
                const Slot slot{&page, shelf.used, shelf.y};
                shelf.used += needW;
                return slot;
            }
    for (Page& page : _pages)
        for (Shelf& shelf : page.shelves)
            if (shelf.owner < 0 && shelf.height >= needH && shelf.height <= needH * 2 && needW <= page.side) {
                Clear(page, shelf.y, shelf.height);
                shelf.owner = key;
                shelf.used = needW;
                return {&page, 0, shelf.y};
            }
    // Shelves are as tall as the size's tallest glyph is likely to be, so its others fit.
    const int shelfHeight = std::max(needH, key / 2 * 5 / 4 + kGap);
    Page* page = nullptr;
    for (Page& candidate : _pages)
        if (candidate.bottom + shelfHeight <= candidate.side && needW <= candidate.side) {
            page = &candidate;
            break;
        }
    if (!page) {
        // An oversized glyph gets a larger page, doubled until both its width and its shelf fit.
        int side = kPageSide;
        while (side < std::max(needW, shelfHeight)) side *= 2;
        page = NewPage(side);
        // The null page in this slot tells Rasterise to skip the upload.
        if (!page) return {};
    }
    page->shelves.push_back({page->bottom, shelfHeight, needW, key});
    page->bottom += shelfHeight;
    return {page, 0, page->shelves.back().y};
}

GlyphAtlas::Page* GlyphAtlas::NewPage(int side) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture) {
        Log::Error(std::string("Text: no texture for the glyphs: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _pages.push_back({texture, side, 0, {}});
    // A new texture's contents are undefined, and the gaps between glyphs must be transparent.
    Clear(_pages.back(), 0, side);
    return &_pages.back();
}

// A reused shelf still holds the glyphs of the size that had it.
void GlyphAtlas::Clear(Page& page, int y, int height) {
    const std::vector<Uint32> zeros(static_cast<std::size_t>(page.side) * height, 0);
    const SDL_Rect r{0, y, page.side, height};
    SDL_UpdateTexture(page.texture, &r, zeros.data(), page.side * 4);
}

void GlyphAtlas::EndFrame() {
    ++_frame;
    for (auto it = _sizes.begin(); it != _sizes.end();) {
        // A size last used in frame F goes when the counter reaches F + kKeepFrames + 1.
        if (_frame - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        for (Page& page : _pages)
            for (Shelf& shelf : page.shelves)
                if (shelf.owner == it->first) shelf = {shelf.y, shelf.height, 0, -1};
        it = _sizes.erase(it);
    }
    for (Page& page : _pages)
        while (!page.shelves.empty() && page.shelves.back().owner < 0) {
            page.bottom = page.shelves.back().y;
            page.shelves.pop_back();
        }
    // A page without shelves has no owning size left, so no cached glyph still refers to the
    // texture destroyed here.
    std::erase_if(_pages, [](const Page& page) {
        if (!page.shelves.empty()) return false;
        SDL_DestroyTexture(page.texture);
        return true;
    });
}

}  // namespace engine
