// The real echo client: which address texts it takes, and one echo to this machine.
#include "update/icmp_echo_client.h"
#include "update/icmp_echo_reply.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace corvane {
namespace {

TEST(EchoAddress, TakesFieldsAsTypedAndRefusesTheRest) {
    using Bytes = std::array<std::uint8_t, 4>;
    const struct {
        const char* text;
        std::optional<Bytes> bytes;
    } cases[] = {
        {"192.168.0.10", Bytes{192, 168, 0, 10}},
        {"192.168.0.010", Bytes{192, 168, 0, 10}}, // leading zeros are decimal, never octal
        {" 10. 0 .0.1 ", Bytes{10, 0, 0, 1}},      // blanks typed into the fields
        {"0.0.0.0", Bytes{0, 0, 0, 0}},
        {"255.255.255.255", Bytes{255, 255, 255, 255}},
        {"192.168.0.256", std::nullopt},
        {"192.168.0", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"192.168..1", std::nullopt},
        {"a.b.c.d", std::nullopt},
        {"-1.2.3.4", std::nullopt},
        {"0x1.2.3.4", std::nullopt},
        {"1.2.3.0010", std::nullopt},
        {"", std::nullopt},
        {"...", std::nullopt},
        {"localhost", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseEchoAddress(c.text), c.bytes) << '"' << c.text << '"';
}

TEST(IcmpEchoClient, RefusesAnUnusableAddressWithoutSending) {
    IcmpEchoClient client;
    EXPECT_EQ(client.echo("192.168.0", "x", std::chrono::milliseconds(400)).outcome,
              EchoClient::Outcome::BadAddress);
}

// Bytes as a socket hands them over: only our own echo reply yields data, and nothing is read past the bytes.
TEST(EchoReply, OnlyOurReplyCountsWhateverTheBytes) {
    const std::string icmp = std::string("\x00\x00\xAB\xCD\x12\x34\x00\x07", 8) + "data";
    const std::string ip = std::string("\x45", 1) + std::string(19, '\0');     // 20-byte IPv4 header
    const std::string longIp = std::string("\x46", 1) + std::string(23, '\0'); // with 4 bytes of options
    const struct {
        const char* what;
        std::string bytes;
        bool raw;
        std::optional<std::string> data;
    } cases[] = {
        {"datagram reply", icmp, false, "data"},
        {"datagram, other identifier (replaced by the kernel)", std::string(icmp).replace(4, 2, "\x99\x99"),
         false, "data"},
        {"raw reply", ip + icmp, true, "data"},
        {"raw reply after IP options", longIp + icmp, true, "data"},
        {"raw, other identifier", ip + std::string(icmp).replace(4, 2, "\x99\x99"), true, std::nullopt},
        {"other sequence", std::string(icmp).replace(7, 1, "\x08"), false, std::nullopt},
        {"an echo request, not a reply", std::string(icmp).replace(0, 1, "\x08"), false, std::nullopt},
        {"reply without data", icmp.substr(0, 8), false, ""},
        {"cut inside the ICMP header", icmp.substr(0, 7), false, std::nullopt},
        {"raw, shorter than an IP header", ip.substr(0, 19), true, std::nullopt},
        {"raw, header length below 20", std::string("\x44", 1) + ip.substr(1) + icmp, true, std::nullopt},
        {"raw, header length beyond the bytes", std::string("\x4F", 1) + ip.substr(1), true, std::nullopt},
        {"nothing", "", false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseEchoReply(c.bytes.data(), c.bytes.size(), c.raw, 0x1234, 7), c.data) << c.what;
}

// Real network traffic only ever goes to this machine.
TEST(IcmpEchoClient, LoopbackEchoesTheAddressText) {
    IcmpEchoClient client;
    const auto result = client.echo("127.0.0.1", "127.0.0.1", std::chrono::milliseconds(400));
    if (result.outcome == EchoClient::Outcome::NotPermitted) {
        EXPECT_NE(result.detail.find("ping_group_range"), std::string::npos);
        EXPECT_NE(result.detail.find("setcap"), std::string::npos);
        GTEST_SKIP() << "this machine does not let the test send echo requests";
    }
    ASSERT_EQ(result.outcome, EchoClient::Outcome::Reply) << result.detail;
    EXPECT_EQ(result.replyData, "127.0.0.1");
}

#ifndef _WIN32
// As an unprivileged user on a system that keeps ping sockets to itself, the client says so
// instead of reporting a silent device. Needs root to become that user.
TEST(IcmpEchoClient, UnprivilegedUserIsToldHowToAllowEchoRequests) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to drop to an unprivileged user";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const auto result = IcmpEchoClient().echo("127.0.0.1", "127.0.0.1", std::chrono::milliseconds(400));
        if (result.outcome == EchoClient::Outcome::Reply)
            ::_exit(3); // this system allows ping sockets to everyone
        const bool explained = result.detail.find("ping_group_range") != std::string::npos &&
                               result.detail.find("setcap cap_net_raw+ep") != std::string::npos;
        ::_exit(result.outcome == EchoClient::Outcome::NotPermitted && explained ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot become an unprivileged user here";
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "every group may send echo requests here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

#endif

} // namespace
} // namespace corvane
