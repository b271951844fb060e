/*
 * Builds the difficulty selector with one segment per entry of Difficulties::ALL and ties it to
 * the preferences held by GDManager.
 */
#include "game/screens/DifficultyChoice.h"

#include <string>
#include <vector>

#include "game/app/GDManager.h"
#include "game/cards/Difficulty.h"
#include "game/interface/SegmentedChoice.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

namespace DifficultyChoice {

SegmentedChoice* Add(engine::Node* parent, engine::Vec2 position, float width) {
    std::vector<std::string> captions;
    for (Difficulty difficulty : Difficulties::ALL) captions.emplace_back(Difficulties::Caption(difficulty));
    SegmentedChoice* choice = PopupBuilder::AddSegmentedChoice(parent, "Difficulty", position, {width, 116}, captions,
                                                                   Palette::kButtonSize - 18);
    // The enum's own value picks the segment shown, while the handler below maps the index back
    // through ALL, so ALL must list the difficulties in enum order for the two to agree.
    choice->Show(static_cast<int>(GDManager::Instance()->preferences.difficulty));
    choice->onChosen.Subscribe([](int index) {
        GDManager* gd = GDManager::Instance();
        gd->preferences.difficulty = Difficulties::ALL[static_cast<std::size_t>(index)];
        gd->SavePreferences();
    });
    return choice;
}

}  // namespace DifficultyChoice
