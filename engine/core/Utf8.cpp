/*
 * Converts between UTF-8 bytes and code points. Decode reads a lead byte, gathers its continuation
 * bytes and checks the result, putting U+FFFD for what fails; Encode picks the shortest form by
 * the size of the code point.
 */
#include "engine/core/Utf8.h"

namespace engine::Utf8 {

std::u32string Decode(std::string_view s) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Continuation bytes that the lead byte announces: 0x41 gives 0, 0xC3 gives 1, 0xE2 gives
        // 2, 0xF0 gives 3, and a stray 0x80 gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= s.size() + (extra == 0)) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra
        // bytes.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra && valid; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest code point each length may carry; 0xC0 0x80 decodes to 0, below 0x80, and
        // is rejected as overlong.
        static constexpr char32_t MIN[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || cp < MIN[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += REPLACEMENT;
            // Skips one byte only, so 0xC3 0x41 yields U+FFFD and then "A".
            ++i;
            continue;
        }
        out += cp;
        i += extra + 1;
    }
    return out;
}

std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    for (char32_t cp : codePoints) out += Encode(cp);
    return out;
}

}  // namespace engine::Utf8
