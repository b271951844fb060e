#pragma once
// A development aid: shows the frame rate, smoothed over the last frames, on its label.
#include "engine/core/Component.h"

class FPSCounter : public engine::Component {
public:
    float DeltaTime() const { return _deltaTime; }

protected:
    void Update() override;

private:
    float _deltaTime = 0;
};
