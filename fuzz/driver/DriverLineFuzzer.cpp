// libFuzzer entry point for the headless driver's line reader; scripts/fuzz.sh builds and runs it.
#include <cstdio>
#include <cstdlib>

#include "fuzz/driver/DriverLineCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = engine::DriverLineProblem(std::span(data, size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
