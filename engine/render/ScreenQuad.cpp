#include "engine/render/ScreenQuad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Unrotated, unflipped rectangles go through SDL's copy and fill, whose software paths blend
// many times faster than its triangle rasteriser; everything else through the triangles.
bool DrawAxisAligned(SDL_Renderer* renderer, SDL_Texture* texture, UvRect uv, const SDL_FRect& dst, SDL_Color c) {
    if (!texture) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        return SDL_RenderFillRectF(renderer, &dst) == 0;
    }
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    // Both ends rounded, so pieces cut from one picture share their texel edges.
    const int x0 = static_cast<int>(std::lround(uv.u0 * w)), y0 = static_cast<int>(std::lround(uv.v0 * h));
    const SDL_Rect src{x0, y0, static_cast<int>(std::lround(uv.u1 * w)) - x0, static_cast<int>(std::lround(uv.v1 * h)) - y0};
    if (src.w <= 0 || src.h <= 0) return true;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    return SDL_RenderCopyF(renderer, texture, &src, &dst) == 0;
}

}  // namespace

void ScreenQuad::Draw(SDL_Texture* texture, UvRect uv, Rect local, Color color, bool opaque) const {
    if (local.width <= 0 || local.height <= 0 || color.a <= 0) return;
    const SDL_Color c{ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)};
    // What covers fully is copied, not blended: a software renderer draws a whole-screen picture
    // several times faster. A plain colour covers when opaque, for the triangles too.
    const SDL_BlendMode blend = (opaque || !texture) && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    else SDL_SetRenderDrawBlendMode(renderer, blend);
    if (toWorld.b == 0 && toWorld.c == 0 && toWorld.a > 0 && toWorld.d > 0 && uv.u1 > uv.u0 && uv.v1 > uv.v0) {
        const Vec2 bottomLeft = toWorld.Apply({local.x, local.y});
        const Vec2 topRight = toWorld.Apply({local.x + local.width, local.y + local.height});
        // An edge meant to lie on a whole pixel stays there through the float arithmetic: SDL's
        // software copy truncates the position and the size apart.
        auto settle = [](float v) {
            const float whole = std::round(v);
            return std::abs(v - whole) < 1e-3f ? whole : v;
        };
        const float left = settle(bottomLeft.x), right = settle(topRight.x);
        const float top = settle(screenHeight - topRight.y), bottom = settle(screenHeight - bottomLeft.y);
        const SDL_FRect dst{left, top, right - left, bottom - top};
        if (DrawAxisAligned(renderer, texture, uv, dst, c)) return;
    }
    const Vec2 corners[4] = {{local.x, local.y + local.height},
                             {local.x + local.width, local.y + local.height},
                             {local.x + local.width, local.y},
                             {local.x, local.y}};
    const SDL_FPoint uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toWorld.Apply(corners[i]);
        vertices[i] = {{p.x, screenHeight - p.y}, c, uvs[i]};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
}

}  // namespace engine
