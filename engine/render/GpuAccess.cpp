#include "engine/render/GpuAccess.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

namespace engine {

GpuAccess DisplayGpuAccess(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return GpuAccess::Unknown;
    // Mesa renders directly through DRI3 or DRI2; NVIDIA's driver through its own extension.
    for (const char* direct : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(info.info.x11.display, direct, &opcode, &event, &error)) return GpuAccess::Offered;
    }
    return GpuAccess::Absent;
#else
    (void)window;
    return GpuAccess::Unknown;
#endif
}

}  // namespace engine
