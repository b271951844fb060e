#pragma once
// The daily gift's picture in its own colours: a wrapped box with a ribbon and a bow.
#include "tools/gfx/Canvas.h"

namespace uigen {

inline constexpr int GIFT_SIZE = 256;

gfx::Canvas GiftPicture();
// White rays of light fading outwards, for tinting, to lie behind the gift.
gfx::Canvas GiftRays();

}  // namespace uigen
