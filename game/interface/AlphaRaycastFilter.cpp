/*
 * Turns a screen point into a pixel of the node's picture and tests that pixel's opacity. A node
 * without a picture is hit everywhere, one with an empty rectangle nowhere.
 */
#include "game/interface/AlphaRaycastFilter.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

bool AlphaRaycastFilter::IsRaycastLocationValid(engine::Vec2 screen) const {
    const auto* image = GetComponent<engine::Image>();
    if (!image || !image->sprite()) return true;
    const engine::Sprite& picture = *image->sprite();
    const engine::Rect r = GetNode()->LocalRect();
    if (r.width <= 0 || r.height <= 0) return false;
    const engine::Vec2 local = GetNode()->InverseTransformPoint(screen);
    // The whole texture over the rectangle; pixel rows of the picture run from its top.
    const int x = static_cast<int>((local.x - r.x) / r.width * static_cast<float>(picture.Width()));
    const int yUp = static_cast<int>((local.y - r.y) / r.height * static_cast<float>(picture.Height()));
    if (x < 0 || x >= picture.Width() || yUp < 0 || yUp >= picture.Height()) return false;
    // Local y grows upwards while rows are stored from the top: in a picture 64 high, yUp 0 reads
    // row 63.
    const std::uint32_t pixel = picture.Pixels()[static_cast<std::size_t>(picture.Height() - 1 - yUp) * picture.Width() + x];
    // Alpha is the top byte. The comparison is strict, so with minAlpha 0 only fully transparent
    // pixels let the touch through.
    return static_cast<float>(pixel >> 24) / 255.0f > minAlpha;
}
