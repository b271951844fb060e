#pragma once
// The what's-new popup: this version's release notes and a feedback button. Registered in the
// resources under kResourceName, so any screen opens it with PopUp::ShowPopup(kResourceName).
#include "engine/core/Template.h"

namespace WhatsNewPopup {
inline constexpr const char* kResourceName = "WhatsNew";
engine::Template Template();
void Register();
}  // namespace WhatsNewPopup
