#pragma once
// The what's-new popup: the release notes of this version, the version recorded as seen, and
// a feedback e-mail through the device's mail app.
#include "engine/core/Component.h"
#include "game/cards/TextAsset.h"

namespace engine { class Text; }

class WhatsNew : public engine::Component {
public:
    engine::Text* text = nullptr;
    TextAsset whatsNewFile;

    void SendFeedbackEmail();
    // The address SendFeedbackEmail opens.
    static std::string FeedbackAddress();

protected:
    void Awake() override;
};
