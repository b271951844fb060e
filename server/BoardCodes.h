#pragma once
// New codes for a board, from the system's random source: the private one 44 characters of
// letters, digits, '-' and '_', the public one 24 hexadecimal digits.
#include <string>

namespace leaderboards {

std::string NewPrivateCode();
std::string NewPublicCode();

}  // namespace leaderboards
