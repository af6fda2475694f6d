#include "common/sha256.h"

#include "common/bounded_read.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace corvane {

// libcrypto's digest rather than one of our own: it is checked against the standard's test vectors on every
// Debian release and is already on every machine that has curl.
std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length != 32)
        throw std::runtime_error("SHA-256 is not available");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

FileDigest digestFile(const std::filesystem::path& path, std::size_t limit) {
    const std::string bytes = readWholeFile(path, limit);
    return {bytes.size(), sha256Hex(bytes)};
}

bool isSha256Hex(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace corvane
