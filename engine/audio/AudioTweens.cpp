/*
 * Fades a player by tweening its `volume` field through two lambdas that hold its bare pointer.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"

namespace engine {

TweenPtr DOFade(AudioSource* source, float endVolume, float duration) {
    TweenPtr tween = To<float>([source] { return source->volume; }, [source](float v) { source->volume = v; },
                               endVolume, duration);
    tween->SetTarget(source);
    return tween;
}

}  // namespace engine
