/*
 * Checks how sprites come from picture files or from memory, how loads of one file are shared,
 * when pixels are decoded and what is logged on failure. Each test gets a temporary folder for its
 * pictures, and error lines are gathered in a list so that a test can count them.
 */
#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class SpriteFile : public ::testing::Test {
protected:
    // The folder bears the running test's name, so tests of this fixture do not meet each other's
    // files.
    SpriteFile() {
        dir = fs::temp_directory_path() /
              (std::string("sprite_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    ~SpriteFile() override {
        // The sink set in the constructor captures this fixture, so it must be replaced before the
        // fixture is gone.
        Log::SetSink(previousSink);
        fs::remove_all(dir);
    }

    // A 2×2 PNG, top row red and half-transparent green, bottom row blue and white.
    std::string WritePng(const std::string& name) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888);
        auto* px = static_cast<std::uint32_t*>(s->pixels);
        // The pitch is in bytes and may include padding, so the second row starts at px[stride],
        // not necessarily at px[2].
        const int stride = s->pitch / 4;
        // In this format alpha is the highest byte and red the lowest: 0x8000FF00 is green with
        // alpha 0x80.
        px[0] = 0xFF0000FF;
        px[1] = 0x8000FF00;
        px[stride] = 0xFFFF0000;
        px[stride + 1] = 0xFFFFFFFF;
        const std::string path = (dir / name).string();
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        return path;
    }

    fs::path dir;
    Log::Sink previousSink;
    std::vector<std::string> errors;
};

TEST_F(SpriteFile, DecodesRgbaTopRowFirstAndCachesByPath) {
    const std::string path = WritePng("tile.png");
    SpritePtr sprite = Sprite::Load(path, {1, 0, 1, 0});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Width(), 2);
    EXPECT_EQ(sprite->Height(), 2);
    ASSERT_EQ(sprite->Pixels().size(), 4u);
    // Read as bytes to pin the order in memory: on a little-endian machine 0x8000FF00 is 0, 255,
    // 0, 128.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(sprite->Pixels().data());
    const std::uint8_t expected[16] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 255};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;
    EXPECT_EQ(sprite->border, (Sprite::Border{1, 0, 1, 0}));

    EXPECT_EQ(Sprite::Load(path, {1, 0, 1, 0}), sprite);
    // The border is part of what identifies a cached sprite: the same path without one gives
    // another sprite with its own id.
    SpritePtr plain = Sprite::Load(path);
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->Id(), sprite->Id());
    EXPECT_EQ(plain->border, Sprite::Border{});
    EXPECT_TRUE(errors.empty());
}

// Decoding on another core gives the same pixels, once; a file that changed its shape since
// its size was read (same pixel count, other sides) is caught as when decoded in place.
TEST_F(SpriteFile, DecodesAheadOnceAndCatchesAFileThatChangedItsShape) {
    const std::string path = WritePng("ahead.png");
    SpritePtr sprite = Sprite::Load(path);
    ASSERT_TRUE(sprite);
    // True means that this call started the decoding; Pixels then hands over the result.
    EXPECT_TRUE(sprite->DecodeAhead());
    EXPECT_FALSE(sprite->DecodeAhead()) << "already on its way";
    ASSERT_EQ(sprite->Pixels().size(), 4u);
    EXPECT_EQ(sprite->Pixels()[1], 0x8000FF00u);
    EXPECT_FALSE(sprite->DecodeAhead()) << "pixels held";
    EXPECT_FALSE(Sprite::White()->DecodeAhead()) << "made in memory";

    // Without this the sprite would still hold its pixels, and DecodeAhead would refuse instead of
    // reading the new file.
    sprite->ReleasePixels();
    // 4×1 has the same four pixels as 2×2, so comparing the pixel count alone would miss the
    // change.
    SDL_Surface* row = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(row, nullptr, 0xFFFFFFFFu);
    ASSERT_EQ(IMG_SavePNG(row, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(row);
    EXPECT_TRUE(sprite->DecodeAhead());
    // The caller still gets four pixels, as many as the sprite's known size needs, but all of them
    // zero.
    EXPECT_EQ(sprite->Pixels(), std::vector<std::uint32_t>(4, 0u));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("changed its size to 4x1"), std::string::npos) << errors[0];
}

TEST_F(SpriteFile, UnreadableOrMismatchedPicturesAreRefusedWithALogLine) {
    EXPECT_FALSE(Sprite::Load((dir / "missing.png").string()));
    // Three pixels cannot fill 2×2. This and the missing file log one error each.
    EXPECT_FALSE(Sprite::FromPixels("short", 2, 2, {0u, 0u, 0u}));
    EXPECT_EQ(errors.size(), 2u);

    SpritePtr white = Sprite::White();
    EXPECT_EQ(white, Sprite::White());
    EXPECT_EQ(white->Pixels(), std::vector<std::uint32_t>{0xFFFFFFFFu});
}

}  // namespace
}  // namespace engine::test
