#pragma once
// Reading an ICMP echo reply from the bytes a socket received: bytes from the network, so any length and
// any content must be taken without reading past them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// The echoed data when `bytes` hold the echo reply to our request, nullopt otherwise. A raw socket sees every
// ICMP packet of the host, IP header in front, so only a reply with our identifier and sequence counts. A
// datagram socket receives only replies to its own requests without the IP header, and the kernel replaces
// the identifier, so only the sequence is compared.
std::optional<std::string> parseEchoReply(const char* bytes, std::size_t size, bool raw,
                                          std::uint16_t identifier, std::uint16_t sequence);

} // namespace corvane
