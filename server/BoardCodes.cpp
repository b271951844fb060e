/*
 * Draws each character of a code independently and evenly from a fixed alphabet, so a code says
 * nothing about its board.
 */
#include "server/BoardCodes.h"

#include <random>
#include <string_view>

namespace leaderboards {

namespace {

std::string RandomText(std::string_view alphabet, int length) {
    std::random_device random;  // the kernel's source, not a seeded generator
    // Both bounds are inclusive, hence the minus one; the alphabet must not be empty.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[pick(random)];
    return text;
}

}  // namespace

std::string NewPrivateCode() {
    return RandomText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 44);
}

std::string NewPublicCode() { return RandomText("0123456789abcdef", 24); }

}  // namespace leaderboards
