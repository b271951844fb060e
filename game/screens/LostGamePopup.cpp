/*
 * Builds a small popup with a message and two buttons that act in different ways. Undo closes the
 * popup first and has the game take the move back from the closed callback. New game goes straight
 * to the MenuButtons component added to the popup's root.
 */
#include "game/screens/LostGamePopup.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuButtons.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;
using PopupBuilder::ButtonStyle;

engine::Template LostGamePopup::Template(GameManager* game) {
    return {"LostGame", [game](Node* parent) {
                PopupBuilder::Frame frame = PopupBuilder::Build(parent, "LostGame", {1040, 440}, "", false);
                frame.popup->_touchOutsideToRemove = true;
                PopupBuilder::AddLabel(frame.body, "Message", {0, 110}, {780, 130}, N_("This game can no longer be won."),
                                       Palette::kBodySize, Palette::kBody);
                // Two buttons 460 wide, centred at -245 and 245, leave a gap of 30 between them.
                const engine::Vec2 size{460, Palette::kButtonHeight};
                auto* undo = PopupBuilder::AddButton(frame.body, "Undo", {-245, -70}, size, N_("Undo"), ButtonStyle::Secondary);
                auto* newGame = PopupBuilder::AddButton(frame.body, "NewGame", {245, -70}, size, N_("New game"));
                PopUp* popup = frame.popup;
                undo->onClick.Subscribe([popup, game] {
                    // A second tap while the popup is closing would subscribe again and undo
                    // twice.
                    if (popup->PopupHiddingStarted()) return;
                    popup->OnPopupClosedCallback.Subscribe([game](PopUp*) {
                        // With a null game the popup just closes.
                        if (game) game->OnButtonPressed_Cancel();
                    });
                    popup->ClosePopup();
                });
                // The game menu's new game: the lost deal counts as played.
                auto* menu = frame.root->AddComponent<MenuButtons>();
                newGame->onClick.Subscribe([menu] { menu->OnButtonPressed_NewGame(); });
                return frame.root;
            }};
}
