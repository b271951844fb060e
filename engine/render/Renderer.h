#pragma once
// Draws the loaded screens onto a render target in the shared draw order: layers by sorting
// order, depth first, children after their parent, later siblings on top. Images stretch
// their sprite (or a plain colour) over the node's rectangle through its world transform;
// sliced images keep their borders; labels are laid out in DejaVu Sans at the pixel size
// they appear at and cached as textures.
#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/FontSet.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextTextures.h"

namespace engine {

class Image;
class SceneManager;
class Text;
struct ScreenQuad;

class Renderer {
public:
    // `fontFolder` holds the DejaVu faces (content/fonts).
    Renderer(RenderTarget& target, std::filesystem::path fontFolder);

    Color clearColor = Color::Black();

    // Clears the target and draws every loaded screen; Present() shows it.
    void Draw(const SceneManager& scenes);
    void Present() { _target.Present(); }
    RenderTarget& Target() { return _target; }

    std::size_t CachedSprites() const { return _sprites.Count(); }
    std::size_t CachedLabels() const { return _labels.Count(); }

private:
    void DrawImage(const Image& image, float groupAlpha, const ScreenQuad& quad);
    void DrawText(const Text& text, float groupAlpha, const ScreenQuad& quad);

    RenderTarget& _target;
    FontSet _fonts;
    SpriteTextures _sprites;
    TextTextures _labels;
};

}  // namespace engine
