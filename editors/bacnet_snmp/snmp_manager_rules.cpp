/*
 * Supplies the SNMP manager file's checks. snmpManagerChecks lists the rules run on each enabled
 * row, while snmpManagerDuplicates and snmpManagerCharacterBudget look across the table. Both
 * cross-table checks read only the first grid they get. They scan rows 1 to the last row with an
 * IP address and skip rows whose trimmed Enable cell is not "Y". Failures carry catalogue message
 * numbers from Message.
 */
#include "editors/bacnet_snmp/snmp_manager_rules.h"

#include "common/field_parsers.h"
#include "common/text_util.h"
#include "editors/bacnet_snmp/snmp_manager_file.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace corvane {

namespace {

using C = SnmpManagerColumn;

enum Message {
    kIpAddress = 2738,
    kOidTooLong = 2739, // the first of the six OID messages, one per failure of CheckOid
    kTime = 2745,
    kNumBytes = 2746,
    kConversion = 2756,
    kGetNeedsTimer = 2757,
    kOidMissing = 2758,
    kSecurityLevel = 2783,
    kAuthMode = 2784,
    kPrivMode = 2785,
    kRowsBefore = 2786,
    kRowsBetween = 2787,
    kSameRequest = 2788,
    kTooManyCharacters = 2789,
};

constexpr long long kMaxTime = 100000000;
constexpr long long kMaxBytes = 1024;
constexpr int kAuthentication = 1, kPrivacy = 2; // SNMPv3 message-flag bits

// A column of -1 leaves the failure without a column of its own; only the auth and priv mode
// failures name one.
std::optional<RuleFailure> fail(int message, int col = -1) {
    return RuleFailure{.message = message, .column = col};
}

// Four dotted decimal parts 0 to 255, untrimmed.
std::optional<RuleFailure> ipAddress(const RowView& row) {
    std::array<std::uint8_t, 4> bytes{};
    // The IP text goes to ParseIpBytes as stored; the parsed bytes are not kept.
    return ParseIpBytes(row.cell(column(C::IpAddress)), bytes) ? fail(kIpAddress) : std::nullopt;
}

bool isVersion3(const TableGrid& grid, int row) {
    return trim(grid.text(row, column(C::Version))) == "3";
}

// The security bits of a version-3 row: -1 when no level is selected.
int securityOf(const TableGrid& grid, int row) {
    return ParseSecurityLevel(grid.text(row, column(C::SecurityLevel)));
}

std::optional<RuleFailure> securityLevel(const RowView& row) {
    // Version 1 and 2 rows skip the security check entirely.
    if (!isVersion3(row.grid, row.row)) return std::nullopt;
    const int security = securityOf(row.grid, row.row);
    if (security < 0) return fail(kSecurityLevel);
    // Auth is tested before priv, so a row missing both modes reports only the auth mode.
    if ((security & kAuthentication) && trim(row.cell(column(C::AuthMode))).empty())
        return fail(kAuthMode, column(C::AuthMode));
    if ((security & kPrivacy) && trim(row.cell(column(C::PrivMode))).empty())
        return fail(kPrivMode, column(C::PrivMode));
    return std::nullopt;
}

bool isEnabled(const TableGrid& grid, int row) {
    return trim(grid.text(row, column(C::Enable))) == "Y";
}

int contentOf(const TableGrid& grid) {
    return grid.extent(column(C::IpAddress));
}

// An empty text costs nothing and any other costs its length plus one, e.g. "public" costs 7.
long long counted(const std::string& text) {
    return text.empty() ? 0 : static_cast<long long>(text.size()) + 1;
}

} // namespace

std::vector<RulePass> snmpManagerChecks() {
    // Rules run in list order. On_Timer must be "Y" only when Mode is "Get", and the time range 1
    // to 100000000 applies only when On_Timer is ticked.
    return {{.rows = {.enableColumn = column(C::Enable), .trimmed = true, .ignoreCase = false},
             .rules = {
                 customRule(column(C::IpAddress), ipAddress),
                 notBlank(column(C::Oid), kOidMissing),
                 oid(column(C::Oid), kOidTooLong),
                 oneOf(column(C::OnTimer), {"Y"}, kGetNeedsTimer, true).when(equals(column(C::Mode), "Get")),
                 intRange(column(C::Time), 1, kMaxTime, kTime).when(ticked(column(C::OnTimer))),
                 intRange(column(C::NumBytes), 0, kMaxBytes, kNumBytes),
                 notBlank(column(C::Conversion), kConversion),
                 customRule(column(C::SecurityLevel), securityLevel),
             }}};
}

std::vector<RowProblem> snmpManagerDuplicates(const std::vector<TableGrid>& tables, const TextSource& texts) {
    const TableGrid& grid = tables.front();
    using Request = std::tuple<std::string_view, std::string_view, std::string_view>;
    // Holds the first enabled row of each trimmed IP, version and OID triple. Later matches pair
    // with it, so rows 3, 7 and 9 alike give (3, 7) and (3, 9), not (7, 9).
    std::map<Request, int> firstRow;
    std::vector<std::pair<int, int>> pairs;
    for (int row = 1, rows = contentOf(grid); row <= rows; ++row) {
        if (!isEnabled(grid, row)) continue;
        const Request request{trim(grid.text(row, column(C::IpAddress))),
                              trim(grid.text(row, column(C::Version))), trim(grid.text(row, column(C::Oid)))};
        // emplace leaves an existing entry untouched, so firstRow keeps the earliest row.
        auto [earlier, added] = firstRow.emplace(request, row);
        if (!added) pairs.emplace_back(earlier->second, row);
    }
    // In the order a search from the top finds them: by the earlier row, then the later one.
    std::sort(pairs.begin(), pairs.end());
    std::vector<RowProblem> problems;
    // Each problem sits on the earlier row and keeps the later one in pair.
    for (auto [earlier, later] : pairs)
        problems.push_back({.table = 0,
                            .row = earlier,
                            .message = texts[kRowsBefore] + std::to_string(earlier) + texts[kRowsBetween] +
                                       std::to_string(later) + texts[kSameRequest],
                            .text = kSameRequest,
                            .pair = later});
    return problems;
}

long long snmpManagerCharacters(const TableGrid& grid) {
    long long characters = 1;
    for (int row = 1, rows = contentOf(grid); row <= rows; ++row) {
        if (!isEnabled(grid, row)) continue;
        characters += counted(grid.text(row, column(C::Oid)));
        // Version 1 and 2 rows count the community name; version 3 rows count the user and
        // passwords instead.
        if (!isVersion3(grid, row)) {
            characters += counted(grid.text(row, column(C::CommunityName)));
            continue;
        }
        characters += counted(grid.text(row, column(C::User)));
        const int security = securityOf(grid, row);
        // The security > 0 test keeps -1 (no level), whose bits are all set, from counting both
        // passwords.
        if (security > 0 && (security & kAuthentication))
            characters += counted(grid.text(row, column(C::AuthPass)));
        if (security > 0 && (security & kPrivacy)) characters += counted(grid.text(row, column(C::PrivPass)));
    }
    return characters;
}

std::vector<RowProblem> snmpManagerCharacterBudget(const std::vector<TableGrid>& tables,
                                                   const TextSource& texts) {
    // Reaching the limit already fails, so 47104 passes and 47105 does not. The one problem has
    // table 0 and row 0 and points at no particular row.
    if (snmpManagerCharacters(tables.front()) < kSnmpManagerCharacterLimit) return {};
    return {{0, 0, texts[kTooManyCharacters], kTooManyCharacters}};
}

} // namespace corvane
