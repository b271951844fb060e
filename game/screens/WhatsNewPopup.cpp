/*
 * Builds the popup with the running version's release notes and a feedback button, and registers
 * it as a resource. Template puts a WhatsNew component on the popup's root and gives it the notes'
 * file and the label for their text; the button passes its click to the same component.
 */
#include "game/screens/WhatsNewPopup.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MyDef.h"
#include "game/app/Resources.h"
#include "game/publisher/WhatsNew.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;

namespace {
constexpr engine::Vec2 kPanelSize{980, 1180};
}  // namespace

engine::Template WhatsNewPopup::Template() {
    return {"WhatsNew", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "WhatsNew", kPanelSize, N_("What's new"), true);
                auto* whatsNew = frame.root->AddComponent<WhatsNew>();
                const std::string version = MyDef::appBuildVersion;
                // The file is named after the version: a build version of 1.2 leads to
                // whatsnew/1.2.txt.
                whatsNew->whatsNewFile = {version, Authoring::ContentPath("whatsnew/" + version + ".txt")};
                Node* notes = Authoring::Place(frame.body, "Notes", {0.5f, 0.5f}, {0, 110},
                                               {kPanelSize.x - 140, kPanelSize.y - 480});
                whatsNew->text = Authoring::AddText(notes, "", Palette::kBodySize, Palette::kBody,
                                                    engine::TextAnchor::UpperLeft);
                // The handler keeps a plain pointer to the component, which lives on the same
                // popup as the button.
                PopupBuilder::AddButton(frame.body, "Feedback", {0, -(kPanelSize.y - 150) / 2 + 110},
                                        {560, Palette::kButtonHeight}, N_("Send feedback"))
                    ->onClick.Subscribe([whatsNew] { whatsNew->SendFeedbackEmail(); });
                return frame.root;
            }};
}

void WhatsNewPopup::Register() {
    // Registers a function that makes the template, so this has to run before the popup is opened
    // by name.
    Resources::Register<engine::Template>(kResourceName,
                                          [] { return std::make_shared<engine::Template>(Template()); });
}
