#pragma once
// Volume fades of a player. The tween targets the player, so killing by target cancels a
// running fade, and it dies with the player.
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

TweenPtr DOFade(AudioSource* source, float endVolume, float duration);

}  // namespace engine
