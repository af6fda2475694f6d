#include "common/sha256.h"

#include "common/bounded_read.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <bcrypt.h>
#else
#include <openssl/evp.h>
#endif

namespace corvane {

namespace {

constexpr unsigned int kDigestBytes = 32;

// The system's digest rather than one of our own: libcrypto is checked against the standard's test vectors on
// every Debian release and is already on every machine that has curl; Windows has its own (CNG).
#ifdef _WIN32
void sha256(std::string_view bytes, unsigned char (&digest)[kDigestBytes]) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) < 0)
        throw std::runtime_error("SHA-256 is not available");
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool ok = BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) >= 0;
    // In pieces of at most 1 GiB: the call takes a 32-bit length.
    for (std::string_view rest = bytes; ok && !rest.empty();) {
        const std::string_view piece = rest.substr(0, 1u << 30);
        auto* data = reinterpret_cast<PUCHAR>(const_cast<char*>(piece.data()));
        ok = BCryptHashData(hash, data, static_cast<ULONG>(piece.size()), 0) >= 0;
        rest.remove_prefix(piece.size());
    }
    ok = ok && BCryptFinishHash(hash, digest, kDigestBytes, 0) >= 0;
    if (hash) BCryptDestroyHash(hash);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    if (!ok) throw std::runtime_error("SHA-256 is not available");
}
#else
void sha256(std::string_view bytes, unsigned char (&digest)[kDigestBytes]) {
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1 ||
        length != kDigestBytes)
        throw std::runtime_error("SHA-256 is not available");
}
#endif

} // namespace

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[kDigestBytes];
    sha256(bytes, digest);
    const unsigned int length = kDigestBytes;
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
