/*
 * Checks the text parsers for KNX, IP and SNMP fields and the listing of serial ports, mostly from
 * tables of cases that feed one text and compare both the result and what the output parameters
 * hold afterwards. Outputs are seeded with marker values first, so a case can tell whether a
 * failed parse leaves them, zeroes them or fills them part by part. Ports are listed through a
 * SerialPortProbe: a fake one holding a chosen set of ports and, off Windows, LinuxSerialPortProbe
 * over a temporary folder given as its device folder.
 */
#include "common/field_parsers.h"
#include "common/serial_port_probe.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>

#include <unistd.h>

namespace corvane {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

// Result 0 is valid, 1 invalid. With slash set, a group address passes as main/middle/sub up to
// 31/7/255, as main/sub with sub up to 2047, or as a plain number up to 65535; otherwise an
// individual address passes as area.line.device up to 15.15.255 or as a plain number. Spaces
// around separators are accepted; an all-zero address fails, and allowZero admits only the dotted
// "0.0.0".
TEST(CheckKnxAddress, GroupAndIndividualAddresses) {
    struct Case {
        const char* text;
        bool slash;
        bool allowZero;
        int result;
    };
    const Case cases[] = {
        {"1/2/3", true, false, 0},      {"0/0/0", true, false, 1},    {"31/7/255", true, false, 0},
        {"32/0/1", true, false, 1},     {"1/8/1", true, false, 1},    {"1/2/256", true, false, 1},
        {"1/2047", true, false, 0},     {"0/0", true, false, 1},      {"1/2048", true, false, 1},
        {"0/1", true, false, 0},        {"1.1.1", true, false, 1},    {"4660", true, false, 0},
        {"0", true, false, 1},          {"65536", true, false, 1},    {"65535", true, false, 0},
        {"1 / 2 / 3", true, false, 0},  {"1/2/3/4", true, false, 1},  {"a/2/3", true, false, 1},
        {"0/0/0", true, true, 1},       {"", true, false, 1},         {"1.1.1", false, false, 0},
        {"15.15.255", false, false, 0}, {"16.1.1", false, false, 1},  {"1.16.1", false, false, 1},
        {"1.1.256", false, false, 1},   {"0.0.0", false, false, 1},   {"0.0.0", false, true, 0},
        {"1/1", false, false, 1},       {"1.1.1.1", false, false, 1}, {" 1 . 1 . 1 ", false, false, 0},
        {"4660", false, false, 0},      {"0", false, false, 1},       {"1.2", false, false, 1},
        {"a.b", false, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckKnxAddress(c.text, c.slash, c.allowZero), c.result)
            << '"' << c.text << "\" slash=" << c.slash << " allowZero=" << c.allowZero;
}

TEST(SplitIpAddress, FourBytesOrFalse) {
    struct Case {
        const char* text;
        bool valid;
        std::array<const char*, 4> parts;
    };
    // SplitIpAddress trims the whole text but accepts no space inside, wants exactly four parts of
    // 0-255, and writes the parts only on success.
    const Case cases[] = {
        {" 192.168.2.205 ", true, {"192", "168", "2", "205"}}, // trimmed whole
        {"0.0.0.0", true, {"0", "0", "0", "0"}},
        // After a false result the parts keep the caller's values.
        {"192 . 168 . 2 . 205", false, {"?", "?", "?", "?"}}, // nothing else inside
        {"192.168.2", false, {"?", "?", "?", "?"}},
        {"192.168.2.256", false, {"?", "?", "?", "?"}},
        {"1.2.3.4.5", false, {"?", "?", "?", "?"}},
        {"192.168..1", false, {"?", "?", "?", "?"}},
        {"no dots", false, {"?", "?", "?", "?"}},
        {"-1.2.3.4", false, {"?", "?", "?", "?"}},
    };
    for (const Case& c : cases) {
        // Seeded with "?" so any write made on a failed split shows.
        std::string p1 = "?", p2 = "?", p3 = "?", p4 = "?";
        EXPECT_EQ(SplitIpAddress(c.text, p1, p2, p3, p4), c.valid) << c.text;
        EXPECT_EQ((std::array<std::string, 4>{p1, p2, p3, p4}),
                  (std::array<std::string, 4>{c.parts[0], c.parts[1], c.parts[2], c.parts[3]}))
            << c.text;
    }
}

TEST(ParseIpPort, AddressAndPortOrAllZero) {
    struct Case {
        const char* text;
        bool valid;
        Bytes bytes;
        std::uint16_t port;
    };
    // ParseIpPort needs address, colon and a port of 0-65535 with no space after the colon; on
    // failure bytes and port are set to zero, which the seeds of 9 make visible.
    const Case cases[] = {
        {"192.168.0.10:47808", true, {192, 168, 0, 10}, 47808},
        {" 10.0.0.1:0 ", true, {10, 0, 0, 1}, 0}, // trimmed whole
        {"10 . 0.0.1:0", false, {}, 0},           // nothing else inside
        {"10.0.0.1: 80", false, {}, 0},
        {"1.2.3.4:65535", true, {1, 2, 3, 4}, 65535},
        {"192.168.0.10", false, {}, 0},
        {"192.168.0.10:70000", false, {}, 0},
        {"192.168.0.256:1", false, {}, 0},
        {"192.168:0.10", false, {}, 0},
        {"", false, {}, 0},
        {"1.2.3.4:", false, {}, 0},
    };
    for (const Case& c : cases) {
        Bytes bytes{9, 9, 9, 9};
        std::uint16_t port = 9;
        EXPECT_EQ(ParseIpPort(c.text, bytes, port), c.valid) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
        EXPECT_EQ(port, c.port) << c.text;
    }
}

TEST(ParseIpBytes, ErrorUnlessFourDottedBytes) {
    struct Case {
        const char* text;
        bool error;
        Bytes bytes;
    };
    const Case cases[] = {
        {"10.0.0.1", false, {10, 0, 0, 1}}, {"10.0.0", true, {10, 0, 0, 0}},
        {"300.1.1.1", true, {0, 1, 1, 1}},  {"1.2.3.4.5", true, {1, 2, 3, 0}},
        {"1.2.3.4 ", true, {1, 2, 3, 0}},                             // parts are not trimmed
        {" 1.2.3.4", true, {0, 2, 3, 4}},   {"", true, {7, 7, 7, 7}}, // the bytes are not touched
    };
    for (const Case& c : cases) {
        Bytes bytes{7, 7, 7, 7};
        EXPECT_EQ(ParseIpBytes(c.text, bytes), c.error) << '"' << c.text << '"';
        EXPECT_EQ(bytes, c.bytes) << '"' << c.text << '"';
    }
}

TEST(HasNoDot, OnlyTextsWithoutADot) {
    EXPECT_TRUE(HasNoDot("1/2/3"));
    EXPECT_TRUE(HasNoDot(""));
    EXPECT_FALSE(HasNoDot("1.1"));
}

// CheckOid gives 0 when valid, else the code of the first failing check: 1 over 128 characters, 2
// a character other than digit or dot (the empty text too), 3 a leading dot, 4 a trailing dot, 5
// an empty part, 6 a part above 65535. "." gives 3, so the leading dot is checked first.
TEST(CheckOid, FirstFailingRuleGivesTheCode) {
    const std::map<std::string, int> cases = {
        {"1.3.6.1.4.1", 0},
        {".1.3", 3},
        {"1.3.", 4},
        {"1..3", 5},
        {"1.3a", 2},
        {std::string(129, '1'), 1},
        {std::string(128, '1'), 6},
        {"1.3.65535", 0},
        {"1.3.65536", 6},
        {"1", 0},
        {"", 2},
        {"1 .3", 2},
        {".", 3},
        {"1.99999999999999999999", 6},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(CheckOid(text), code) << text;
}

// Case and surrounding blanks are ignored; auth sets bit 1 and priv bit 2, and a blank text gives
// -1.
TEST(ParseSecurityLevel, FlagBitsOfTheLevel) {
    const std::map<std::string, int> cases = {
        {"  auth priv  ", 3}, {"AUTH NOPRIV", 1}, {"NOAUTH NOPRIV", 0}, {"", -1},
        {"   ", -1},          {"AUTH  PRIV", 0},
    };
    for (const auto& [text, level] : cases)
        EXPECT_EQ(ParseSecurityLevel(text), level) << '"' << text << '"';
}

// Reports the states set in present, Missing for any other number, and a limit of 256 ports.
class FakeSerialPortProbe : public SerialPortProbe {
  public:
    std::map<int, State> present;
    State probe(int n) override { return present.contains(n) ? present[n] : State::Missing; }
    int portLimit() override { return 256; }
};

// Held (Busy) ports are listed as well as available ones, as decimal numbers in ascending order.
TEST(ListComPorts, ListsAvailableAndHeldPortsInOrder) {
    FakeSerialPortProbe probe;
    probe.present = {{3, SerialPortProbe::State::Busy}, {1, SerialPortProbe::State::Available}};
    EXPECT_EQ(ListComPorts(probe), (std::vector<std::string>{"1", "3"}));
    // 257 lies past portLimit, so it is not listed.
    probe.present = {{256, SerialPortProbe::State::Available}, {257, SerialPortProbe::State::Available}};
    EXPECT_EQ(ListComPorts(probe), (std::vector<std::string>{"256"}));
}

#ifndef _WIN32 // the numbered devices of Linux
// Ports 1-32 map to ttyS0-31, 33-144 to ttyUSB0-111 and 145-256 to ttyACM0-111: 144 is 144-33,
// ttyUSB111. Numbers 0 and 257 give an empty path.
TEST(LinuxSerialPortProbe, NumbersMapToFixedDevices) {
    const std::map<int, std::string> cases = {
        {1, "/dev/ttyS0"},
        {32, "/dev/ttyS31"},
        {33, "/dev/ttyUSB0"},
        {144, "/dev/ttyUSB111"},
        {145, "/dev/ttyACM0"},
        {256, "/dev/ttyACM111"},
        {0, ""},
        {257, ""},
    };
    for (const auto& [port, device] : cases)
        EXPECT_EQ(serialDevicePath(port).string(), device) << port;
}

TEST(LinuxSerialPortProbe, ADeviceThatOpensExistsAndAMissingOneDoesNot) {
    testing::TempDir dev;
    dev.write("ttyUSB0", "");
    // The probe looks for device files in the given folder, so ttyUSB0 there is port 33.
    LinuxSerialPortProbe probe(dev.path());
    EXPECT_EQ(probe.probe(33), SerialPortProbe::State::Available);
    EXPECT_EQ(probe.probe(34), SerialPortProbe::State::Missing);
    EXPECT_EQ(probe.probe(0), SerialPortProbe::State::Missing);
    EXPECT_EQ(ListComPorts(probe), (std::vector<std::string>{"33"}));
}

// A file that exists but cannot be opened counts as Busy; port 3 is ttyS2.
TEST(LinuxSerialPortProbe, ADeviceWithoutAccessIsHeld) {
    if (::geteuid() == 0) GTEST_SKIP() << "root opens every file";
    testing::TempDir dev;
    auto device = dev.write("ttyS2", "");
    std::filesystem::permissions(device, std::filesystem::perms::none);
    EXPECT_EQ(LinuxSerialPortProbe(dev.path()).probe(3), SerialPortProbe::State::Busy);
}

#endif

} // namespace
} // namespace corvane
