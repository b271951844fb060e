// The headless driver on a real headless app: a screen with a button, a covered button and a
// drag target; scripts go in as text, answers come out as JSON lines.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

using json = nlohmann::json;

// Keeps where a drag was pressed, not where it was recognised: begin comes from pressPosition, end
// from the position at release. Both start at (-1, -1), which no test drags to, so a hook that was
// not called shows up as a failed comparison.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override { begin = e.pressPosition; }
    void OnDrag(PointerEventData&) override { ++moves; }
    void OnEndDrag(PointerEventData& e) override { end = e.position; }
    Vec2 begin{-1, -1}, end{-1, -1};
    int moves = 0;
};

// The process id keeps test processes running side by side apart, and the counter keeps the tests
// within one process apart, so no two fixtures share a data folder.
std::filesystem::path NewFolder() {
    static int count = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("driver-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(folder);
    return folder;
}

AppOptions HeadlessIn(const std::filesystem::path& folder) {
    AppOptions options;
    options.headless = true;
    options.dataDir = folder.string();
    return options;
}

class HeadlessDriverTest : public ::testing::Test {
protected:
    // The scene builder is registered before Launch because Launch asks for "Main" by name. The
    // counters are subscribed before it too, so they would also see events raised during the
    // launch. EXPECT is used here since a constructor cannot return early the way ASSERT needs.
    HeadlessDriverTest() {
        Files::SetContentRoots({FREECELL_SOURCE_CONTENT_DIR});
        app.GetEngine().Scenes().Register("Main", [this](Scene& scene) { Build(scene); });
        app.onPause.Subscribe([this](bool paused) { pauses.push_back(paused); });
        app.onQuit.Subscribe([this] { ++quits; });
        app.Events().backPressed.Subscribe([this] { ++backs; });
        EXPECT_TRUE(app.Launch(nullptr, "Main"));
    }
    ~HeadlessDriverTest() override { std::filesystem::remove_all(folder); }

    // With both anchors at the parent's bottom left corner, the size delta is the box's full size
    // and the anchored position is measured from that corner. The boxes can therefore be given in
    // screen coordinates with y going up, the same ones the tap and drag scripts use.
    static Node* Box(Node* parent, const char* name, Vec2 center, Vec2 size, Color color) {
        Node* node = parent->CreateChild(name);
        node->SetAnchors({0, 0}, {0, 0});
        node->SetSizeDelta(size);
        node->SetAnchoredPosition(center);
        node->AddComponent<Image>()->SetColor(color);
        return node;
    }

    // The order of creation matters, as later siblings lie on top. Blocker spans 550 to 850 by 200
    // to 400 and so hides all of Covered, which spans 600 to 800 by 250 to 350. Created before
    // Covered, it would no longer take the tap. Draggable spans 700 to 900 by 900 to 1100, clear
    // of the others.
    void Build(Scene& scene) {
        Node* canvas = scene.Root()->CreateChild("Canvas");
        canvas->AddComponent<Canvas>();
        Node* panel = canvas->CreateChild("Panel");
        panel->StretchToParent();
        Box(panel, "Button", {300, 300}, {200, 100}, {1, 0, 0})->AddComponent<Button>()->onClick.Subscribe([this] {
            ++clicks;
        });
        Box(panel, "Covered", {700, 300}, {200, 100}, {0, 1, 0})->AddComponent<Button>()->onClick.Subscribe([this] {
            ++coveredClicks;
        });
        Box(panel, "Blocker", {700, 300}, {300, 200}, {0, 0, 1});
        drag = Box(panel, "Draggable", {800, 1000}, {200, 200}, {1, 1, 1})->AddComponent<DragRecorder>();
    }

    // Runs the whole script before it returns. Each output line is parsed on its own, so a line
    // that is not valid JSON throws and fails the test. The end of the script also quits the app,
    // yet a later Run on the same app is still answered.
    std::vector<json> Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        app.Driver().Run(in, out);
        std::vector<json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return answers;
    }

    // The folder must be declared before the app, whose initialiser reads it. The members below
    // are set before the constructor's body calls Launch, so what the scene builder stores in drag
    // is not overwritten by its nullptr.
    std::filesystem::path folder = NewFolder();
    Application app{HeadlessIn(folder)};
    DragRecorder* drag = nullptr;
    int clicks = 0, coveredClicks = 0, backs = 0, quits = 0;
    std::vector<bool> pauses;
};

// Three frames plus half a second at 60 frames a second make 3 + 30 = 33. The time scale of 0
// shows that waiting counts unscaled time: a wait on scaled time would never end.
TEST_F(HeadlessDriverTest, FramesAndWaitAdvanceUnscaledTimeInSixtiethsOfASecond) {
    Time::SetTimeScale(0);
    const auto answers = Run("frames 3\n\n   \n# a comment\nwait 0.5\n");
    ASSERT_EQ(answers.size(), 5u) << "one answer a line, blank and comment lines too";
    for (const json& a : answers) EXPECT_EQ(a, json({{"ok", true}}));
    EXPECT_EQ(Time::frameCount(), 33);
    EXPECT_NEAR(Time::unscaledTime(), 33 / 60.0, 1e-4);
}

// Each line is wrong in one way: an unknown command, a missing or unparsable argument, or a value
// out of range. The limit is 216000 frames, an hour at 60 a second, so "frames 216001" is one too
// many and "wait 3600.1" needs 216006.
TEST_F(HeadlessDriverTest, ErrorsAreAnsweredAndTheRunGoesOn) {
    const char* wrong[] = {
        "bogus",          "frames -1",       "frames 2.5", "wait",     "wait -1",        "wait soon",
        "tap 1",          "tap 1 y",         "drag 1 2 3", "drag 1 2 3 4 0", "tapnode Canvas/Nothing",
        "key home",       "pause now",       "screenshot", "quit now",  "clock",    "clock 2026-02-30T10:00:00",
        // What cannot be honoured: no overflow into a short wait, no wait of years.
        "wait 1e9", "wait 1e300", "frames 2147483647", "frames 216001", "wait 3600.1", "drag 1 2 3 4 9999999",
        // Coordinates a float cannot hold.
        "tap 1e39 5", "tap 5 -1e39", "tap nan 1", "tap inf 1", "drag 1 2 3 1e400",
        // A screen no window can have.
        "resize 0 720", "resize 1280", "resize 1280 -1", "resize 9000 720", "resize wide tall",
        "doubletap 1", "rightpress 1 y", "rightrelease now", "key tab now", "key shift+z",
    };
    std::string script;
    for (const char* line : wrong) script += std::string(line) + "\n";
    // The valid command at the end shows that the driver still works after all the refusals. It is
    // also the sole source of the one frame counted below.
    const auto answers = Run(script + "frames 1\n");
    ASSERT_EQ(answers.size(), std::size(wrong) + 1);
    for (std::size_t i = 0; i < std::size(wrong); ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << wrong[i];
        // The default for a missing "error" is an empty string, so an answer without a reason
        // fails this check and names the command, instead of throwing.
        EXPECT_FALSE(answers[i].value("error", "").empty()) << wrong[i];
    }
    EXPECT_EQ(answers.back()["ok"], true);
    EXPECT_EQ(Time::frameCount(), 1) << "a refused command advances nothing";
}

// The limit itself is allowed: 3600 s at 60 frames a second is 216000 frames, and all of them are
// run.
TEST_F(HeadlessDriverTest, TheLongestWaitIsAllowed) {
    ASSERT_EQ(Run("wait 3600\n").at(0)["ok"], true);
    EXPECT_EQ(Time::frameCount(), HeadlessDriver::kMaxFrames);
}

// A tapnode aims at the node's place on the screen and goes through the normal hit test, so "hit"
// names what received the tap, which may be another node. The two clicks come from the first
// tapnode and from the plain tap at the button's centre.
TEST_F(HeadlessDriverTest, TapsReachWhatIsOnTop) {
    const auto answers = Run("tapnode Canvas/Panel/Button\ntapnode Canvas/Panel/Covered\ntap 300 300\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], json({{"ok", true}, {"hit", "Canvas/Panel/Button"}}));
    EXPECT_EQ(answers[1]["hit"], "Canvas/Panel/Blocker") << "the tap lands on what covers the node";
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(coveredClicks, 0);
}

// The path still finds the node, so the refusal comes from its being inactive. The scene can be
// reached before any script runs because Launch has already loaded it.
TEST_F(HeadlessDriverTest, TapnodeRefusesAnInactiveNode) {
    app.GetEngine().Scenes().ActiveScene()->Root()->Find("Canvas/Panel/Button")->SetActive(false);
    const auto answers = Run("tapnode Canvas/Panel/Button\n");
    EXPECT_EQ(answers.at(0)["ok"], false);
    EXPECT_EQ(clicks, 0);
}

// The arguments are the start, the end and the number of moves. The press at (800, 950) is inside
// Draggable, while the release at (800, 1400) is far outside it and must still reach the recorder.
TEST_F(HeadlessDriverTest, DragPressesMovesOverItsFramesAndReleases) {
    const int before = Time::frameCount();
    ASSERT_EQ(Run("drag 800 950 800 1400 5\n").at(0)["ok"], true);
    EXPECT_EQ(Time::frameCount() - before, 7) << "press, five moves, release";
    EXPECT_EQ(drag->begin, Vec2(800, 950));
    EXPECT_EQ(drag->end, Vec2(800, 1400));
    // The bound is one below the five moves, so the test also holds if the move that starts the
    // drag brings no OnDrag of its own.
    EXPECT_GE(drag->moves, 4);
}

// Six commands get five answers, since the run stops at quit. The second pause is answered but
// raises no event, as the app is already paused, so the list holds one true and one false.
TEST_F(HeadlessDriverTest, BackKeyPauseResumeAndQuit) {
    const auto answers = Run("key back\npause\npause\nresume\nquit\nframes 1\n");
    EXPECT_EQ(answers.size(), 5u) << "nothing is read after quit";
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(quits, 1);
    app.Quit();
    EXPECT_EQ(quits, 1) << "raised once";
}

// The date and time may be joined by a T or a space; the answer uses the T form either way.
// Nothing runs after the last clock command of the first script, so the clock still reads exactly
// what was set.
TEST_F(HeadlessDriverTest, ClockSetsTheLocalWallClockWhichThenRunsWithTheFrames) {
    const auto answers = Run("clock 2026-12-25T23:59:30\nwait 45\nclock 2026-01-01 08:00:00\n");
    EXPECT_EQ(answers.at(0), json({{"ok", true}, {"clock", "2026-12-25T23:59:30"}}));
    EXPECT_EQ(answers.at(2)["clock"], "2026-01-01T08:00:00") << "set back, as a player may";
    EXPECT_EQ(Clock::Current().LocalNow().ToIso(), "2026-01-01T08:00:00");
    // A second script is needed because the first one ends by setting the clock back. Here 45 s
    // from 23:59:30 cross midnight, so the date must advance along with the time.
    Run("clock 2026-12-25T23:59:30\nwait 45\n");
    EXPECT_EQ(Clock::Current().LocalNow().ToIso(), "2026-12-26T00:00:15");
}

// The script has no quit command, so the single event comes from running out of input.
TEST_F(HeadlessDriverTest, EndOfInputQuits) {
    Run("frames 1\n");
    EXPECT_EQ(quits, 1);
}

// Covers the three ways a command can answer. A returned object without "ok" gets true added, a
// thrown CommandError becomes a false answer with its text, and an object that already has "ok"
// keeps its own. The arguments come without the command's name, and a multibyte character stays
// whole.
TEST_F(HeadlessDriverTest, TheGameAddsCommands) {
    app.Driver().AddCommand("echo", [](const std::vector<std::string>& args) { return json{{"args", args}}; });
    // The return type is spelled out because the body only throws; without it the lambda would
    // return void.
    app.Driver().AddCommand("refuse", [](const std::vector<std::string>&) -> json {
        throw HeadlessDriver::CommandError("no such card");
    });
    app.Driver().AddCommand("declare", [](const std::vector<std::string>&) {
        return json{{"ok", false}, {"error", "said so"}};
    });
    const auto answers = Run("echo 10 ♥\nrefuse\ndeclare\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], json({{"ok", true}, {"args", {"10", "♥"}}}));
    EXPECT_EQ(answers[1], json({{"ok", false}, {"error", "no such card"}}));
    EXPECT_EQ(answers[2], json({{"ok", false}, {"error", "said so"}}));
}

TEST_F(HeadlessDriverTest, ScreenshotWritesOnlyIntoAFolderThatExists) {
    const auto answers = Run("screenshot " + (folder / "missing" / "frame.png").string() + "\n");
    EXPECT_EQ(answers.at(0)["ok"], false);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing")) << "no folder is created";
}

TEST_F(HeadlessDriverTest, ScreenshotDrawsTheFrameAtTheDesignResolution) {
    const auto file = folder / "frame.png";
    const auto answers = Run("screenshot " + file.string() + "\n");
    ASSERT_EQ(answers.at(0)["ok"], true) << answers.at(0).dump();
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    // The file's own pixel format is not assumed. RGBA32 puts the bytes in the order red, green,
    // blue, alpha on every platform, so the offsets 0 and 1 below are red and green.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    EXPECT_EQ(rgba->w, 1152);
    EXPECT_EQ(rgba->h, 2048);
    // The red button centred at (300, 300) from the bottom left.
    const auto* pixel = static_cast<const Uint8*>(rgba->pixels) + (2048 - 300) * rgba->pitch + 300 * 4;
    EXPECT_GT(pixel[0], 200);
    EXPECT_LT(pixel[1], 50);
    SDL_FreeSurface(rgba);
}

TEST_F(HeadlessDriverTest, ResizeMakesTheScreenAndItsScreenshotsThatSize) {
    // The screen size is the process's, not the test's: it is put back however the test ends.
    struct DesignSizeAgain {
        Application& app;
        // ASSERT returns from the test on failure, so a call at the end of the body could be
        // skipped; a local's destructor is not. It also runs while the fixture's app still exists.
        ~DesignSizeAgain() { app.FitScreen(Canvas::kDesignResolution); }
    } restore{app};
    const auto file = folder / "wide.png";
    const auto answers = Run("resize 1280 720\nscreenshot " + file.string() + "\n");
    ASSERT_EQ(answers.at(1)["ok"], true) << answers.at(1).dump();
    // The screen takes the size as given instead of keeping the design resolution's proportions,
    // and the picture below must have the same pixels.
    EXPECT_EQ(app.ScreenSize(), Vec2(1280, 720));
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace engine::test
