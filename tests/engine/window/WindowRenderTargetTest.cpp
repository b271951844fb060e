#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/GpuAccess.h"
#include "engine/render/WindowRenderTarget.h"

namespace engine {
namespace {

bool MapsLibraryNamed(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(part) != std::string::npos) return true;
    return false;
}

class WindowRenderTargetTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Xvfb offers OpenGL only through Mesa's CPU rasteriser: the window must go straight to the
// software renderer, without loading any of OpenGL on the way.
TEST_F(WindowRenderTargetTest, DrawsInSoftwareWithoutLoadingOpenGlWhereTheDisplayHasNoGpu) {
    WindowRenderTarget window("test", 400, 360);
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(DisplayGpuAccess(window.Window()), GpuAccess::Absent);
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(window.Sdl(), &info), 0);
    EXPECT_STREQ(info.name, "software");
    EXPECT_FALSE(MapsLibraryNamed("/libGL")) << "OpenGL was loaded";
    EXPECT_FALSE(MapsLibraryNamed("/libLLVM")) << "Mesa's rasteriser was loaded";

    // The frame reaches the window: shown through shared memory, not through OpenGL.
    SDL_SetRenderDrawColor(window.Sdl(), 31, 110, 58, 255);
    SDL_RenderClear(window.Sdl());
    window.Present();
    EXPECT_EQ(window.PixelSize(), (Vec2{400, 360}));
    EXPECT_FALSE(MapsLibraryNamed("/libGL"));
}

}  // namespace
}  // namespace engine
