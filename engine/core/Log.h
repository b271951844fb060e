#pragma once
// The developer's log. Lines go to standard error unless switched off (shipped builds) or
// captured (tests).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line);
    static void Error(std::string_view line);

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Replaces the output; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
