#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ScreenQuad.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The largest rectangle of the sprite's aspect centred in `r`.
Rect FitAspect(Rect r, const Sprite& sprite) {
    const float aspect = static_cast<float>(sprite.Width()) / static_cast<float>(sprite.Height());
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// Nine pieces: corners unscaled, edges stretched along one axis, the middle along both.
// Borders shrink together when the rectangle is smaller than they are.
void DrawSliced(SDL_Texture* texture, const Sprite& sprite, Rect r, Color color, const ScreenQuad& quad) {
    const SpriteBorder& b = sprite.border;
    const float fitX = b.left + b.right > r.width ? r.width / (b.left + b.right) : 1.0f;
    const float fitY = b.bottom + b.top > r.height ? r.height / (b.bottom + b.top) : 1.0f;
    const float k = std::min(fitX, fitY);
    const float w = static_cast<float>(sprite.Width()), h = static_cast<float>(sprite.Height());
    const float xs[4] = {r.x, r.x + b.left * k, r.x + r.width - b.right * k, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.bottom * k, r.y + r.height - b.top * k, r.y + r.height};
    const float us[4] = {0, b.left / w, 1 - b.right / w, 1};
    const float vs[4] = {1, 1 - b.bottom / h, b.top / h, 0};  // at ys, texture rows run downwards
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            quad.Draw(texture, {us[i], vs[j + 1], us[i + 1], vs[j]},
                      {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color);
}

bool HasBorder(const SpriteBorder& b) { return b.left > 0 || b.bottom > 0 || b.right > 0 || b.top > 0; }

TextTextures::LineAlign LineAlignOf(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft:
            return TextTextures::LineAlign::Left;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
            return TextTextures::LineAlign::Right;
        default:
            return TextTextures::LineAlign::Center;
    }
}

// SDL's rows run down from the top of the target.
void SetClip(SDL_Renderer* sdl, const std::optional<Rect>& clip, float screenHeight) {
    if (!clip) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(screenHeight - clip->y - clip->height)),
                     static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    SDL_RenderSetClipRect(sdl, &r);
}

enum class Band { Upper, Middle, Lower };

Band BandOf(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return Band::Upper;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return Band::Lower;
        default: return Band::Middle;
    }
}

}  // namespace

Renderer::Renderer(RenderTarget& target, std::filesystem::path fontFolder)
    : _target(target), _fonts(std::move(fontFolder)), _sprites(target.Sdl()), _labels(target.Sdl(), _fonts) {}

void Renderer::Draw(const SceneManager& scenes) {
    SDL_Renderer* sdl = _target.Sdl();
    if (!sdl) return;
    SDL_SetRenderDrawColor(sdl, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b),
                           Channel(clearColor.a));
    SDL_RenderClear(sdl);
    const float screenHeight = _target.PixelSize().y;
    for (const DrawItem& item : DrawOrder::Collect(scenes)) {
        if (item.groupAlpha <= 0) continue;
        const Node* node = item.graphic->GetNode();
        const ScreenQuad quad{sdl, screenHeight, node->LocalToWorld()};
        SetClip(sdl, item.clip, screenHeight);
        if (auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image, item.groupAlpha, quad);
        else if (auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(*text, item.groupAlpha, quad);
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    _sprites.ReleaseUnused();
    _labels.EndFrame();
}

void Renderer::DrawImage(const Image& image, float groupAlpha, const ScreenQuad& quad) {
    Color color = image.color() * image.tint();
    color.a *= groupAlpha;
    Rect r = image.GetNode()->LocalRect();
    const SpritePtr& sprite = image.sprite();
    if (!sprite) {
        quad.Draw(nullptr, {}, r, color);
        return;
    }
    const Vec2 scale = quad.toWorld.Scale();
    const float pixelsPerUnit = std::max(std::abs(scale.x), std::abs(scale.y));
    if (image.type == Image::Type::Sliced && HasBorder(sprite->border)) {
        // Borders are drawn a sprite pixel to a unit.
        if (SDL_Texture* texture = _sprites.Get(sprite, pixelsPerUnit)) DrawSliced(texture, *sprite, r, color, quad);
        return;
    }
    if (image.preserveAspect && r.width > 0 && r.height > 0) r = FitAspect(r, *sprite);
    const float drawnScale = std::max(std::abs(r.width * scale.x) / static_cast<float>(sprite->Width()),
                                      std::abs(r.height * scale.y) / static_cast<float>(sprite->Height()));
    if (SDL_Texture* texture = _sprites.Get(sprite, drawnScale)) quad.Draw(texture, {}, r, color);
}

void Renderer::DrawText(const Text& text, float groupAlpha, const ScreenQuad& quad) {
    const Vec2 scale = quad.toWorld.Scale();
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx <= 0 || sy <= 0) return;
    // Glyphs are rendered at the size they appear on screen, so they stay sharp at any
    // window size. The opacity groups' alpha is applied when drawing, not baked into the
    // texture, so fading a popup reuses its labels.
    std::vector<TextRun> runs = text.Runs();
    for (TextRun& run : runs) {
        run.size = static_cast<int>(std::lround(static_cast<float>(run.size) * sy));
        run.color.a = std::min(1.0f, run.color.a / groupAlpha);
    }
    std::erase_if(runs, [](const TextRun& run) { return run.size <= 0 || run.text.empty(); });
    if (runs.empty()) return;
    const Rect r = text.GetNode()->LocalRect();
    const TextTextures::Label& label = _labels.Get(runs, r.width * sx, LineAlignOf(text.alignment));
    if (!label.texture) return;

    const float w = static_cast<float>(label.width) / sx, h = static_cast<float>(label.height) / sy;
    float x = r.x;  // a label wider than its node (a long word) overflows evenly or away from its anchor
    switch (LineAlignOf(text.alignment)) {
        case TextTextures::LineAlign::Left: break;
        case TextTextures::LineAlign::Center: x = r.x + (r.width - w) / 2; break;
        case TextTextures::LineAlign::Right: x = r.x + r.width - w; break;
    }
    float y = r.y + (r.height - h) / 2;
    if (BandOf(text.alignment) == Band::Upper) y = r.y + r.height - h;
    if (BandOf(text.alignment) == Band::Lower) y = r.y;
    // The ink sits whole pixels into the box, so it lands on the pixels the box's would.
    const float inkTop = y + h - static_cast<float>(label.ink.top) / sy;
    const float inkHeight = static_cast<float>(label.ink.height) / sy;
    quad.Draw(label.texture, {},
              {x + static_cast<float>(label.ink.left) / sx, inkTop - inkHeight,
               static_cast<float>(label.ink.width) / sx, inkHeight},
              {1, 1, 1, groupAlpha});
}

}  // namespace engine
