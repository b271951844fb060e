#pragma once
// Shares a text, a link and optionally a picture with the player's other apps: the share
// sheet on Android; on the desktop the text and link go to the clipboard and the player is
// told where the picture is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ShareManager : public engine::Component {
public:
    static constexpr float IMAGE_CHECK_INTERVAL = 0.05f;

    // Shares once the picture (if any) exists, checking every 0.05 s for as long as it takes.
    void ShareToSocial(const std::string& text, const std::string& url, const std::string& imagePath,
                       const std::string& subject);
    void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
               const std::string& subject);

private:
    engine::Routine ShareWhenImageExists(std::string text, std::string url, std::string imagePath, std::string subject);
};
