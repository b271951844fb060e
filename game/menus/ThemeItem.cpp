/*
 * Drives one theme button of the design menu, written once as a template for backgrounds and card
 * designs. Setup has to run first, as it stores the menu and builds the mark and price tag that
 * UpdateLook switches on and off. A press selects an unlocked theme, reports too little gold or
 * too few wins, or opens a confirmation whose Yes leads through Buy back into OnButtonPressed,
 * which then takes the selecting branch. Gold, wins and the selected names are shared through
 * GDManager.
 */
#include "game/menus/ThemeItem.h"

#include <type_traits>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/GSManager.h"
#include "game/app/MyUtil.h"
#include "game/menus/MenuDesign.h"
#include "game/interface/PopUp.h"
#include "game/interface/ThemeBuyConfirmation.h"
#include "game/app/Theme_Background.h"
#include "game/app/Theme_Card.h"

namespace {

// The text named "Message" of a popup's template.
void SetMessage(PopUp* popup, const std::string& text) {
    if (!popup) return;
    // Only the first label of that name is filled, as the return leaves the loop.
    for (auto* label : popup->GetNode()->GetComponentsInChildren<engine::Text>(true))
        if (label->GetNode()->Name() == "Message") return label->SetText(text);
}

std::string Number(int amount) { return MyUtil::ConvertIntToStringWithCommas(amount); }

// The shop's sentences about one kind of theme, whole so that each language words them its own way.
struct KindTexts {
    const char* costs;  // {0}: the price
    const char* buy;    // {0}: the price
    const char* take;
};

// N_ only marks the sentences for translation; the callers pass them through Tr when they are
// shown.
template <class Theme>
KindTexts TextsOf() {
    if constexpr (std::is_same_v<Theme, Theme_Background>)
        return {N_("This background costs {0} gold."), N_("Buy this background for {0} gold?"), N_("Take this background?")};
    else
        return {N_("This card design costs {0} gold."), N_("Buy this card design for {0} gold?"), N_("Take this card design?")};
}

// {0}: the wins needed.
template <class Theme>
std::string WinsToUnlock(int wins) {
    // The count picks the singular or plural sentence; the {0} is left for the caller, which fills
    // in the number with its commas.
    if constexpr (std::is_same_v<Theme, Theme_Background>)
        return engine::TrN("Win {0} game to unlock this background.", "Win {0} games to unlock this background.", wins);
    else
        return engine::TrN("Win {0} game to unlock this card design.", "Win {0} games to unlock this card design.", wins);
}

}  // namespace

template <class Theme>
void ThemeItem<Theme>::Setup(MenuDesign* designMenu, GameManager* gameManager) {
    _designMenu = designMenu;
    _gameManager = gameManager;
    _image = GetComponent<engine::Image>();
    _button = GetComponent<engine::Button>();
    if (_button) _button->onClick.Subscribe([this] { OnButtonPressed(); });
    if (designMenu->selectedTemplate) _selected = engine::Instantiate(designMenu->selectedTemplate, GetNode());
    if (designMenu->priceTemplate) _price = engine::Instantiate(designMenu->priceTemplate, GetNode());
    // The price of a wins theme is a number of games won: a price of 10 unlocks at 10 wins, not at
    // 9.
    if (theme && theme->type == Theme::Type::Wins && GDManager::Instance()->totalWins >= theme->price)
        theme->SetUnlocked(true);
}

template <class Theme>
bool ThemeItem<Theme>::IsSelected() const {
    // The stored name is resolved to a theme and the objects are compared, so the selected item is
    // whichever theme GetThemeByName returns for that name.
    return theme && Theme::GetThemeByName(SelectedName()) == theme;
}

template <class Theme>
void ThemeItem<Theme>::UpdateLook() {
    if (!theme) return;
    if (_image) _image->SetSprite(ButtonPicture().Load());
    const bool selected = IsSelected();
    if (_selected) _selected->SetActive(selected);
    // The selected theme shows no price tag even when it is not flagged as unlocked.
    const bool priced = !selected && !theme->Unlocked();
    if (_price) _price->SetActive(priced);
    if (!priced) {
        // Takes off the locked tint that an earlier call may have left on the picture.
        if (_image) _image->SetColor(engine::Color::White());
        return;
    }
    if (_image) _image->SetColor(_designMenu->lockedThemeColor);
    FillPriceTag();
}

template <class Theme>
void ThemeItem<Theme>::FillPriceTag() {
    if (!_price) return;
    engine::Node* goldIcon = _price->Find("Icon");
    engine::Node* winsIcon = _price->Find("WinsIcon");
    engine::Node* textNode = _price->Find("Text");
    engine::Text* text = textNode ? textNode->GetComponent<engine::Text>() : nullptr;
    const bool gold = theme->type == Theme::Type::Gold;
    if (goldIcon) goldIcon->SetActive(gold);
    if (winsIcon) winsIcon->SetActive(!gold);
    engine::Node* icon = gold ? goldIcon : winsIcon;
    // The text takes the tag's width when it stands alone, and makes room for the icon.
    if (textNode) {
        // A missing icon counts as width 0. With a tag 200 wide and an icon 40 wide, the text
        // moves right by 20 and becomes 200 - 40 - 24 = 136 wide; without an icon it is centred
        // and 176 wide.
        const float iconWidth = icon ? icon->SizeDelta().x : 0;
        textNode->SetAnchoredPosition({iconWidth / 2, textNode->AnchoredPosition().y});
        textNode->SetSizeDelta({_price->SizeDelta().x - iconWidth - 24, textNode->SizeDelta().y});
    }
    switch (theme->type) {
        case Theme::Type::Wins:
        case Theme::Type::Gold:
            if (text) text->SetText(Number(theme->price));
            break;
        // UpdateLook has just switched the tag on for a locked theme; a free one has no price to
        // show, so it goes off again.
        case Theme::Type::Free: _price->SetActive(false); break;
    }
}

template <class Theme>
void ThemeItem<Theme>::OnButtonPressed() {
    if (!theme) return;
    GDManager* gd = GDManager::Instance();
    // Buy also comes through here right after unlocking, which is how a theme just bought becomes
    // the selected one.
    if (theme->Unlocked()) {
        if (IsSelected()) return;
        Select();
        // The whole menu is redrawn, because the item selected before has to lose its mark and the
        // gold may have changed.
        _designMenu->UpdateLook();
        return;
    }
    const KindTexts texts = TextsOf<Theme>();
    // Gold equal to the price is enough: with a price of 500, 500 gold goes on to the confirmation
    // and 499 gets the message.
    if (theme->type == Theme::Type::Gold && gd->goldAmount < theme->price) {
        SetMessage(PopUp::ShowPopup(_designMenu->errorNoGoldTemplate),
                   engine::FillIn(engine::Tr(texts.costs), {Number(theme->price)}) + "\n" +
                       engine::FillIn(engine::Tr("You have {0} gold."), {Number(gd->goldAmount)}));
        return;
    }
    if (theme->type == Theme::Type::Wins && gd->totalWins < theme->price) {
        SetMessage(PopUp::ShowPopup(_designMenu->errorNoWinsTemplate),
                   engine::FillIn(WinsToUnlock<Theme>(theme->price), {Number(theme->price)}) +
                       "\n" +
                       engine::FillIn(engine::TrN("You have {0} win.", "You have {0} wins.", gd->totalWins),
                                      {Number(gd->totalWins)}));
        return;
    }
    // What remains is a locked theme within reach: a gold theme the player can pay for, a wins
    // theme with enough wins, or a free one.
    ConfirmPurchase();
}

template <class Theme>
void ThemeItem<Theme>::ConfirmPurchase() {
    PopUp* popup = PopUp::ShowPopup(_designMenu->confirmationTemplate);
    auto* confirmation = popup ? popup->GetComponent<ThemeBuyConfirmation>() : nullptr;
    if (!confirmation) return;  // refused or misconfigured: ShowPopup has logged it
    if (confirmation->message) {
        // A gold theme priced at 0 is asked about as a theme to take, like the wins and free ones.
        const bool paid = theme->type == Theme::Type::Gold && theme->price > 0;
        const KindTexts texts = TextsOf<Theme>();
        confirmation->message->SetText(paid ? engine::FillIn(engine::Tr(texts.buy), {Number(theme->price)})
                                            : engine::Tr(texts.take));
    }
    // The answer is read only once the popup has closed; closing it with anything but Yes leaves
    // the gold and the theme as they were.
    popup->OnPopupClosedCallback.Subscribe([this, confirmation](PopUp*) {
        if (confirmation->pressedButtonID == PopUp::PressedButtonID::Yes) Buy();
    });
}

template <class Theme>
void ThemeItem<Theme>::Buy() {
    if (_designMenu->sfxThemeBought)
        if (GSManager* sound = GSManager::Instance()) sound->PlaySFX(_designMenu->sfxThemeBought, 1);
    // A wins theme is earned, not bought.
    if (theme->type != Theme::Type::Wins) GDManager::Instance()->goldAmount -= theme->price;
    // Has to come before OnButtonPressed, which would otherwise find the theme still locked and
    // ask or refuse again instead of selecting it.
    theme->SetUnlocked(true);
    OnButtonPressed();
}

// The member functions are defined in this source file, so each kind of theme needs its
// instantiation here; a new kind without one would fail to link.
template class ThemeItem<Theme_Background>;
template class ThemeItem<Theme_Card>;
