/*
 * Writes lines of any level to standard error.
 */
#if !defined(__ANDROID__)
#include <cstdio>

#include "engine/core/LogOutput.h"

namespace engine {

void WriteLogLine(Log::Level, std::string_view line) {
    // The precision stands in for a terminator.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
#endif
