/*
 * Fills the popup with the release notes, notes the running version in the game data and opens a
 * feedback mail on request.
 */
#include "game/publisher/WhatsNew.h"

#include "engine/platform/AddressOpener.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"

void WhatsNew::Awake() {
    if (text) text->SetText(whatsNewFile.text());
    // Reaches the saved data at the next save, as every setting does.
    GDManager* gd = GDManager::Instance();
    if (gd && gd->appBuildVersion != MyDef::appBuildVersion) gd->appBuildVersion = MyDef::appBuildVersion;
}

std::string WhatsNew::FeedbackAddress() {
    // Address and subject are escaped separately, so that spaces or "&" in them cannot break up
    // the link while "?subject=" keeps its meaning.
    return "mailto:" + MyUtil::MyEscapeUrl(MyDef::pub_feedbackEmail()) + "?subject=" +
           MyUtil::MyEscapeUrl("Testing feedback for " + MyDef::appName() + " (v" + MyDef::appBuildVersion + ")");
}

void WhatsNew::SendFeedbackEmail() { engine::AddressOpener::Open(FeedbackAddress()); }
