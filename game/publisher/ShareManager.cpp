/*
 * Hands a text, a link and a picture to the platform's share sheet and tells the player what
 * happened when no sheet opened. ShareToSocial calls Share at once without a picture; with one it
 * starts a coroutine that polls for the file and then calls Share. Share answers the outcome with
 * silence, a clipboard notice or an error alert.
 */
#include "game/publisher/ShareManager.h"

#include <filesystem>

#include "engine/platform/Localization.h"
#include "engine/platform/ShareSheet.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"
#include "game/interface/Alert.h"

void ShareManager::ShareToSocial(const std::string& text, const std::string& url, const std::string& imagePath,
                                 const std::string& subject) {
    if (imagePath.empty()) {
        Share(text, imagePath, url, subject);
        return;
    }
    StartCoroutine(ShareWhenImageExists(text, url, imagePath, subject));
}

// The arguments are copies because the coroutine goes on over later frames, when the caller's
// strings may be gone. A file-system error makes exists return false instead of throwing, so it
// counts as "not there yet" and the wait goes on.
engine::Routine ShareManager::ShareWhenImageExists(std::string text, std::string url, std::string imagePath,
                                                   std::string subject) {
    // A screenshot is written a frame or more after it is asked for.
    std::error_code error;
    while (!std::filesystem::exists(imagePath, error)) co_await engine::WaitForSecondsRealtime{IMAGE_CHECK_INTERVAL};
    Share(text, imagePath, url, subject);
}

void ShareManager::Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
                         const std::string& subject) {
    // The path comes last here though it is the second parameter; all four are strings, so a swap
    // would still compile.
    const auto outcome = engine::ShareSheet::Share({shareText, url, subject, imagePath});
    auto log = [](const std::string& message, MyUtil::LogMessageType type) {
        MyUtil::PrintLogMessage(message, type, MyDef::pub_loggingMode, "Share Manager");
    };
    switch (outcome) {
        case engine::ShareSheet::Outcome::SheetOpened: break;
        case engine::ShareSheet::Outcome::CopiedToClipboard:
            Alert::ShowAlert(engine::Tr("Shared"),
                             engine::Tr("The text and the link are on the clipboard.") +
                                 (imagePath.empty() ? "" : "\n" + engine::FillIn(engine::Tr("The picture is saved at {0}"), {imagePath})),
                             false, 0, false, nullptr);
            break;
        case engine::ShareSheet::Outcome::Failed:
            log("nothing could be shared", MyUtil::LogMessageType::Error);
            Alert::ShowAlert(engine::Tr("Error!"), engine::Tr("Nothing could be shared."), false, 0, false, nullptr);
            break;
    }
}
