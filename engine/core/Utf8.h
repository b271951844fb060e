#pragma once
// UTF-8 text as code points and back. Decoding is forgiving: a byte that starts no valid
// sequence becomes U+FFFD, so text from anywhere can be edited without failing.
#include <string>
#include <string_view>

namespace engine::Utf8 {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);

}  // namespace engine::Utf8
