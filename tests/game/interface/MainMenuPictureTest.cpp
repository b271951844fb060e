// The main menu drawn as the software renderer draws it: the fanned aces' edges are smooth,
// not stepped, at the design size and at a smaller screen.
#include <SDL_hints.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceRenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/screens/MainMenuScreen.h"
#include "tests/support/GameTestFixture.h"

namespace {

constexpr engine::Color kFelt{0.10f, 0.40f, 0.20f, 1};

float Luminance(engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

class MainMenuPicture : public GameTestFixture {
protected:
    void TearDown() override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        engine::Canvas::SetScreenSize(engine::Canvas::kDesignResolution);
        GameTestFixture::TearDown();
    }

    // How far, in pixels, the left edge of the leftmost ace strays from a straight line over
    // the rows of its middle (root mean square): a twentieth of a pixel or so for an edge drawn
    // smooth, a fifth or more for one stepped pixel by pixel.
    float EdgeRoughness(int width, int height) {
        engine::Canvas::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        engine->Scenes().LoadScene(MainMenuScreen::kName);
        Tick(2);
        // A plain table, so that only the card's edge varies along a row.
        engine::Node* background = engine->Scenes().ActiveScene()->Root()->Find("RootCanvas/Background");
        EXPECT_NE(background, nullptr);
        if (!background) return 1;
        auto* image = background->GetComponent<engine::Image>();
        image->SetSprite(engine::Sprite::White());
        image->SetColor(kFelt);
        Tick();
        // Pictures scaled smoothly, as the window's renderer scales them.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        engine::SurfaceRenderTarget target{width, height};
        engine::Renderer renderer{target, FREECELL_SOURCE_CONTENT_DIR "/fonts"};
        renderer.Draw(engine->Scenes());
        target.Present();

        // The ace of spades leans 18 degrees to the left about the middle of its bottom edge,
        // 396 x 1547 design units up from the screen's bottom-left corner; its bottom-left
        // corner is 107 units from there.
        const float scale = static_cast<float>(width) / engine::Canvas::kDesignResolution.x;
        const float tilt = 18 * std::numbers::pi_v<float> / 180;
        const float cornerX = (396 - 107 * std::cos(tilt)) * scale, cornerY = (1547 - 107 * std::sin(tilt)) * scale;
        std::vector<float> rows, edge;
        for (int y = static_cast<int>(cornerY + 60 * scale); y < static_cast<int>(cornerY + 240 * scale); ++y) {
            const float edgeX = cornerX - std::tan(tilt) * (static_cast<float>(y) - cornerY);
            const int from = static_cast<int>(edgeX) - 8, to = static_cast<int>(edgeX) + 8;
            const float paper = Luminance(target.PixelAt(to + 12, y)), felt = Luminance(kFelt);
            float sum = 0;
            for (int x = from; x < to; ++x)
                sum += std::clamp((Luminance(target.PixelAt(x, y)) - felt) / (paper - felt), 0.0f, 1.0f);
            // Where the card begins along the row, to a fraction of a pixel.
            rows.push_back(static_cast<float>(y));
            edge.push_back(static_cast<float>(to) - sum);
        }
        // The residue of a least-squares line through the edge's places.
        const float n = static_cast<float>(rows.size());
        float mx = 0, my = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) mx += rows[i] / n, my += edge[i] / n;
        float sxy = 0, sxx = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            sxy += (rows[i] - mx) * (edge[i] - my), sxx += (rows[i] - mx) * (rows[i] - mx);
        const float slope = sxy / sxx;
        float squares = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float residue = edge[i] - (my + slope * (rows[i] - mx));
            squares += residue * residue;
        }
        return std::sqrt(squares / n);
    }
};

TEST_F(MainMenuPicture, TheFannedAcesHaveSmoothEdgesAtAnyScale) {
    for (const auto& [width, height] : {std::pair{1152, 2048}, std::pair{720, 1280}}) {
        EXPECT_LT(EdgeRoughness(width, height), 0.1f) << width << " x " << height;
    }
}

}  // namespace
