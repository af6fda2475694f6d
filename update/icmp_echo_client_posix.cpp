// IcmpEchoClient on Linux and other POSIX systems: a datagram ICMP socket where the system allows
// unprivileged echo (net.ipv4.ping_group_range), a raw socket otherwise (root or CAP_NET_RAW).
#ifndef _WIN32
#include "update/icmp_echo_client.h"
#include "update/icmp_echo_reply.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane {

namespace {

// ICMP type 8 marks an echo request. The code byte stays 0 because the header starts zero-filled.
constexpr std::uint8_t kEchoRequest = 8;
constexpr size_t kIcmpHeaderSize = 8;
// The request never exceeds this size: echoRequest keeps at most 1024 - 8 = 1016 payload bytes.
// The receive buffer adds 128 bytes for the IP header that a raw socket puts in front.
constexpr size_t kMaxPacket = 1024; // the echo client's packet size

// Owns one descriptor and closes it when echo returns by any path. Copying is deleted so the
// descriptor is closed only once. A held -1 means there is nothing to close.
class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// The ones' complement sum of big-endian 16-bit words; an odd last byte is padded with a zero low
// byte. Example: a header that is all zero except type 8 sums to 0x0800, which gives 0xF7FF.
std::uint16_t internetChecksum(const std::string& bytes) {
    auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<std::uint8_t>(bytes[i])}; };
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        sum += byte(i) << 8 | byte(i + 1);
    if (bytes.size() % 2) sum += byte(bytes.size() - 1) << 8;
    // One fold can carry again, so the loop repeats. For example, 0x1FFFF becomes 0xFFFF + 1 =
    // 0x10000, then 0x0000 + 1 = 0x0001.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

// Fields at their ICMP offsets: identifier in bytes 4-5 and sequence in bytes 6-7, both
// big-endian. The checksum is computed last, over the whole packet while bytes 2-3 are still zero,
// and then written into them.
std::string echoRequest(std::uint16_t identifier, std::uint16_t sequence, const std::string& payload) {
    std::string packet(kIcmpHeaderSize, '\0');
    packet[0] = static_cast<char>(kEchoRequest);
    packet[4] = static_cast<char>(identifier >> 8);
    packet[5] = static_cast<char>(identifier & 0xFF);
    packet[6] = static_cast<char>(sequence >> 8);
    packet[7] = static_cast<char>(sequence & 0xFF);
    packet += payload.substr(0, kMaxPacket - kIcmpHeaderSize);
    const std::uint16_t checksum = internetChecksum(packet);
    packet[2] = static_cast<char>(checksum >> 8);
    packet[3] = static_cast<char>(checksum & 0xFF);
    return packet;
}

std::string programPath() {
    std::error_code ignored;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // The path only fills the setcap hint. When the link cannot be read, placeholder text is shown
    // instead.
    return path.empty() ? std::string("<the configurator>") : path.string();
}

std::string notPermittedDetail() {
    return "This program may not send ICMP echo requests (ping), so it cannot test whether the device "
           "answers.\n"
           "To allow it, either let your group use unprivileged ping sockets:\n"
           "    sudo sysctl -w net.ipv4.ping_group_range=\"0 2147483647\"\n"
           "or give the program the capability to open raw sockets:\n"
           "    sudo setcap cap_net_raw+ep " +
           programPath();
}

// Opens a datagram ICMP socket, or a raw one when datagram ICMP is not allowed. -1 with errno set on failure.
int openIcmpSocket(bool& raw) {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    // raw is set before the second attempt, and it tells parseEchoReply whether replies arrive
    // with an IP header in front.
    raw = fd < 0;
    if (fd < 0) fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    return fd;
}

} // namespace

EchoClient::Result IcmpEchoClient::echo(const std::string& address, const std::string& payload,
                                        std::chrono::milliseconds timeout) {
    const auto bytes = parseEchoAddress(address);
    if (!bytes) return {Outcome::BadAddress, {}, "\"" + address + "\" is not an IPv4 address"};

    bool raw = false;
    Socket socket(openIcmpSocket(raw));
    if (socket.fd() < 0) {
        // errno still belongs to the failed socket() call, because the Socket constructor only
        // stores the descriptor.
        if (errno == EACCES || errno == EPERM) return {Outcome::NotPermitted, {}, notPermittedDetail()};
        return {Outcome::NoReply, {}, std::string("cannot open an ICMP socket: ") + std::strerror(errno)};
    }

    sockaddr_in target{};
    target.sin_family = AF_INET;
    std::memcpy(&target.sin_addr, bytes->data(), 4);
    // A random identifier lets a raw socket, which sees every ICMP packet of the host, tell its
    // own reply from other programs' pings. The sequence stays 0 because each call sends one
    // request.
    const auto identifier = static_cast<std::uint16_t>(std::random_device{}());
    const std::uint16_t sequence = 0;
    const std::string request = echoRequest(identifier, sequence, payload);
    if (::sendto(socket.fd(), request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&target),
                 sizeof target) < 0) {
        if (errno == EACCES || errno == EPERM) return {Outcome::NotPermitted, {}, notPermittedDetail()};
        return {Outcome::NoReply, {}, std::string("cannot send the echo request: ") + std::strerror(errno)};
    }

    // The deadline is fixed once. Each poll waits only for the time left, so interruptions and
    // foreign packets never extend the total wait beyond the time-out.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[kMaxPacket + 128];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {Outcome::NoReply, {}, "no reply within " + std::to_string(timeout.count()) + " ms"};
        pollfd wait{socket.fd(), POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0)
            return {Outcome::NoReply, {}, std::string("cannot wait for the reply: ") + std::strerror(errno)};
        // Nothing arrived in time. The loop head finds no time left and reports it.
        if (ready == 0) continue; // time-out: the loop head reports it
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t received =
            ::recvfrom(socket.fd(), buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        // Failed receives and packets from other hosts are skipped, and waiting goes on until the
        // deadline.
        if (received < 0 || from.sin_addr.s_addr != target.sin_addr.s_addr) continue;
        // Replies to other requests give nullopt, and the loop keeps waiting for this one.
        auto data = parseEchoReply(buffer, static_cast<size_t>(received), raw, identifier, sequence);
        if (data) return {Outcome::Reply, std::move(*data), {}};
    }
}

} // namespace corvane
#endif
