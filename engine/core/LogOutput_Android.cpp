/*
 * Writes lines to logcat, at error or info priority.
 */
#if defined(__ANDROID__)
#include <android/log.h>  // __android_log_write: logcat

#include <string>

#include "engine/core/LogOutput.h"

namespace engine {

void WriteLogLine(Log::Level level, std::string_view line) {
    const int priority = level == Log::Level::Error ? ANDROID_LOG_ERROR : ANDROID_LOG_INFO;
    // The copy adds the terminating null a view may lack.
    __android_log_write(priority, "FreeCell", std::string(line).c_str());
}

}  // namespace engine
#endif
