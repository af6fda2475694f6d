// Every check of a dotted IPv4 address reads it alike: four decimal parts 0 to 255 joined by ".", nothing
// else inside. Where a check trims the text, it trims the whole text first; elsewhere a blank around it fails
// too.
#include "common/field_parsers.h"
#include "common/table/column_builders.h"
#include "common/table/row_rules.h"
#include "common/text_util.h"
#include "editors/modbus_dmx_knx/modbus_rules.h"
#include "settings/par_gen_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace corvane {
namespace {

// A table rule of the Ipv4 kind (BACnet read and write, SNMP traps): the cell trimmed whole.
bool tableRuleAccepts(std::string_view address) {
    TableGrid grid({column(ColumnKind::RowNumber, -1, 40), column(ColumnKind::Text, -1, 100)}, 1);
    grid.setText(1, 1, std::string(address));
    const std::vector<TableGrid> tables;
    const CheckEnvironment environment;
    return !firstFailure({ipv4(1, 1)}, RowView{grid, 1, tables, environment});
}

// A BACnet destination "address:port", trimmed whole: the blanks around the address go around the whole text.
bool addressAndPortAccepts(std::string_view address) {
    const std::string_view core = trim(address);
    const auto at = core.empty() ? address.size() : static_cast<std::size_t>(core.data() - address.data());
    const std::string text = std::string(address.substr(0, at)) + std::string(core) + ":47808" +
                             std::string(address.substr(at + core.size()));
    std::array<std::uint8_t, 4> bytes{};
    std::uint16_t port = 0;
    return ParseIpPort(text, bytes, port);
}

// The SNMP manager's table and the EDE import: untrimmed.
bool bytesAccept(std::string_view address) {
    std::array<std::uint8_t, 4> bytes{};
    return !ParseIpBytes(address, bytes);
}

// The Modbus TCP master's table: untrimmed.
bool modbusAccepts(std::string_view address) {
    return !Check_IP_Address(address);
}

// The communication window: one field per part.
bool communicationWindowAccepts(std::string_view address) {
    ParGenValues values = defaultParGenValues();
    std::string_view rest = address;
    for (ParGenKey key : {ParGenKey::IP1, ParGenKey::IP2, ParGenKey::IP3}) {
        values[key] = std::string(before(rest, "."));
        rest = after(rest, ".");
    }
    values[ParGenKey::IP4] = std::string(rest);
    return failingParGenRules(values).empty();
}

TEST(AddressChecks, EveryCheckReadsADottedAddressAlike) {
    const struct {
        const char* text;
        bool accepted; // by the checks that trim; the others also want no blank around it
    } cases[] = {
        {"192.168.1.1", true},     {"0.0.0.0", true},
        {"255.255.255.255", true}, {" 10.0.0.1 ", true},
        {"192.168.1 .1", false},   {"192.168. 1.1", false},
        {"192.168.1.256", false},  {"192.168.1", false},
        {"1.2.3.4.5", false},      {"192.168..1", false},
        {"+1.2.3.4", false},       {"1.2.3.4a", false},
        {"0001.2.3.4", false},     {"", false},
        {"1.2.3.-0", false},       {"1.2.3.4\t", true},
        {"1 2.3.4.5", false},      {"١.2.3.4", false},
    };
    const struct {
        const char* name;
        std::function<bool(std::string_view)> accepts;
        bool trims;
    } checks[] = {
        {"table rule", tableRuleAccepts, true},
        {"address and port", addressAndPortAccepts, true},
        {"byte list", bytesAccept, false},
        {"Modbus", modbusAccepts, false},
    };
    for (const auto& c : cases)
        for (const auto& check : checks) {
            const bool expected = c.accepted && (check.trims || trim(c.text) == c.text);
            EXPECT_EQ(check.accepts(c.text), expected) << check.name << ": \"" << c.text << '"';
        }
    // The communication window's fields hold the parts one by one, untrimmed.
    for (const auto& c : cases) {
        if (std::ranges::count(std::string_view(c.text), '.') != 3) continue;
        EXPECT_EQ(communicationWindowAccepts(c.text), c.accepted && trim(c.text) == c.text) << c.text;
    }
}

} // namespace
} // namespace corvane
