#include "engine/audio/AudioBackend.h"

#include "engine/audio/HeadlessAudioBackend.h"

namespace engine {
namespace {

AudioBackend* current = nullptr;

}  // namespace

AudioBackend::~AudioBackend() {
    if (current == this) current = nullptr;
}

AudioBackend& AudioBackend::Current() {
    if (current) return *current;
    // Code that runs without an app (tests of the game, tools) still gets sources that play.
    static HeadlessAudioBackend fallback;
    return fallback;
}

void AudioBackend::MakeCurrent() { current = this; }

}  // namespace engine
