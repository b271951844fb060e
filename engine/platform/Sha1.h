#pragma once
#include <string>
#include <string_view>

namespace engine {

class Sha1 {
public:
    // The SHA-1 digest (FIPS 180-4) of the text's UTF-8 bytes as 40 lower-case hexadecimal
    // digits; empty, with a logged error, if the crypto library fails.
    static std::string HexDigest(std::string_view utf8);
};

}  // namespace engine
