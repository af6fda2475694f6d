#pragma once
// The checks OK runs on SNMP_Trap.xml: per enabled row of each table, in this order, the community name, the
// type, the timer, the position and start bit, the bit or byte count, the description, the IP address (read
// table) and the conversion; then the descriptions of both tables, which must all differ.
#include "common/table/table_spec.h"

namespace corvane {

std::vector<RulePass> snmpReadChecks();
std::vector<RulePass> snmpWriteChecks();

// The descriptions of the enabled rows of both tables' content, compared exactly: one problem when two are
// the same.
std::vector<RowProblem> snmpDescriptionsDiffer(const std::vector<TableGrid>& tables, const TextSource& texts);

} // namespace corvane
