/*
 * Checks the headless driver's line parser and its argument readers against a simpler model of the
 * same rules. The bytes are split on blanks by PlainWords and by the parser, and the two must
 * agree on whether there is a command and on its words. Each argument is then offered to the
 * number readers and the card parser, whatever the command, since a reader may refuse a word but
 * not misread it. The first problem found is returned as text, an empty string when there is none.
 */
#include "fuzz/driver/DriverLineCheck.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/app/HeadlessDriver.h"
#include "game/cards/CardName.h"

namespace engine {
namespace {

// The words of a line as a reader that knows only blanks sees them.
std::vector<std::string> PlainWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // The added blank ends the last word, which would otherwise never be pushed.
    for (char c : line + " ") {
        // The cast matters for bytes above 127: isspace is undefined for negative values other
        // than EOF.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// A reader's value, or nothing when it refused the word as it should (a CommandError).
template <class T>
std::string Read(const std::function<T(const std::string&)>& reader, const std::string& word,
                 const std::function<bool(T)>& inRange, const char* name) {
    try {
        const T value = reader(word);
        if (!inRange(value)) return std::string(name) + " read '" + word + "' as " + std::to_string(value);
    } catch (const HeadlessDriver::CommandError&) {
    } catch (const std::exception& e) {
        return std::string(name) + " threw other than a CommandError for '" + word + "': " + e.what();
    }
    return "";
}

std::string CardProblem(const std::string& text) {
    const auto card = CardName::Parse(text);
    if (!card) return "";
    const auto again = CardName::Parse(card->ToString());
    if (!again || again->value != card->value || again->suit != card->suit)
        return "the card '" + text + "' does not read back from its name " + card->ToString();
    return "";
}

}  // namespace

std::string DriverLineProblem(std::span<const uint8_t> bytes) {
    const std::string line(bytes.begin(), bytes.end());
    const std::vector<std::string> words = PlainWords(line);
    std::optional<HeadlessDriver::Line> parsed;
    try {
        parsed = HeadlessDriver::Parse(line);
    } catch (const std::exception& e) {
        return std::string("Parse threw: ") + e.what();
    }
    const bool skipped = words.empty() || words[0].starts_with('#');
    if (skipped != !parsed) return skipped ? "a blank or comment line was read as a command" : "a command was skipped";
    if (!parsed) return "";
    std::vector<std::string> all{parsed->command};
    all.insert(all.end(), parsed->args.begin(), parsed->args.end());
    if (all != words) return "the words of the line were split differently";

    const float most = std::numeric_limits<float>::max();
    for (const std::string& word : parsed->args) {
        // The braced list runs all five checks before the first result is looked at; the earliest
        // problem in the list is the one reported.
        for (const std::string& problem : {
                 // NaN fails this test too, as an ordered comparison with it is false, and so does
                 // infinity.
                 Read<double>(HeadlessDriver::Number, word, [&](double v) { return std::abs(v) <= most; }, "Number"),
                 Read<int>(HeadlessDriver::Count, word, [](int v) { return v >= 0; }, "Count"),
                 Read<int>(HeadlessDriver::FrameCount, word,
                           [](int v) { return v >= 0 && v <= HeadlessDriver::kMaxFrames; }, "FrameCount"),
                 Read<int>(HeadlessDriver::FramesOfSeconds, word,
                           [](int v) { return v >= 0 && v <= HeadlessDriver::kMaxFrames; }, "FramesOfSeconds"),
                 CardProblem(word),
             })
            if (!problem.empty()) return problem;
    }
    // The arguments are tried once more as one text, for a card name made of several words.
    return CardProblem(HeadlessDriver::Joined(parsed->args));
}

}  // namespace engine
