#pragma once
// Plays the game from text commands, one a line, each answered with one line of JSON
// ({"ok":true,…} or {"ok":false,"error":"…"}); an error never stops the run. Built in:
//   frames N · wait S              advance N frames / S seconds of unscaled time (1/60 s frames)
//   tap X Y · drag X1 Y1 X2 Y2 [F] pointer input at design coordinates (1152 × 2048, origin
//                                  bottom left); a drag moves over F frames (10)
//   doubletap X Y                  two quick taps at one point (a double click)
//   rightpress X Y · rightrelease  the right mouse button held down at a point, and let go
//   resize W H                     the screen made W × H pixels (a resized window, a turned phone)
//   tapnode PATH                   a tap on the centre of the node at PATH (names joined by '/'
//                                  from the active screen's root)
//   key back · pause · resume      the back key; the app sent to the background and back
//   clock YYYY-MM-DDTHH:MM:SS      sets the local wall clock the game reads; it then runs
//                                  with the frames
//   screenshot FILE.png · quit
// The game adds its own commands. Blank lines and lines starting with '#' do nothing and are
// answered {"ok":true}: every line read gets exactly one answer.
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class Application;
class Node;

class HeadlessDriver {
public:
    using Command = std::function<nlohmann::json(const std::vector<std::string>& args)>;
    // What a command throws to answer with an error.
    struct CommandError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    static constexpr int kDefaultDragFrames = 10;
    // One hour at 60 frames a second: more in one command is a script's mistake, not a wait.
    static constexpr int kMaxFrames = 60 * 60 * 60;
    static constexpr int kMaxScreenSide = 8192;

    explicit HeadlessDriver(Application& app);

    // Replaces a command of the same name. Its answer gets "ok": true unless it says otherwise.
    void AddCommand(std::string name, Command command);

    // Reads until `quit` or the end of input, then quits the app (which raises onQuit).
    void Run(std::istream& in, std::ostream& out);
    // The answer to one line.
    nlohmann::json Execute(const std::string& line);

    // A line's command and its arguments (words split at blanks); nothing for a blank or
    // comment line.
    struct Line {
        std::string command;
        std::vector<std::string> args;
    };
    static std::optional<Line> Parse(const std::string& line);

    // ---- the steps commands are made of (for the game's commands too) ----
    void Frames(int count);
    void TapAt(Vec2 screen);
    void DoubleTapAt(Vec2 screen);
    void SecondaryPressAt(Vec2 screen);
    void SecondaryReleaseAt(Vec2 screen);
    void DragBetween(Vec2 fromScreen, Vec2 toScreen, int frames = kDefaultDragFrames);
    // The active node at PATH in the active screen (then the persistent one); throws CommandError.
    Node* FindNode(const std::string& path) const;
    // The centre of a node's rectangle in screen pixels.
    static Vec2 CenterOf(const Node& node);
    // These throw CommandError for text they refuse.
    static double Number(const std::string& text);  // finite, within the range of a float
    static int Count(const std::string& text);      // a whole number >= 0
    static int FrameCount(const std::string& text);       // a Count of at most kMaxFrames
    static int FramesOfSeconds(const std::string& text);  // seconds >= 0 as frames, at most kMaxFrames
    // The arguments from `first` on joined by single spaces (names with spaces in them).
    static std::string Joined(const std::vector<std::string>& args, std::size_t first = 0);

private:
    void AddBuiltIns();
    Vec2 DesignPoint(const std::string& x, const std::string& y) const;
    static std::string FrameLimitError(const std::string& asked);
    Application& _app;
    std::map<std::string, Command, std::less<>> _commands;
    bool _quit = false;
};

}  // namespace engine
