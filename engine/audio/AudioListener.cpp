/*
 * Holds one volume for the whole process, starting at full loudness.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {
namespace {

float listenerVolume = 1;

}  // namespace

void AudioListener::SetVolume(float volume) { listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

float AudioListener::Volume() { return listenerVolume; }

}  // namespace engine
