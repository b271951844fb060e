#pragma once
// The global output volume. Every source's loudness is multiplied by it unless the source
// ignores it (the music player does, so effects and music have separate volumes).
namespace engine {

class AudioListener {
public:
    static void SetVolume(float volume);  // clamped to [0, 1]
    static float Volume();
};

}  // namespace engine
