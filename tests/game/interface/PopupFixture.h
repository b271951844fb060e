#pragma once
// An empty screen with a root canvas at scale 1 (screen pixels are design units), on which
// popups are opened from small templates built with the app's popup frame.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/app/MyDef.h"
#include "game/interface/PopUp.h"
#include "game/screens/PopupBuilder.h"
#include "tests/support/GameTestFixture.h"

class PopupFixture : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::Canvas::SetScreenSize(engine::Canvas::kDesignResolution);
        engine->Scenes().Register("Empty", [this](engine::Scene& scene) {
            canvas = scene.Root()->CreateChild(MyDef::rootCanvasName);
            canvas->SetTag(MyDef::rootCanvasName);
            canvas->AddComponent<engine::Canvas>();
            behind = canvas->CreateChild("Behind");
            behind->StretchToParent();
            behind->AddComponent<engine::Image>();
        });
        engine->Scenes().LoadScene("Empty");
        Tick();
    }

    // A popup named `name` with a 600 × 400 panel at the centre of the screen.
    static engine::Template Simple(const std::string& name, bool closeButton = false) {
        return {name, [name, closeButton](engine::Node* parent) {
                    return PopupBuilder::Build(parent, name, {600, 400}, name, closeButton).root;
                }};
    }

    PopUp* Open(const std::string& name) { return PopUp::ShowPopup(Simple(name)); }
    static engine::Vec2 Centre() { return engine::Canvas::kDesignResolution * 0.5f; }
    static engine::Vec2 Corner() { return {20, 20}; }  // on the backdrop, outside the panel

    engine::Node* canvas = nullptr;
    engine::Node* behind = nullptr;
};
