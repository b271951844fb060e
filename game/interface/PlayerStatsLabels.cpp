#include "game/interface/PlayerStatsLabels.h"

#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/MyUtil.h"

// A label is redrawn only when its text changes, so following every frame costs nothing.
void PlayerStatsLabels::LateUpdate() {
    const GDManager* gd = GDManager::Instance();
    if (goldLabel) goldLabel->SetText(MyUtil::ConvertIntToStringWithCommas(gd->goldAmount));
    if (winsLabel) winsLabel->SetText(MyUtil::ConvertIntToStringWithCommas(gd->totalWins));
}
