/*
 * Turns lines of text into steps of the running app and answers in JSON. Run takes a line at a
 * time to Execute, which looks its first word up among the registered handlers and calls the one
 * it finds. The handlers that play the game share a few steps: queue input on the event system,
 * then run frames so the game meets it. A handler refuses a line by throwing, and Execute makes
 * that an error answer. The quit command and the engine's own quit request both set one flag,
 * which Run tests between lines.
 */
#include "engine/app/HeadlessDriver.h"

#include <filesystem>
#include <istream>
#include <ostream>

#include "engine/app/Application.h"
#include "engine/app/StopSignal.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/DateTime.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Throwing leaves the handler before it reads arguments that are not there; the script sees, for
// example, "usage: frames N".
void Expect(bool ok, const char* usage) {
    if (!ok) throw HeadlessDriver::CommandError(std::string("usage: ") + usage);
}

json Ok() { return {{"ok", true}}; }

}  // namespace

// Nothing here uses the app yet, it is only stored. The built-in handlers capture this driver, so
// it must stay at its address for as long as they can be called.
HeadlessDriver::HeadlessDriver(Application& app) : _app(app) { AddBuiltIns(); }

void HeadlessDriver::AddCommand(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }

void HeadlessDriver::Run(std::istream& in, std::ostream& out) {
    // Cleared so that an earlier quit does not end a new run before its first line.
    _quit = false;
    // The game's own quit ends the run as the command does.
    const auto quitAsked = _app.GetEngine().quitAsked.Subscribe([this] { _quit = true; });
    // The flags are tested before the read: the line that asked to quit still gets its answer, but
    // no further line is taken from the input. The flush in std::endl matters to a client on a
    // pipe, which would otherwise wait for an answer held in the buffer.
    for (std::string line; !_quit && !StopSignal::Requested() && std::getline(in, line);)
        // Labels may hold text that is not valid UTF-8; it must not end the run.
        out << Execute(line).dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    // The subscription captures this driver and serves this run only; left in place, a second Run
    // would add another.
    _app.GetEngine().quitAsked.Unsubscribe(quitAsked);
    _app.Quit();
}

// Whatever a handler throws ends up as an answer here, so the loop in Run goes on. What the
// handler did before it threw, such as frames already run, is not undone.
json HeadlessDriver::Execute(const std::string& line) {
    // A client waits for one answer per line, so even a line with nothing to do gets one.
    const std::optional<Line> parsed = Parse(line);
    if (!parsed) return Ok();
    const std::string& name = parsed->command;
    auto it = _commands.find(name);
    if (it == _commands.end()) return json{{"ok", false}, {"error", "unknown command '" + name + "'"}};
    try {
        json answer = it->second(parsed->args);
        // A handler may return a bare value: 7 is answered as {"ok":true,"result":7}.
        if (!answer.is_object()) answer = json{{"result", std::move(answer)}};
        // An "ok" set by the handler is kept, so it can report a failure with fields of its own
        // instead of throwing.
        if (!answer.contains("ok")) answer["ok"] = true;
        return answer;
    } catch (const std::exception& e) {
        return json{{"ok", false}, {"error", e.what()}};
    } catch (...) {
        return json{{"ok", false}, {"error", "'" + name + "' failed"}};
    }
}

// A count of 60 is one second of game time; zero or less runs nothing.
void HeadlessDriver::Frames(int count) {
    // A stop signal cuts a long wait short; the run then quits and saves.
    for (int i = 0; i < count && !StopSignal::Requested(); ++i) _app.StepFrame(Application::kHeadlessFrameSeconds);
}

// A frame follows each event, so the press and the release fall in different frames.
void HeadlessDriver::TapAt(Vec2 screen) {
    _app.Events().QueuePointerDown(screen);
    Frames(1);
    _app.Events().QueuePointerUp(screen);
    Frames(1);
}

// Four frames in all; the second press comes two frames, about 0.03 s of game time, after the
// first.
void HeadlessDriver::DoubleTapAt(Vec2 screen) {
    TapAt(screen);
    TapAt(screen);
}

// Queues no release: the button stays down through later commands until SecondaryReleaseAt.
void HeadlessDriver::SecondaryPressAt(Vec2 screen) {
    _app.Events().QueueSecondaryDown(screen);
    Frames(1);
}

void HeadlessDriver::SecondaryReleaseAt(Vec2 screen) {
    _app.Events().QueueSecondaryUp(screen);
    Frames(1);
}

// Runs two frames more than asked, one after the press and one after the release.
void HeadlessDriver::DragBetween(Vec2 fromScreen, Vec2 toScreen, int frames) {
    // With 0 the loop below would queue no move at all, and the release would come without the
    // pointer having travelled.
    frames = std::max(frames, 1);
    _app.Events().QueuePointerDown(fromScreen);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 skips the start, where the press already was, and ends exactly on the
        // target: from x = 0 to 100 in 4 frames the moves are at 25, 50, 75 and 100.
        _app.Events().QueuePointerMove(Lerp(fromScreen, toScreen, static_cast<float>(i) / static_cast<float>(frames)));
        Frames(1);
    }
    _app.Events().QueuePointerUp(toScreen);
    Frames(1);
}

Node* HeadlessDriver::FindNode(const std::string& path) const {
    SceneManager& scenes = _app.GetEngine().Scenes();
    Node* found = nullptr;
    // The first scene that has the path decides. If its node is inactive the call throws, and
    // later scenes are not tried.
    for (Scene* scene : scenes.LoadedScenes())
        if ((found = scene->Root()->Find(path))) break;
    if (!found) throw CommandError("no node at '" + path + "'");
    if (!found->ActiveInHierarchy()) throw CommandError("the node at '" + path + "' is not active");
    return found;
}

Vec2 HeadlessDriver::CenterOf(const Node& node) { return node.TransformPoint(node.LocalRect().Center()); }

// Number has refused what a float cannot hold, so narrowing its result is well defined.
Vec2 HeadlessDriver::DesignPoint(const std::string& x, const std::string& y) const {
    return _app.DesignToScreen({static_cast<float>(Number(x)), static_cast<float>(Number(y))});
}

// Each handler checks and converts its arguments before it queues input or changes the app, so a
// malformed line leaves the game as it was.
void HeadlessDriver::AddBuiltIns() {
    AddCommand("frames", [this](const auto& args) {
        Expect(args.size() == 1, "frames N");
        Frames(FrameCount(args[0]));
        return Ok();
    });
    AddCommand("wait", [this](const auto& args) {
        Expect(args.size() == 1, "wait SECONDS");
        // Waiting means running frames: "wait 2" is 120 of them.
        Frames(FramesOfSeconds(args[0]));
        return Ok();
    });
    AddCommand("tap", [this](const auto& args) {
        Expect(args.size() == 2, "tap X Y");
        TapAt(DesignPoint(args[0], args[1]));
        return Ok();
    });
    AddCommand("doubletap", [this](const auto& args) {
        Expect(args.size() == 2, "doubletap X Y");
        DoubleTapAt(DesignPoint(args[0], args[1]));
        return Ok();
    });
    // The right mouse button held down at a point, and let go.
    AddCommand("rightpress", [this](const auto& args) {
        Expect(args.size() == 2, "rightpress X Y");
        SecondaryPressAt(DesignPoint(args[0], args[1]));
        return Ok();
    });
    AddCommand("rightrelease", [this](const auto& args) {
        Expect(args.empty(), "rightrelease");
        // The event needs a point but the command takes none, so the middle of the screen is
        // given.
        SecondaryReleaseAt(_app.ScreenSize() / 2);
        return Ok();
    });
    // The window made W × H pixels, as a player resizing it or a phone turning does.
    AddCommand("resize", [this](const auto& args) {
        Expect(args.size() == 2, "resize WIDTH HEIGHT");
        const int w = Count(args[0]), h = Count(args[1]);
        // Count already refuses negative numbers, so the lower bound is there for 0.
        if (w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide)
            throw CommandError("a screen side is 1 to " + std::to_string(kMaxScreenSide) + " pixels");
        _app.FitScreen({static_cast<float>(w), static_cast<float>(h)});
        Frames(1);
        return json{{"ok", true}, {"width", w}, {"height", h}};
    });
    AddCommand("drag", [this](const auto& args) {
        Expect(args.size() == 4 || args.size() == 5, "drag X1 Y1 X2 Y2 [FRAMES]");
        const int frames = args.size() == 5 ? FrameCount(args[4]) : kDefaultDragFrames;
        // FrameCount lets 0 through and DragBetween would quietly make it 1, so the script is told
        // instead.
        if (frames < 1) throw CommandError("a drag needs at least 1 frame");
        DragBetween(DesignPoint(args[0], args[1]), DesignPoint(args[2], args[3]), frames);
        return Ok();
    });
    AddCommand("tapnode", [this](const auto& args) {
        Expect(!args.empty(), "tapnode PATH");
        // FindNode throws rather than return null, so its result can be used at once.
        const Vec2 centre = CenterOf(*FindNode(Joined(args)));
        // What the tap lands on: the node itself, or whatever covers it.
        Node* hit = _app.Events().HitTest(centre);
        json answer = Ok();
        // The path is read before the tap, because the tap's frames may change the screen or
        // remove the node.
        answer["hit"] = hit ? json(hit->Path()) : json(nullptr);
        TapAt(centre);
        return answer;
    });
    // The back key, a shortcut key as the window gives it (a letter or a digit, with "ctrl+"
    // or "ctrl+shift+" before it for the control key), or a key that walks through a window's buttons.
    AddCommand("key", [this](const auto& args) {
        static const std::map<std::string, NavigationKey, std::less<>> navigation = {
            {"tab", NavigationKey::Next},       {"shift+tab", NavigationKey::Previous},
            {"down", NavigationKey::Next},      {"right", NavigationKey::Next},
            {"up", NavigationKey::Previous},    {"left", NavigationKey::Previous},
            {"return", NavigationKey::Activate}, {"space", NavigationKey::Activate}};
        constexpr const char* usage = "key back | key [ctrl+[shift+]]KEY (a letter or a digit) | key tab|shift+tab|up|down|left|right|return|space";
        Expect(args.size() == 1, usage);
        const std::string& name = args[0];
        // The longer prefix is tested first. "ctrl+shift+z" also starts with "ctrl+", and cutting
        // only that would leave "shift+z", which is no single key.
        const std::string key = name.rfind("ctrl+shift+", 0) == 0 ? name.substr(11)
                                : name.rfind("ctrl+", 0) == 0       ? name.substr(5)
                                                                    : name;
        // Only lower-case letters pass, as the window also names its keys; "ctrl+" alone leaves an
        // empty key and is refused.
        const bool shortcut = key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9'));
        const auto walk = navigation.find(name);
        Expect(name == "back" || shortcut || walk != navigation.end(), usage);
        if (name == "back")
            _app.Events().QueueBack();
        else if (walk != navigation.end()) {
            // As the window gives them: a text field with the focus takes the keys it edits with.
            static const std::map<std::string, EditKey, std::less<>> edits = {
                {"tab", EditKey::NextField}, {"shift+tab", EditKey::PreviousField}, {"left", EditKey::Left},
                {"right", EditKey::Right},   {"return", EditKey::Submit}};
            const auto edit = edits.find(name);
            // The edit key goes in before the navigation, and the flag tells the event system that
            // it did. "key left" queues both; "key down" has no edit key and queues the navigation
            // alone.
            if (edit != edits.end()) _app.Events().QueueEditKey(edit->second);
            _app.Events().QueueNavigation(walk->second, edit != edits.end());
        }
        else
            _app.Events().QueueShortcut(name);
        Frames(1);
        return Ok();
    });
    // Text typed into the control with the text focus (words joined by single spaces).
    AddCommand("type", [this](const auto& args) {
        Expect(!args.empty(), "type TEXT");
        _app.Events().QueueText(Joined(args));
        Frames(1);
        return Ok();
    });
    // Pause and resume run no frame, and repeating one has no effect, since SetPaused raises
    // onPause only on a change.
    AddCommand("pause", [this](const auto& args) {
        Expect(args.empty(), "pause");
        _app.SetPaused(true);
        return Ok();
    });
    AddCommand("resume", [this](const auto& args) {
        Expect(args.empty(), "resume");
        _app.SetPaused(false);
        return Ok();
    });
    AddCommand("clock", [this](const auto& args) {
        // Joined first, so a date and a time given as two words are parsed as one text.
        const auto local = DateTime::ParseIso(Joined(args));
        Expect(local.has_value(), "clock YYYY-MM-DDTHH:MM:SS");
        _app.SetLocalClock(*local);
        return json{{"ok", true}, {"clock", local->ToIso()}};
    });
    AddCommand("screenshot", [this](const auto& args) {
        Expect(!args.empty(), "screenshot FILE.png");
        const std::string file = Joined(args);
        // Writes where it is told, never creates folders (the driver may run as any user).
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        std::error_code error;
        // A bare "shot.png" has no parent folder and skips the check. The error_code overload
        // makes a folder that cannot be examined count as absent instead of throwing a filesystem
        // error.
        if (!folder.empty() && !std::filesystem::is_directory(folder, error))
            throw CommandError("no folder '" + folder.string() + "' for the screenshot");
        if (!_app.SaveScreenshot(file)) throw CommandError("cannot write the screenshot '" + file + "'");
        return json{{"ok", true}, {"file", file}};
    });
    AddCommand("quit", [this](const auto& args) {
        Expect(args.empty(), "quit");
        // Only sets the flag, so this answer is still written; Run then quits the app.
        _quit = true;
        return Ok();
    });
}

}  // namespace engine
