/*
 * Asks for a deal number and starts that deal once the popup has closed. The Play button and the
 * field's submit event share one handler, which parses the text, shows the problem label if the
 * number is refused, and otherwise subscribes the deal to the popup's closing. Deal then picks the
 * question the player still has to answer, if there is one, and hands it on with the action to
 * run.
 */
#include "game/screens/DealNumberPopup.h"

#include <charconv>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuButtons.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/cards/NumberedDeal.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;

namespace {

std::optional<std::uint32_t> DealNumber(const std::string& text) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number in range: "12" gives 12, while "", "0" and "12a" give
    // nothing. "9999999999" fits the field's ten characters but not 32 bits, so from_chars reports
    // an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 1 || number > NumberedDeal::HIGHEST)
        return std::nullopt;
    return number;
}

// Deals `number` once the player has agreed to what there is to agree to.
void Deal(GameManager* game, std::uint32_t number) {
    // The unwinnable deal is tested first, so choosing it in the middle of another deal brings up
    // that warning alone. A null question means there is nothing to ask.
    const char* question = number == NumberedDeal::UNWINNABLE ? N_("This deal cannot be won. Play it anyway?")
                           : game->HasDealInProgress()        ? N_("Leave this deal for a new one?")
                                                              : nullptr;
    MenuButtons::AskThenRun(question, [game, number] { game->PlayNumberedDeal(number); });
}

}  // namespace

engine::Template DealNumberPopup::Template() {
    return {"DealNumber", [](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "DealNumber", {900, 760}, N_("Deal number"), true);
                frame.popup->_touchOutsideToRemove = true;
                Node* box = Authoring::Place(frame.body, "Number", {0.5f, 0.5f}, {0, 150}, {600, 120});
                Authoring::AddImage(box, engine::Sprite::White(), Palette::kRow);
                auto* field = box->AddComponent<engine::InputField>();
                // Ten digits are enough for the highest number named in the placeholder,
                // 2147483647.
                field->characterLimit = 10;
                // Returns 0 for anything but a digit, so signs, spaces and letters are refused as
                // they are entered; the range is checked on submit.
                field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
                    return c >= U'0' && c <= U'9' ? c : 0;
                };
                field->textComponent = Authoring::AddValueText(Authoring::Place(box, "Text", {0.5f, 0.5f}, {0, 0}, {560, 120}),
                                                               "", 56, Palette::kTitle, engine::TextAnchor::MiddleCenter, true);
                field->placeholder = Authoring::AddValueText(Authoring::Place(box, "Placeholder", {0.5f, 0.5f}, {0, 0}, {560, 120}),
                                                             "1 - 2147483647", Palette::kBodySize, {0.5f, 0.5f, 0.5f, 1});
                engine::Text* problem = PopupBuilder::AddLabel(frame.body, "Problem", {0, 20}, {780, 100},
                                                               N_("Enter a deal number from 1 to 2147483647."), 36, Palette::kDanger);
                problem->GetNode()->SetActive(false);
                auto* play = PopupBuilder::AddButton(frame.body, "Play", {0, -150}, {480, Palette::kButtonHeight}, N_("Play"));
                PopUp* popup = frame.popup;
                // Copies the pointers, as the handlers outlive this builder call.
                auto submit = [popup, field, problem] {
                    const std::optional<std::uint32_t> number = DealNumber(field->text());
                    if (!number) {
                        problem->GetNode()->SetActive(true);
                        return;
                    }
                    GameManager* game = engine::Engine::Current().Scenes().FindObjectOfType<GameManager>();
                    // A popup already on its way out takes no second submit, which would otherwise
                    // deal twice.
                    if (!game || popup->PopupHiddingStarted()) return;
                    const std::uint32_t chosen = *number;
                    // Waits for the close, so a question from Deal does not open over this popup.
                    popup->OnPopupClosedCallback.Subscribe([game, chosen](PopUp*) { Deal(game, chosen); });
                    popup->ClosePopup();
                };
                play->onClick.Subscribe(submit);
                field->onSubmit.Subscribe([submit](const std::string&) { submit(); });
                return frame.root;
            }};
}
