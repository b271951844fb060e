// libFuzzer entry point for the saved-data reader; scripts/fuzz-nrbf.sh builds and runs it.
#include <cstdio>
#include <cstdlib>

#include "fuzz/nrbf/NrbfRoundTripCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = engine::NrbfRoundTripProblem(std::span(data, size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
