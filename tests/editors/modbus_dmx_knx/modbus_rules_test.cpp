// The address test and the byte accounting the two Modbus editors share.
#include "editors/modbus_dmx_knx/modbus_rules.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ModbusRules, AddressTest) {
    const struct {
        const char* text;
        bool invalid;
    } cases[] = {
        {"192.168.1.125", false},
        {"0.0.0.0", false},
        {"255.255.255.255", false},
        {"192.168.1", true},       // a missing part
        {"192.168.1.125.1", true}, // the fourth part holds a '.'
        {"", true},
        {"192.168.1.256", true},
        {"192.168..1", true},
        {"a.b.c.d", true},
        {"192.168.1.125 ", true}, // the parts are not trimmed: a trailing blank is no integer
        {"192.168.-1.1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_IP_Address(c.text), c.invalid) << '"' << c.text << '"';
}

TEST(ModbusRules, BitTypesByDirection) {
    EXPECT_TRUE(isModbusBitType(ModbusDirection::Read, " coil status "));
    EXPECT_TRUE(isModbusBitType(ModbusDirection::Read, "Input Status"));
    EXPECT_FALSE(isModbusBitType(ModbusDirection::Write, "Input Status"));
    EXPECT_TRUE(isModbusBitType(ModbusDirection::Write, "COIL STATUS"));
    EXPECT_FALSE(isModbusBitType(ModbusDirection::Read, "Holding Register"));
    EXPECT_FALSE(isModbusBitType(ModbusDirection::Read, "Anything"));
}

TEST(ModbusRules, LastByteOfARequest) {
    const struct {
        bool bits;
        long long position, points;
        const char* startBit;
        long long last;
    } cases[] = {
        {false, 0, 64, "", 127},                              // two bytes per register
        {false, 0, 65, "", 129},   {true, 0, 2000, "0", 249}, // eight points to a byte
        {true, 0, 1000, "0", 124}, {true, 10, 1, "7", 10},
        {true, 10, 2, "7", 11}, // the second point starts the next byte
        {true, 10, 8, "", 10},  // no start bit: 0
        {true, 10, 1, "x", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modbusLastByte(c.bits, c.position, c.points, c.startBit), c.last)
            << c.position << " " << c.points << " " << c.startBit;
}

} // namespace
} // namespace corvane
