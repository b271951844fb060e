#pragma once
// What must hold of the headless driver's reading of any line: it splits into words without
// throwing, and each argument reader either refuses a word with a CommandError or returns a
// value in its range; card names read back as the same card.
#include <cstdint>
#include <span>
#include <string>

namespace engine {
// Empty when every rule holds, else what broke.
std::string DriverLineProblem(std::span<const uint8_t> bytes);
}  // namespace engine
