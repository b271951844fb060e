#pragma once
// What must hold for any input of the saved-data reader: it returns (an error or a graph), and
// a graph it accepts can be written, read again, and written to the same bytes. The fuzz
// target and the regression test both check it.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Empty when the property holds, else what broke.
std::string NrbfRoundTripProblem(std::span<const uint8_t> input);

}  // namespace engine
