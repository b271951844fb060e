/*
 * Installs a sink that keeps only error lines and restores the previous one on destruction, so
 * nested captures must end in reverse order.
 */
#include "tests/engine/platform/LogCapture.h"

namespace engine::platform_test {

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors_.emplace_back(line);
    });
}

LogCapture::~LogCapture() { Log::SetSink(previous_); }

}  // namespace engine::platform_test
