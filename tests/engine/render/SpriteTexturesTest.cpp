// Textures no larger than their sprites are drawn, pixels of file pictures let go once on the
// GPU and decoded again on demand, the shrinking that keeps the picture the same, and atlases
// of pictures sharing one texture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ReducedPixels.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/SurfaceRenderTarget.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFF0000FFu, kBlue = 0xFFFF0000u, kClear = 0x00000000u;

int TextureWidth(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return w;
}

// A w × h PNG, red on the left half and blue on the right.
std::string WriteHalves(const fs::path& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = x < w / 2 ? kRed : kBlue;
    EXPECT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return path.string();
}

TEST(ReducedPixels, BlocksAveragedByAlphaOrPickedAtTheirCentre) {
    // 3 × 2: a block of red, clear, blue, clear over two rows, and a partial column.
    const std::vector<std::uint32_t> rgba = {kRed, kClear, kRed, kBlue, kClear, kBlue};
    struct Case { bool smooth; std::uint32_t first, second; };
    const Case cases[] = {
        // Clear pixels lend no colour: half red half blue at half opacity.
        {true, 0x80800080u, 0xFF800080u},
        // The pixel at (1, 1) of each block: clear, and the partial block's last pixel.
        {false, kClear, kBlue},
    };
    for (const Case& c : cases) {
        const ReducedPixels out = ReducedPixels::From(rgba, 3, 2, 2, c.smooth);
        ASSERT_EQ(out.width, 2);
        ASSERT_EQ(out.height, 1);
        EXPECT_EQ(out.rgba[0], c.first) << std::hex << out.rgba[0] << (c.smooth ? " smooth" : " nearest");
        EXPECT_EQ(out.rgba[1], c.second) << std::hex << out.rgba[1] << (c.smooth ? " smooth" : " nearest");
    }
    EXPECT_EQ(ReducedPixels::From(rgba, 3, 2, 1, true).rgba, rgba);
}

class SpriteTexturesTest : public ::testing::Test {
protected:
    SpriteTexturesTest() {
        dir = fs::temp_directory_path() /
              (std::string("sprite_textures_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~SpriteTexturesTest() override { fs::remove_all(dir); }

    fs::path dir;
    SurfaceRenderTarget target{64, 64};
    SpriteTextures textures{target.Sdl()};
};

TEST_F(SpriteTexturesTest, TexturesAreAsSmallAsTheirDrawingAndGrowWhenDrawnLarger) {
    struct Case { float drawnScale; int reduction; };
    const Case cases[] = {{1.5f, 1}, {1, 1}, {0.6f, 1}, {0.5f, 2}, {0.3f, 2}, {0.25f, 4}, {0.01f, 8}, {0, 1}};
    for (const Case& c : cases) EXPECT_EQ(SpriteTextures::ReductionFor(c.drawnScale), c.reduction) << c.drawnScale;

    SpritePtr sprite = Sprite::Load(WriteHalves(dir / "halves.png", 64, 32));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(TextureWidth(textures.Get(sprite, 0.25f).texture), 16);
    // Drawn larger (a card lifted or zoomed) the picture is made again at the size it needs,
    // and drawn small again it keeps the larger texture instead of making one per frame.
    EXPECT_EQ(TextureWidth(textures.Get(sprite, 1).texture), 64);
    SDL_Texture* large = textures.Get(sprite, 1).texture;
    EXPECT_EQ(textures.Get(sprite, 0.25f).texture, large);
    EXPECT_EQ(textures.Count(), 1u);
}

TEST_F(SpriteTexturesTest, OpaquePicturesTakeTheFormatOfATargetWithoutAlpha) {
    // A window's surface has no alpha: an opaque picture stretched onto it in its own format
    // takes SDL's direct stretch, one with alpha stays as it is.
    SpriteTextures windowTextures{target.Sdl(), SDL_PIXELFORMAT_RGB888};
    const std::uint32_t kRed = 0xFF0000FFu, kClear = 0x00000000u;
    struct Case { const char* what; std::vector<std::uint32_t> pixels; std::uint32_t format; };
    const Case cases[] = {{"opaque", {kRed, kRed, kRed, kRed}, SDL_PIXELFORMAT_RGB888},
                          {"with a transparent pixel", {kRed, kClear, kRed, kRed}, SDL_PIXELFORMAT_RGBA32}};
    for (const Case& c : cases) {
        SpritePtr sprite = Sprite::FromPixels(c.what, 2, 2, c.pixels);
        const SpriteTextures::Placed placed = windowTextures.Get(sprite, 1);
        ASSERT_TRUE(placed) << c.what;
        std::uint32_t format = 0;
        SDL_QueryTexture(placed.texture, &format, nullptr, nullptr, nullptr);
        EXPECT_EQ(format, c.format) << c.what;
    }
}

TEST_F(SpriteTexturesTest, FilePicturesLetGoOfTheirPixelsOnceOnTheGpu) {
    SpritePtr file = Sprite::Load(WriteHalves(dir / "halves.png", 8, 4));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Width(), 8);
    EXPECT_EQ(file->Height(), 4);
    EXPECT_FALSE(file->HoldsPixels()) << "decoded before anything drew it";
    ASSERT_TRUE(textures.Get(file, 1));
    EXPECT_FALSE(file->HoldsPixels());
    // Another renderer (a screenshot) or a hit test reads them again from the file.
    ASSERT_EQ(file->Pixels().size(), 32u);
    EXPECT_EQ(file->Pixels()[0], kRed);
    EXPECT_EQ(file->Pixels()[31], kBlue);

    // A picture made in memory has nowhere to come back from.
    SpritePtr made = Sprite::FromPixels("made", 2, 1, {kRed, kBlue});
    ASSERT_TRUE(textures.Get(made, 0.5f));
    EXPECT_TRUE(made->HoldsPixels());
}

TEST_F(SpriteTexturesTest, AnAtlasIsOneTextureAtTheSizeMostOfItsPicturesNeed) {
    std::vector<SpritePtr> pictures;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) pictures.push_back(Sprite::Load(WriteHalves(dir / name, 64, 32)));
    pictures.push_back(nullptr);
    SpriteAtlasPtr atlas = SpriteAtlas::Make("faces", pictures);
    SpritePtr a = atlas->Member(0), b = atlas->Member(1), c = atlas->Member(2), d = atlas->Member(3);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_FALSE(atlas->Member(4)) << "a picture that could not be read";
    EXPECT_EQ(atlas->Member(0), a) << "one sprite per picture while it is held";
    EXPECT_EQ(a->Name(), pictures[0]->Name());
    EXPECT_EQ(a->Width(), 64);

    const SpriteTextures::Placed smallA = textures.Get(a, 0.25f), smallB = textures.Get(b, 0.25f);
    ASSERT_TRUE(smallA && smallB);
    EXPECT_EQ(smallA.texture, smallB.texture);
    // Each picture's place is its size at a quarter (16 × 8 of the texture), apart from the other's.
    EXPECT_NEAR((smallA.uv.u1 - smallA.uv.u0) * static_cast<float>(TextureWidth(smallA.texture)), 16, 1e-3);
    EXPECT_TRUE(smallA.uv.u1 <= smallB.uv.u0 || smallA.uv.v1 <= smallB.uv.v0);
    EXPECT_FALSE(pictures[0]->HoldsPixels()) << "let go once on the GPU";
    EXPECT_EQ(textures.Count(), 1u);

    // A picture lifted larger gets its own texture for the while, not a whole new atlas.
    const SpriteTextures::Placed lifted = textures.Get(a, 1);
    EXPECT_NE(lifted.texture, smallA.texture);
    EXPECT_EQ(TextureWidth(lifted.texture), 64);
    EXPECT_EQ(textures.Get(a, 0.25f).texture, smallA.texture);
    // Back at the atlas's size its own texture waits a while, so lifting it again costs no decoding.
    EXPECT_EQ(textures.Count(), 2u);
    EXPECT_EQ(textures.Get(a, 1).texture, lifted.texture);
    EXPECT_EQ(textures.Get(a, 0.25f).texture, smallA.texture);
    for (int frame = 0; frame < SpriteTextures::kIdleFrames; ++frame) textures.ReleaseUnused();
    EXPECT_EQ(textures.Count(), 2u);
    textures.ReleaseUnused();
    EXPECT_EQ(textures.Count(), 1u) << "its own texture went once unused long enough";

    // Once most of them are drawn larger the whole atlas is made again at that size.
    textures.Get(a, 1);
    textures.Get(b, 1);
    EXPECT_EQ(textures.Count(), 3u);
    const SpriteTextures::Placed grown = textures.Get(c, 1);
    EXPECT_GE(TextureWidth(grown.texture), 64);
    EXPECT_EQ(textures.Get(a, 1).texture, grown.texture);
    EXPECT_EQ(textures.Get(d, 0.25f).texture, grown.texture);
    EXPECT_EQ(textures.Count(), 1u);

    atlas.reset();
    pictures.clear();
    a.reset();
    b.reset();
    c.reset();
    textures.ReleaseUnused();
    EXPECT_EQ(textures.Count(), 1u) << "another picture still shows";
    d.reset();
    textures.ReleaseUnused();
    EXPECT_EQ(textures.Count(), 0u);
}

}  // namespace
}  // namespace engine::test
