// Whether the table can still be won: the solver's bounded search after every move, run a
// slice a frame so that the frame rate holds. Its first move stands in for the hint when the
// hint's passes find nothing; a table it proves lost is told to the player, with an undo or a
// new deal offered. A new table before the verdict drops the check and starts another.
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/interface/LocalizedText.h"
#include "game/interface/PopUp.h"
#include "game/play/GameManager.h"
#include "game/cards/NumberedDeal.h"
#include "game/play/SolverTable.h"

namespace {
// Dark enough under white writing to read on every table background.
constexpr engine::Color kWinnableColor{0.11f, 0.55f, 0.27f, 0.95f};
constexpr engine::Color kLostColor{0.78f, 0.20f, 0.17f, 0.95f};

// Every table of a deal proven lost is lost: no search need judge it, and none within the
// check's budget could prove it.
bool IsProvenLostDeal() { return GDManager::Instance()->dealNumber == NumberedDeal::UNWINNABLE; }
}  // namespace

void GameManager::CheckWinnability() {
    if (_checkedTable == _table) return;
    _checkedTable = _table;
    _winnability = WinnabilityCheck::Verdict::Unknown;
    _solverMove.reset();
    _tellLoss = false;
    _hintOutcomeWaits = false;
    if (IsProvenLostDeal()) {
        _winnabilityCheck.Cancel();
        _winnability = WinnabilityCheck::Verdict::Lost;
        RefreshWinnableMark();
        return;
    }
    _winnabilityCheck.Start(SolverTable::PositionOf(_table));
    // The first slice at once: most tables are judged within it, before the frame is drawn.
    if (SliceWinnabilityCheck()) {
        TakeWinnabilityVerdict();
        return;
    }
    if (!_winnabilitySlices.Running()) _winnabilitySlices = StartCoroutine(SliceWinnabilityCheckEachFrame());
}

// One slice a frame at most, whichever table's check it is for.
bool GameManager::SliceWinnabilityCheck() {
    if (_winnabilitySliceFrame == engine::Time::frameCount()) return false;
    _winnabilitySliceFrame = engine::Time::frameCount();
    return _winnabilityCheck.Slice(winnabilitySliceWork);
}

engine::Routine GameManager::SliceWinnabilityCheckEachFrame() {
    while (_winnabilityCheck.Pending()) {
        co_await engine::NextFrame{};
        // Nothing of the table runs in the background: the verdict, and a loss it would tell,
        // wait for the app to come back.
        if (engine::Engine::Current().Clock().inBackground) continue;
        // Play has ended (a win, auto-complete): no verdict is wanted any more.
        if (_isGameOver) CancelWinnabilityCheck();
        if (_winnabilityCheck.Pending() && SliceWinnabilityCheck()) OnWinnabilityVerdict();
    }
}

void GameManager::FinishWinnabilityCheck() {
    if (!_winnabilityCheck.Pending()) return;
    _winnabilityCheck.Slice(solver::SolverRun::UNLIMITED);
    OnWinnabilityVerdict();
}

void GameManager::CancelWinnabilityCheck() {
    _winnabilityCheck.Cancel();
    _checkedTable.reset();
    _tellLoss = false;
    _hintOutcomeWaits = false;
}

void GameManager::TakeWinnabilityVerdict() {
    const WinnabilityCheck::Answer& answer = _winnabilityCheck.Result();
    _winnability = answer.verdict;
    _solverMove = answer.nextMove ? SolverTable::TableMove(*answer.nextMove, _table) : std::nullopt;
    RefreshWinnableMark();
}

// A verdict that comes frames after its move: the solver's move may be the only hint, and the
// end of the move may still have to show what it waited for.
void GameManager::OnWinnabilityVerdict() {
    if (_isGameOver) return;  // play has ended since the check began
    if (_checkedTable != _table) {
        // The table changed without an end-of-move step: judge the one on it now.
        CheckWinnability();
        return;
    }
    TakeWinnabilityVerdict();
    if (!_hint && _solverMove && _winnability == WinnabilityCheck::Verdict::Winnable) {
        SetHintCard();
        RefreshLabelsAndButtons();
    }
    if (std::exchange(_hintOutcomeWaits, false))
        ShowHintOutcome();
    else
        TellLoss();
}

void GameManager::ShowHintOutcome() {
    TellLoss();
    if (!_hintCard && _winnability != WinnabilityCheck::Verdict::Lost) {
        ShowInfoMessage(msg_NoUsefulMoves, std::numeric_limits<float>::max(), nullptr);
    } else {
        if (msg_NoUsefulMoves) engine::TweenRegistry::Current().Complete(static_cast<const void*>(msg_NoUsefulMoves));
        AutoHintSetup();
    }
}

void GameManager::TellLoss() {
    // A deal proven lost was played knowing it: its mark says so, no popup offers a way out.
    if (_winnability == WinnabilityCheck::Verdict::Lost && std::exchange(_tellLoss, false) && !IsProvenLostDeal())
        ShowGameLost();
}

void GameManager::RefreshWinnableMark() {
    if (!winnableMark) return;
    const bool known = _winnability != WinnabilityCheck::Verdict::Unknown;
    winnableMark->GetNode()->SetActive(GDManager::Instance()->preferences.winnableMarkEnabled && known);
    const bool winnable = _winnability == WinnabilityCheck::Verdict::Winnable;
    winnableMark->SetColor(winnable ? kWinnableColor : kLostColor);
    if (winnableMarkIcon) winnableMarkIcon->SetSprite(winnable ? winnableSprite : lostSprite);
    if (winnableMarkLabel)
        if (auto* text = winnableMarkLabel->GetNode()->GetComponent<LocalizedText>())
            text->SetEnglish(winnable ? N_("Winnable") : N_("Lost"));
}

void GameManager::ShowGameLost() { PopUp::ShowPopup(lostGamePopupTemplate); }
