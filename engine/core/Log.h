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
    // What the player must learn even when the developer's log is off (progress that could
    // not be saved): written to standard error in every build; a sink hears it as an error.
    static void Failure(std::string_view line);

    // Switches the standard-error output (off in shipped builds).
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Replaces the output; an empty sink restores standard error. Returns the previous sink.
    // A sink hears every line whether or not the output is enabled: tests read what was said.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
