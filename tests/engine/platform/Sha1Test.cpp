/*
 * Compares Sha1::HexDigest, which returns 40 lower-case hex digits, with known digests of empty,
 * short, longer and non-ASCII text.
 */
#include <gtest/gtest.h>

#include "engine/platform/Sha1.h"

namespace engine::platform_test {
namespace {

TEST(Sha1, HexDigestOfKnownTexts) {
    // The third text is 56 bytes long: with the padding byte and the 8-byte length it needs 65, so
    // it spills into a second 64-byte block.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"Zoë 🂡", "5a657997388d50a9c9a96e60ffb5dc08b438b384"},
    };
    for (auto [text, digest] : cases) EXPECT_EQ(Sha1::HexDigest(text), digest) << text;
}

}  // namespace
}  // namespace engine::platform_test
