/*
 * Reads an ICMP echo reply from received bytes. For a raw socket it first skips the IP header,
 * whose length comes from that header's own length field. It then accepts only an echo reply (type
 * 0) whose sequence matches, and on a raw socket whose identifier matches as well. It returns the
 * bytes after the 8-byte ICMP header.
 */
#include "update/icmp_echo_reply.h"

namespace corvane {

namespace {

constexpr std::uint8_t kEchoReply = 0;
constexpr std::size_t kIcmpHeaderSize = 8;
constexpr std::size_t kShortestIpHeader = 20;

} // namespace

std::optional<std::string> parseEchoReply(const char* bytes, std::size_t size, bool raw,
                                          std::uint16_t identifier, std::uint16_t sequence) {
    if (raw) {
        if (size < kShortestIpHeader) return std::nullopt;
        // The low nibble is the IP header length in 32-bit words: 0x45 gives 5 * 4 = 20 bytes. A
        // nibble below 5, or a length longer than what arrived, rejects the packet before the
        // pointer moves.
        const std::size_t ipHeader = static_cast<std::size_t>(bytes[0] & 0x0F) * 4;
        if (ipHeader < kShortestIpHeader || size < ipHeader) return std::nullopt;
        bytes += ipHeader;
        size -= ipHeader;
    }
    if (size < kIcmpHeaderSize || static_cast<std::uint8_t>(bytes[0]) != kEchoReply) return std::nullopt;
    const auto word = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) << 8 |
                                          static_cast<std::uint8_t>(bytes[at + 1]));
    };
    // Both words are read big-endian, as the request wrote them: bytes 0x00 0x07 give 7.
    if (word(6) != sequence || (raw && word(4) != identifier)) return std::nullopt;
    return std::string(bytes + kIcmpHeaderSize, size - kIcmpHeaderSize);
}

} // namespace corvane
