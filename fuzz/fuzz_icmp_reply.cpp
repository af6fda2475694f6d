// Any bytes as a packet an ICMP socket received from the network, raw or datagram: the echoed data or
// nothing, never a read past the bytes.
#include "update/icmp_echo_reply.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool raw = data[0] & 1;
    const auto packet = reinterpret_cast<const char*>(data + 1);
    const auto reply = corvane::parseEchoReply(packet, size - 1, raw, 0x1234, 0);
    if (reply && reply->size() + 8 > size - 1) std::abort(); // more data than the packet after its header
    return 0;
}
