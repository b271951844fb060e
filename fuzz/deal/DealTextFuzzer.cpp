// libFuzzer entry point for the deal text reader; scripts/fuzz.sh builds and runs it.
#include <cstdio>
#include <cstdlib>

#include "fuzz/deal/DealTextCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = DealTextProblem(std::span(data, size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
