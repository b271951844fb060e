#pragma once
// Draws the loaded screens onto a render target in the shared draw order: layers by sorting
// order, depth first, children after their parent, later siblings on top. Images stretch
// their sprite (or a plain colour) over the node's rectangle through its world transform;
// sliced images keep their borders; labels are laid out in DejaVu Sans at the pixel size
// they appear at and drawn as quads of a shared glyph atlas. A window's renderer keeps the items that did not
// change in a texture and draws only the others over it (see StillLayer).
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontSet.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/StillLayer.h"
#include "engine/render/TextLabels.h"

struct SDL_Texture;

namespace engine {

class Image;
class SceneManager;
class Text;
struct DrawItem;
struct ScreenQuad;

class Renderer {
public:
    enum class Redraw {
        Everything,   // every frame drawn afresh (screenshots)
        WhatChanged,  // the still items kept in a texture; falls back to Everything without one
    };
    // `fontFolder` holds the DejaVu faces (content/fonts).
    Renderer(RenderTarget& target, std::filesystem::path fontFolder, Redraw redraw = Redraw::Everything);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Color clearColor = Color::Black();

    // Draws every loaded screen; Present() shows it. False when nothing visible changed since
    // the frame drawn before (only with WhatChanged): then nothing was drawn and the frame
    // shown stays right.
    bool Draw(const SceneManager& scenes);
    void Present();
    // The next Draw draws everything again, the still texture too (the window's contents, or
    // what was drawn into textures, were lost).
    void Invalidate();
    RenderTarget& Target() { return _target; }

    // What the last Draw did, for tests and benchmarks.
    struct FrameStats {
        bool drawn = false;
        bool layerRebuilt = false;
        std::size_t items = 0;       // items in the frame
        std::size_t drawnItems = 0;  // of them drawn (into the still texture or over it)
        // The part of the target that differs from the frame before; none: all of it.
        std::optional<PixelRect> changed;
    };
    const FrameStats& LastFrame() const { return _stats; }

    std::size_t CachedSprites() const { return _sprites.Count(); }
    std::size_t CachedLabels() const { return _labels.Count(); }
    const GlyphAtlas& Glyphs() const { return _labels.Glyphs(); }

private:
    // A label as drawn: its box's top-left corner in the node's local space, the pixels a
    // local unit spans, and the rectangle its ink covers.
    struct PlacedLabel {
        const TextLabels::Label* label;
        Vec2 topLeft;
        Vec2 pixelsPerUnit;
        Rect local;
    };
    void Clear();
    // The pictures of `items` with no texture yet start decoding side by side on other cores,
    // while this one lays out the frame's texts; no more than a few megabytes at once.
    void DecodeAhead(const std::vector<engine::DrawItem>& items) const;
    void DrawOne(const engine::DrawItem& item);
    void DrawImage(const Image& image, float groupAlpha, const ScreenQuad& quad);
    void DrawText(const Text& text, float groupAlpha, const ScreenQuad& quad);
    std::optional<PlacedLabel> PlaceLabel(const Text& text, float groupAlpha, const Affine2D& toWorld);
    StillLayer::Entry EntryOf(const engine::DrawItem& item);
    // The still texture at the target's size; false when the renderer cannot draw into one.
    bool PrepareLayer();
    bool DrawWhatChanged(const std::vector<engine::DrawItem>& items);

    RenderTarget& _target;
    FontSet _fonts;
    SpriteTextures _sprites;
    TextLabels _labels;
    Redraw _redraw;
    StillLayer _still;
    SDL_Texture* _layer = nullptr;
    Vec2 _layerSize;
    bool _layerValid = false;
    Rect _lastDrawnOver;  // where the items drawn over the still texture lay last frame
    FrameStats _stats;
};

}  // namespace engine
