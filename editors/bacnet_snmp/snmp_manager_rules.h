#pragma once
// The checks OK runs on SNMP_Manager.xml: per enabled row, in this order, the IP address, the OID, Get
// needing the timer, the time, the byte count, the conversion and, for SNMPv3, the security level with its
// modes; then no two enabled rows may ask the same agent (IP address and version) for the same OID, and the
// names, OIDs and passwords of the enabled rows must fit the agent's 47105 characters.
#include "common/table/table_spec.h"

namespace corvane {

std::vector<RulePass> snmpManagerChecks();

// Every enabled row paired with the first earlier enabled row of the same IP address, version and OID (each
// trimmed), as "Error in rows <earlier> and <later>!! …".
std::vector<RowProblem> snmpManagerDuplicates(const std::vector<TableGrid>& tables, const TextSource& texts);

// The characters the gateway keeps for the enabled rows: 1, plus per non-empty text its length + 1: the OID,
// the community name (versions 1 and 2) or the user (version 3) and the passwords its security level uses.
long long snmpManagerCharacters(const TableGrid& grid);
inline constexpr long long kSnmpManagerCharacterLimit = 47105; // the count must stay below it
std::vector<RowProblem> snmpManagerCharacterBudget(const std::vector<TableGrid>& tables,
                                                   const TextSource& texts);

} // namespace corvane
