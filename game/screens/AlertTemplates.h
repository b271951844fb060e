#pragma once
// The shared alert popups and the busy indicator, as the configuration holds them.
#include "engine/core/Template.h"

namespace AlertTemplates {
engine::Template Alert();       // title, message, OK and a close button
engine::Template AlertYesNo();  // title, message, "Button Yes" and "Button No"
engine::Template WaitingCircle();
}  // namespace AlertTemplates
