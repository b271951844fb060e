// How the driver reads a line and its arguments; apart from the app so that it can be fuzzed
// on its own (fuzz/driver).
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/app/Application.h"  // the frame length
#include "engine/app/HeadlessDriver.h"

namespace engine {

// Reading with >> skips blanks, so an indented # is a comment as well. Only the first word is
// tested: a # further on is an ordinary argument.
std::optional<HeadlessDriver::Line> HeadlessDriver::Parse(const std::string& line) {
    std::istringstream stream(line);
    Line parsed;
    if (!(stream >> parsed.command) || parsed.command.starts_with('#')) return std::nullopt;
    for (std::string word; stream >> word;) parsed.args.push_back(word);
    return parsed;
}

double HeadlessDriver::Number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and also reads inf and nan. The limit below refuses both, and
    // its negated form matters: comparisons with NaN are false.
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Every number ends up a float (coordinates) or a frame count.
    if (error != std::errc() || ptr != end || !(std::abs(value) <= std::numeric_limits<float>::max()))
        throw CommandError("'" + text + "' is not a number in the range of a float");
    return value;
}

int HeadlessDriver::Count(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Refuses 1.5 and 10x for the text left over, and 9999999999 because it does not fit an int.
    if (error != std::errc() || ptr != end || value < 0)
        throw CommandError("'" + text + "' is not a whole number of 0 or more");
    return value;
}

int HeadlessDriver::FrameCount(const std::string& text) {
    const int frames = Count(text);
    if (frames > kMaxFrames) throw CommandError(FrameLimitError(text));
    return frames;
}

int HeadlessDriver::FramesOfSeconds(const std::string& text) {
    const double seconds = Number(text);
    if (seconds < 0) throw CommandError("cannot wait a negative time");
    // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and gives 1, 0.005 s is 0.3 and gives
    // 0.
    const double frames = std::round(seconds / Application::kHeadlessFrameSeconds);
    // Compared as a double, before the cast, since converting a value too large for an int is
    // undefined.
    if (frames > kMaxFrames) throw CommandError(FrameLimitError(text + " s"));
    return static_cast<int>(frames);
}

std::string HeadlessDriver::FrameLimitError(const std::string& asked) {
    // Reads as 216000 frames (3600 s).
    return "cannot advance " + asked + ": at most " + std::to_string(kMaxFrames) + " frames (" +
           std::to_string(kMaxFrames / 60) + " s) a command";
}

// Gives an empty string when first is past the end. Runs of blanks in the typed line were lost in
// Parse and come back as one space.
std::string HeadlessDriver::Joined(const std::vector<std::string>& args, std::size_t first) {
    std::string joined;
    for (std::size_t i = first; i < args.size(); ++i) joined += (joined.empty() ? "" : " ") + args[i];
    return joined;
}

}  // namespace engine
