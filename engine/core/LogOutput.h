#pragma once
// Where a log line goes on this platform: standard error on the desktop, the system log
// (logcat) on Android, where standard error goes nowhere.
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

void WriteLogLine(Log::Level level, std::string_view line);

}  // namespace engine
