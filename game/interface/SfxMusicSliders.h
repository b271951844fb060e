#pragma once
// The sound and music volume sliders with their labels ("SOUND VOLUME: 35%", "... OFF").
// Moving either slider clicks (the sound slider's click sounds at the new level); opening the
// menu moves the sliders to the saved volumes without a click. The music slider sets the
// loudness of the screen's own music: at 0 it stops, and up from 0 the screen's music is back.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine { class Slider; class Text; }

class SfxMusicSliders : public engine::Component {
public:
    engine::Slider* soundSlider = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Text* soundText = nullptr;
    engine::Text* musicText = nullptr;

    void OnSoundSliderChange(float value);
    void OnMusicSliderChange(float value);
    void RefreshLabels();

    // "OFF" at 0 %, else the volume as a whole percentage, halves to even.
    static std::string VolumeText(float volume);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A drag ticks once per click heard, not once a frame: a click is never cut off by the next.
    static void Click();
    bool _isSliderChangeLocal = false;
    engine::Event<>::Token _languageToken = 0;
};
