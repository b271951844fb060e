#pragma once
// Anything that changes what is drawn asks for a new frame; the main loop sleeps otherwise.
#include "engine/core/Engine.h"

namespace engine {

inline void MarkFrameDirty() {
    if (Engine::HasCurrent()) Engine::Current().MarkDirty();
}

}  // namespace engine
