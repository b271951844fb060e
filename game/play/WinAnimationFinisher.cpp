/*
 * Passes a click on as OnScreenClicked while clicks are enabled, and otherwise ignores it.
 */
#include "game/play/WinAnimationFinisher.h"

void WinAnimationFinisher::OnPointerClick(engine::PointerEventData&) {
    if (_activeForClicks) OnScreenClicked.Invoke();
}
