/*
 * Tests for the network warnings: settings the device accepts but that look like mistakes, kept
 * apart from the errors. Each case gives the address, mask and gateway as dotted text. valuesOf
 * spreads each over its four byte keys, and parGenWarnings must return exactly the listed
 * catalogue indices in order. checkParGenWarnings turns the same list into catalogue texts.
 */
#include "settings/par_gen_warnings.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using K = ParGenKey;

struct Case {
    const char* name;
    const char* ip;
    const char* mask;
    const char* gateway; // nullptr: the gateway box unticked (its fields hold 1.2.3.4)
    std::vector<int> warnings;
};

// Builds the values for a case on top of the defaults; the gateway box is ticked only when a
// gateway is given.
ParGenValues valuesOf(const Case& c) {
    ParGenValues values = defaultParGenValues();
    auto put = [&](K first, const char* dotted) {
        std::string rest = dotted;
        for (int i = 0; i < 4; ++i) {
            const auto dot = rest.find('.');
            values[static_cast<K>(static_cast<int>(first) + i)] = rest.substr(0, dot);
            // Once no dot is left, the rest becomes empty, so the remaining keys get "".
            rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
        }
    };
    put(K::IP1, c.ip);
    put(K::SUB1, c.mask);
    put(K::GAT1, c.gateway ? c.gateway : "1.2.3.4");
    values.setFlag(K::EN_GAT, c.gateway != nullptr);
    return values;
}

class ParGenWarnings : public ::testing::TestWithParam<Case> {};

TEST_P(ParGenWarnings, FlagExactlyTheExpectedRules) {
    EXPECT_EQ(parGenWarnings(valuesOf(GetParam())), GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Network, ParGenWarnings,
    ::testing::Values(
        Case{"windowDefaults", "192.168.0.10", "255.255.255.0", nullptr, {}},
        Case{"gatewayInside", "192.168.0.10", "255.255.255.0", "192.168.0.1", {}},
        Case{"gatewayOutside", "192.168.0.10", "255.255.255.0", "192.168.1.1", {484}},
        Case{"gatewayOutsideButUnticked", "192.168.0.10", "255.255.255.0", nullptr, {}},
        Case{"gatewayInsideAWiderSubnet", "10.1.2.3", "255.0.0.0", "10.200.0.1", {}},
        Case{"maskWithAHole", "192.168.0.10", "255.0.255.0", nullptr, {481}},
        Case{"maskOneBitAfterTheZeros", "192.168.0.10", "255.255.255.1", "10.0.0.1", {481}}, // no subnet to
                                                                                             // judge by
        Case{"maskAllZeros", "192.168.0.10", "0.0.0.0", "10.0.0.1", {1550}},
        Case{"networkAddress", "192.168.0.0", "255.255.255.0", nullptr, {482}},
        Case{"broadcastAddress", "192.168.0.255", "255.255.255.0", nullptr, {483}},
        Case{"broadcastOfAWiderSubnet", "172.16.255.255", "255.255.0.0", nullptr, {483}},
        Case{"hostInASmallSubnet", "192.168.0.5", "255.255.255.252", nullptr, {}},
        Case{"networkOfASmallSubnet", "192.168.0.4", "255.255.255.252", nullptr, {482}},
        Case{"pointToPointHasNoNetworkAddress", "192.168.0.4", "255.255.255.254", nullptr, {}},
        Case{"singleHostSubnet", "192.168.0.4", "255.255.255.255", "192.168.0.1", {1550, 484}},
        Case{"loopbackAddress", "127.0.0.5", "255.0.0.0", nullptr, {1551}},
        Case{"lastAddressBeforeLoopback", "126.255.255.254", "255.0.0.0", nullptr, {}},
        Case{"multicastAddress", "224.0.0.1", "255.255.255.0", nullptr, {1552}},
        Case{"lastMulticastAddress", "239.255.255.1", "255.255.255.0", nullptr, {1552}},
        Case{"firstAddressAfterMulticast", "240.0.0.1", "255.255.255.0", nullptr, {}},
        Case{"gatewayIsTheDeviceItself", "192.168.0.10", "255.255.255.0", "192.168.0.10", {1553}},
        Case{"gatewayIsTheDeviceButUnticked", "192.168.0.10", "255.255.255.0", nullptr, {}},
        Case{"loopbackGateway", "192.168.0.10", "255.255.255.0", "127.0.0.1", {1554, 484}},
        Case{"multicastGateway", "192.168.0.10", "255.255.255.0", "230.1.1.1", {1554, 484}},
        Case{"loopbackDeviceAndGatewayAlike", "127.0.0.1", "255.0.0.0", "127.0.0.1", {1551, 1553, 1554}},
        Case{"allAtOnce", "192.168.0.0", "255.255.255.0", "10.0.0.1", {482, 484}},
        Case{"addressOutOfRangeIsLeftToTheErrors", "192.168.0.256", "255.255.255.0", "10.0.0.1", {}},
        Case{"maskOutOfRangeIsLeftToTheErrors", "192.168.0.0", "255.255.256.0", nullptr, {}},
        Case{"gatewayNotANumberIsLeftToTheErrors", "192.168.0.10", "255.255.255.0", "10.0.0.x", {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(ParGenWarningTexts, AreTheCatalogueTextsInTheRulesOrder) {
    TextCatalogue texts;
    texts.FillDefaultTexts();
    const auto messages =
        checkParGenWarnings(valuesOf({"", "10.0.0.255", "255.255.255.0", "10.0.1.1", {}}), texts);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Ethernet!! IP Address is the broadcast address of its subnet");
    EXPECT_EQ(messages[1], "Ethernet!! GATEWAY IP is outside the subnet of the IP Address");
}

} // namespace
} // namespace corvane
