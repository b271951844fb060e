#pragma once
// What must hold of the deal text reader for any input: it refuses or reads without
// throwing, a deck it reads is written back to text that reads as the same deck, and a deck
// is complete exactly when no fault is named.
#include <cstdint>
#include <span>
#include <string>

// Empty when every rule holds, else what broke.
std::string DealTextProblem(std::span<const uint8_t> bytes);
