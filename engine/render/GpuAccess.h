#pragma once
// Whether the window's display lets this program draw on a GPU at all, asked before any
// OpenGL is loaded: an X server without direct rendering (Xvfb, VNC, a forwarded display)
// gives OpenGL only as Mesa's CPU rasteriser, whose libraries alone take about a hundred
// milliseconds and seventy megabytes to load.
struct SDL_Window;

namespace engine {

enum class GpuAccess { Offered, Absent, Unknown };

// Unknown off X11 (Wayland, Android, …): there the renderer itself must tell.
GpuAccess DisplayGpuAccess(SDL_Window* window);

}  // namespace engine
