#pragma once
// Collects the log's lines while it lives.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::platform_test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
    Log::Sink previous_;
};

}  // namespace engine::platform_test
