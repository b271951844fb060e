/*
 * Construction puts in a sink that keeps each line with its level, and destruction gives the
 * former sink back, so nested captures must end in reverse order.
 */
#pragma once
// Collects the log lines written while it lives, in place of the normal output.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    struct Line {
        engine::Log::Level level;
        std::string text;
    };

    LogCapture()
        : _previous(engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
              lines.push_back({level, std::string(text)});
          })) {}
    ~LogCapture() { engine::Log::SetSink(std::move(_previous)); }
    // The sink captures this object's address, and a copy would restore the old sink a second
    // time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : lines) texts.push_back(line.text);
        return texts;
    }

    // Declared before _previous, whose initialiser installs the sink that writes here.
    std::vector<Line> lines;

private:
    engine::Log::Sink _previous;
};
