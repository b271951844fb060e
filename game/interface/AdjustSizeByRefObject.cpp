/*
 * Waits for the end of a frame, then sizes the node once from the reference; later changes of the
 * reference are not followed.
 */
#include "game/interface/AdjustSizeByRefObject.h"

#include <algorithm>

#include "engine/core/Node.h"

engine::Routine AdjustSizeByRefObject::AdjustAfterLayout() {
    co_await engine::EndOfFrame{};  // the layout of the first frame is done by then
    if (!referenceObject) co_return;
    const engine::Vec2 reference = referenceObject->Size();
    engine::Vec2 size = GetNode()->Size();
    // With a reference of 300 and an offset of 20, a limit of 310 gives 310 and a limit of 0 gives
    // 320.
    auto fit = [](float wanted, float limit) { return limit != 0 ? std::min(wanted, limit) : wanted; };
    if (adjustWidth) size.x = fit(reference.x + offset.x, maxSize.x);
    if (adjustHeight) size.y = fit(reference.y + offset.y, maxSize.y);
    GetNode()->SetSize(size);
}
