// Whether the table can still be won: the solver's bounded search after every move. Its first
// move stands in for the hint when the hint's passes find nothing; a table it proves lost is
// told to the player, with an undo or a new deal offered.
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/play/SolverTable.h"
#include "game/screens/LostGamePopup.h"

void GameManager::CheckWinnability() {
    if (_checkedTable == _table) return;
    _checkedTable = _table;
    const WinnabilityCheck::Answer answer = WinnabilityCheck::Check(SolverTable::PositionOf(_table));
    _winnability = answer.verdict;
    _solverMove = answer.nextMove ? SolverTable::TableMove(*answer.nextMove, _table) : std::nullopt;
}

void GameManager::ShowGameLost() { PopUp::ShowPopup(LostGamePopup::Template(this)); }
