/*
 * Hashes the bytes in one libcrypto call, then spells out each digest byte with its high four bits
 * first, so 0x3F becomes "3f" and 20 bytes become 40 digits.
 */
#include "engine/platform/Sha1.h"

#include <openssl/evp.h>  // EVP_Digest, EVP_sha1

#include "engine/core/Log.h"

namespace engine {

std::string Sha1::HexDigest(std::string_view utf8) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(utf8.data(), utf8.size(), digest, &length, EVP_sha1(), nullptr)) {
        Log::Error("SHA-1 failed in libcrypto");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    return text;
}

}  // namespace engine
