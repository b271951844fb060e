// Whether the table can still be won: the solver's bounded search after every move. Its first
// move stands in for the hint when the hint's passes find nothing; a table it proves lost is
// told to the player, with an undo or a new deal offered.
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/app/GDManager.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/play/SolverTable.h"
#include "game/screens/LostGamePopup.h"

namespace {
constexpr engine::Color kWinnableColor{0.20f, 0.78f, 0.36f, 1};
constexpr engine::Color kLostColor{0.90f, 0.26f, 0.22f, 1};
}  // namespace

void GameManager::CheckWinnability() {
    if (_checkedTable == _table) return;
    _checkedTable = _table;
    const WinnabilityCheck::Answer answer = WinnabilityCheck::Check(SolverTable::PositionOf(_table));
    _winnability = answer.verdict;
    _solverMove = answer.nextMove ? SolverTable::TableMove(*answer.nextMove, _table) : std::nullopt;
    RefreshWinnableMark();
}

void GameManager::RefreshWinnableMark() {
    if (!winnableMark) return;
    const bool known = _winnability != WinnabilityCheck::Verdict::Unknown;
    winnableMark->GetNode()->SetActive(GDManager::Instance()->preferences.winnableMarkEnabled && known);
    winnableMark->SetColor(_winnability == WinnabilityCheck::Verdict::Winnable ? kWinnableColor : kLostColor);
}

void GameManager::ShowGameLost() { PopUp::ShowPopup(LostGamePopup::Template(this)); }
