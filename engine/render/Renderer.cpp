#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ScreenQuad.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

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
void DrawSliced(const SpriteTextures::Placed& placed, const Sprite& sprite, Rect r, Color color, const ScreenQuad& quad) {
    const SpriteBorder& b = sprite.border;
    const float fitX = b.left + b.right > r.width ? r.width / (b.left + b.right) : 1.0f;
    const float fitY = b.bottom + b.top > r.height ? r.height / (b.bottom + b.top) : 1.0f;
    const float k = std::min(fitX, fitY);
    const float w = static_cast<float>(sprite.Width()), h = static_cast<float>(sprite.Height());
    float xs[4] = {r.x, r.x + b.left * k, r.x + r.width - b.right * k, r.x + r.width};
    float ys[4] = {r.y, r.y + b.bottom * k, r.y + r.height - b.top * k, r.y + r.height};
    // Pieces that meet between two pixels leave a line where both round away from it (or
    // blend twice where both round onto it): unrotated, every cut falls on a whole pixel.
    const Affine2D& m = quad.toWorld;
    if (m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0) {
        for (float& x : xs) x = (std::round(m.a * x + m.tx) - m.tx) / m.a;
        for (float& y : ys) y = (std::round(m.d * y + m.ty) - m.ty) / m.d;
    }
    // Within the part of the texture that shows the sprite (all of it, or its place in an atlas).
    const UvRect& uv = placed.uv;
    auto u = [&](float t) { return uv.u0 + (uv.u1 - uv.u0) * t; };
    auto v = [&](float t) { return uv.v0 + (uv.v1 - uv.v0) * t; };
    const float us[4] = {u(0), u(b.left / w), u(1 - b.right / w), u(1)};
    const float vs[4] = {v(1), v(1 - b.bottom / h), v(b.top / h), v(0)};  // at ys, texture rows run downwards
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            quad.Draw(placed.texture, {us[i], vs[j + 1], us[i + 1], vs[j]},
                      {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color, placed.opaque);
}

bool HasBorder(const SpriteBorder& b) { return b.left > 0 || b.bottom > 0 || b.right > 0 || b.top > 0; }

TextLabels::LineAlign LineAlignOf(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft:
            return TextLabels::LineAlign::Left;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
            return TextLabels::LineAlign::Right;
        default:
            return TextLabels::LineAlign::Center;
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

// Nothing to draw: a graphic under a fully transparent opacity group, or a picture with no alpha.
bool DrawsNothing(const DrawItem& item) {
    if (item.groupAlpha <= 0) return true;
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    return image && (image->color() * image->tint()).a <= 0;
}

// Screen bounds of a local rectangle, widened by the pixels rounding may touch.
Rect WorldBounds(const Affine2D& toWorld, const Rect& r) {
    if (r.width <= 0 || r.height <= 0) return {};
    const Vec2 corners[] = {toWorld.Apply({r.x, r.y}), toWorld.Apply({r.x + r.width, r.y}),
                            toWorld.Apply({r.x, r.y + r.height}), toWorld.Apply({r.x + r.width, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // A pixel more on each side than the rounded rectangle; no more, or neighbouring columns
    // of cards would touch and a change in one would redraw them all.
    const float left = std::floor(lo.x) - 1, bottom = std::floor(lo.y) - 1;
    return {left, bottom, std::ceil(hi.x) + 1 - left, std::ceil(hi.y) + 1 - bottom};
}

// The smallest rectangle holding both; an empty one holds nothing.
Rect Bounding(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - bottom};
}

// Whole pixels of a target `size` that `r` (y up) touches, rows from the top.
PixelRect PixelsOf(const Rect& r, Vec2 size) {
    const int left = std::max(0, static_cast<int>(std::floor(r.x)));
    const int right = std::min(static_cast<int>(size.x), static_cast<int>(std::ceil(r.x + r.width)));
    const int top = std::max(0, static_cast<int>(std::floor(size.y - r.y - r.height)));
    const int bottom = std::min(static_cast<int>(size.y), static_cast<int>(std::ceil(size.y - r.y)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

Renderer::Renderer(RenderTarget& target, std::filesystem::path fontFolder, Redraw redraw)
    : _target(target), _fonts(std::move(fontFolder)), _sprites(target.Sdl(), target.PixelFormat()), _labels(target.Sdl(), _fonts),
      _redraw(redraw) {}

Renderer::~Renderer() {
    if (_layer) SDL_DestroyTexture(_layer);
}

void Renderer::Invalidate() { _layerValid = false; }

void Renderer::Present() {
    if (_stats.changed) _target.Present(*_stats.changed);
    else _target.Present();
}

bool Renderer::Draw(const SceneManager& scenes) {
    SDL_Renderer* sdl = _target.Sdl();
    if (!sdl) return false;
    std::vector<engine::DrawItem> items = DrawOrder::Collect(scenes);
    std::erase_if(items, DrawsNothing);
    DecodeAhead(items);
    _stats = {true, false, items.size(), items.size(), std::nullopt};
    if (_redraw == Redraw::WhatChanged && PrepareLayer()) {
        _stats.drawn = DrawWhatChanged(items);
    } else {
        Clear();
        for (const engine::DrawItem& item : items) DrawOne(item);
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    _sprites.ReleaseUnused();
    _labels.EndFrame();
    return _stats.drawn;
}

void Renderer::DecodeAhead(const std::vector<engine::DrawItem>& items) const {
    // Decoded pixels wait in memory until drawn: a screen of many large pictures decodes the
    // rest one at a time as it draws them.
    constexpr std::size_t kMaxBytes = 4u << 20;
    std::size_t bytes = 0;
    for (const engine::DrawItem& item : items) {
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        const Sprite* sprite = image ? image->sprite().get() : nullptr;
        if (!sprite || _sprites.HasOwn(*sprite)) continue;
        const std::size_t size = 4u * static_cast<std::size_t>(sprite->Width()) * static_cast<std::size_t>(sprite->Height());
        if (bytes + size <= kMaxBytes && sprite->DecodeAhead()) bytes += size;
    }
}

void Renderer::Clear() {
    SDL_Renderer* sdl = _target.Sdl();
    SDL_SetRenderDrawColor(sdl, ChannelByte(clearColor.r), ChannelByte(clearColor.g), ChannelByte(clearColor.b),
                           ChannelByte(clearColor.a));
    SDL_RenderClear(sdl);
}

void Renderer::DrawOne(const engine::DrawItem& item) {
    SDL_Renderer* sdl = _target.Sdl();
    const float screenHeight = _target.PixelSize().y;
    const Node* node = item.graphic->GetNode();
    const ScreenQuad quad{sdl, screenHeight, node->LocalToWorld()};
    SetClip(sdl, item.clip, screenHeight);
    if (auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image, item.groupAlpha, quad);
    else if (auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(*text, item.groupAlpha, quad);
}

bool Renderer::PrepareLayer() {
    const Vec2 size = _target.PixelSize();
    if (_layer && size == _layerSize) return true;
    if (_layer) SDL_DestroyTexture(_layer);
    _layer = nullptr;
    _layerValid = false;
    _layerSize = size;
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (w <= 0 || h <= 0) return false;
    // In the target's own format, so drawing into it blends exactly as drawing onto the target.
    _layer = SDL_CreateTexture(_target.Sdl(), _target.PixelFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
    if (!_layer) {
        Log::Info(std::string("Renderer: no texture to keep the still table in (") + SDL_GetError() +
                  "); every frame is drawn whole");
        _redraw = Redraw::Everything;
        return false;
    }
    SDL_SetTextureBlendMode(_layer, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_layer, SDL_ScaleModeNearest);
    return true;
}

bool Renderer::DrawWhatChanged(const std::vector<engine::DrawItem>& items) {
    std::vector<StillLayer::Entry> entries;
    entries.reserve(items.size());
    for (const engine::DrawItem& item : items) entries.push_back(EntryOf(item));
    std::vector<Rect> bounds;
    bounds.reserve(entries.size());
    for (const StillLayer::Entry& entry : entries) bounds.push_back(entry.bounds);
    const StillLayer::Plan plan = _still.Next(std::move(entries), _layerValid);
    if (plan.action == StillLayer::Action::Nothing) {
        _stats.drawnItems = 0;
        return false;
    }
    SDL_Renderer* sdl = _target.Sdl();
    std::size_t drawn = 0;
    if (plan.action == StillLayer::Action::Rebuild) {
        if (SDL_SetRenderTarget(sdl, _layer) != 0) {
            Log::Error(std::string("Renderer: cannot draw into the still table's texture: ") + SDL_GetError());
            _layerValid = false;
            Clear();
            for (const engine::DrawItem& item : items) DrawOne(item);
            return true;
        }
        Clear();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (plan.inLayer[i]) {
                DrawOne(items[i]);
                ++drawn;
            }
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderTarget(sdl, nullptr);
        _layerValid = true;
        _stats.layerRebuilt = true;
    }
    Rect drawnOver;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!plan.inLayer[i]) drawnOver = Bounding(drawnOver, bounds[i]);
    SDL_RenderSetClipRect(sdl, nullptr);
    // On a target that keeps its pixels only where the items over the texture lie now or lay
    // last frame can differ from the frame shown.
    if (plan.action == StillLayer::Action::DrawOver && _target.KeepsPixels()) {
        const PixelRect changed = PixelsOf(Bounding(drawnOver, _lastDrawnOver), _target.PixelSize());
        const SDL_Rect r{changed.x, changed.y, changed.width, changed.height};
        if (r.w > 0 && r.h > 0) SDL_RenderCopy(sdl, _layer, &r, &r);
        _stats.changed = changed;
    } else {
        SDL_RenderCopy(sdl, _layer, nullptr, nullptr);
    }
    _lastDrawnOver = drawnOver;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!plan.inLayer[i]) {
            DrawOne(items[i]);
            ++drawn;
        }
    _stats.drawnItems = drawn;
    return true;
}

StillLayer::Entry Renderer::EntryOf(const engine::DrawItem& item) {
    const Node* node = item.graphic->GetNode();
    ItemLook look;
    look.toWorld = node->LocalToWorld();
    look.rect = node->LocalRect();
    look.color = item.graphic->color() * item.graphic->tint();
    look.groupAlpha = item.groupAlpha;
    look.clip = item.clip;
    Rect local = look.rect;
    if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
        if (const SpritePtr& sprite = image->sprite()) {
            look.spriteId = sprite->Id();
            look.border = sprite->border;
        }
        look.type = image->type;
        look.preserveAspect = image->preserveAspect;
    } else if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
        look.isText = true;
        look.text = text->text();
        look.font = text->font;
        look.fontSize = text->fontSize;
        look.bold = text->bold;
        look.richText = text->richText;
        look.alignment = text->alignment;
        // A label may reach past its node (a long word, more lines than fit).
        const auto placed = PlaceLabel(*text, item.groupAlpha, look.toWorld);
        local = placed ? placed->local : Rect{};
    }
    Rect bounds = WorldBounds(look.toWorld, local);
    if (item.clip) bounds = bounds.Intersection(*item.clip);
    return {item.graphic, std::move(look), bounds};
}

void Renderer::DrawImage(const Image& image, float groupAlpha, const ScreenQuad& quad) {
    Color color = image.color() * image.tint();
    color.a *= groupAlpha;
    Rect r = image.GetNode()->LocalRect();
    const SpritePtr& sprite = image.sprite();
    // White tinted is a plain colour: filled, rather than stretched from a texture, which
    // costs a software renderer several times as much over a whole screen.
    if (!sprite || sprite == Sprite::White()) {
        quad.Draw(nullptr, {}, r, color);
        return;
    }
    const Vec2 scale = quad.toWorld.Scale();
    const float pixelsPerUnit = std::max(std::abs(scale.x), std::abs(scale.y));
    if (image.type == Image::Type::Sliced && HasBorder(sprite->border)) {
        // Borders are drawn a sprite pixel to a unit.
        if (const auto placed = _sprites.Get(sprite, pixelsPerUnit)) DrawSliced(placed, *sprite, r, color, quad);
        return;
    }
    if (image.preserveAspect && r.width > 0 && r.height > 0) r = FitAspect(r, *sprite);
    const float drawnScale = std::max(std::abs(r.width * scale.x) / static_cast<float>(sprite->Width()),
                                      std::abs(r.height * scale.y) / static_cast<float>(sprite->Height()));
    if (const auto placed = _sprites.Get(sprite, drawnScale)) quad.Draw(placed.texture, placed.uv, r, color, placed.opaque);
}

std::optional<Renderer::PlacedLabel> Renderer::PlaceLabel(const Text& text, float groupAlpha, const Affine2D& toWorld) {
    const Vec2 scale = toWorld.Scale();
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx <= 0 || sy <= 0) return std::nullopt;
    // Glyphs are rendered at the size they appear on screen, so they stay sharp at any
    // window size. The opacity groups' alpha is applied when drawing, not baked into the
    // label, so fading a popup reuses its layout.
    std::vector<TextRun> runs = text.Runs();
    for (TextRun& run : runs) {
        run.size = static_cast<int>(std::lround(static_cast<float>(run.size) * sy));
        run.color.a = std::min(1.0f, run.color.a / groupAlpha);
    }
    std::erase_if(runs, [](const TextRun& run) { return run.size <= 0 || run.text.empty(); });
    if (runs.empty()) return std::nullopt;
    const Rect r = text.GetNode()->LocalRect();
    const TextLabels::Label& label = _labels.Get(runs, r.width * sx, LineAlignOf(text.alignment));
    if (label.quads.empty()) return std::nullopt;

    const float w = static_cast<float>(label.width) / sx, h = static_cast<float>(label.height) / sy;
    float x = r.x;  // a label wider than its node (a long word) overflows evenly or away from its anchor
    switch (LineAlignOf(text.alignment)) {
        case TextLabels::LineAlign::Left: break;
        case TextLabels::LineAlign::Center: x = r.x + (r.width - w) / 2; break;
        case TextLabels::LineAlign::Right: x = r.x + r.width - w; break;
    }
    float y = r.y + (r.height - h) / 2;
    if (BandOf(text.alignment) == Band::Upper) y = r.y + r.height - h;
    if (BandOf(text.alignment) == Band::Lower) y = r.y;
    // The ink sits whole pixels into the box, so it lands on the pixels the box's would.
    const float inkTop = y + h - static_cast<float>(label.ink.top) / sy;
    const float inkHeight = static_cast<float>(label.ink.height) / sy;
    return PlacedLabel{&label,
                       {x, y + h},
                       {sx, sy},
                       {x + static_cast<float>(label.ink.left) / sx, inkTop - inkHeight,
                        static_cast<float>(label.ink.width) / sx, inkHeight}};
}

void Renderer::DrawText(const Text& text, float groupAlpha, const ScreenQuad& quad) {
    const auto placed = PlaceLabel(text, groupAlpha, quad.toWorld);
    if (!placed) return;
    const Vec2 k = placed->pixelsPerUnit;
    for (const TextLabels::Label::Quad& q : placed->label->quads) {
        const float height = static_cast<float>(q.glyph->height) / k.y;
        const Rect local{placed->topLeft.x + static_cast<float>(q.x) / k.x,
                         placed->topLeft.y - static_cast<float>(q.y) / k.y - height,
                         static_cast<float>(q.glyph->width) / k.x, height};
        quad.Draw(q.glyph->page, q.glyph->uv, local, {q.color.r, q.color.g, q.color.b, q.color.a * groupAlpha});
    }
}

}  // namespace engine
