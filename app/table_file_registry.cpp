#include "app/table_file_registry.h"

#include "dali/dali2_enable_check.h"
#include "dali/dali2_access_file.h"
#include "dali/dali_access_file.h"
#include "editors/bacnet_snmp/snmp_manager_file.h"
#include "editors/bacnet_snmp/snmp_trap_file.h"

namespace corvane {

namespace {

const TableFileRow kTableFiles[] = {
    {ProjectFile::DaliAccess, daliAccessDeclaration},
    {ProjectFile::Dali2Access, dali2AccessDeclaration, undecidedRuleEnables},
    {ProjectFile::SnmpTrap, snmpTrapDeclaration},
    {ProjectFile::SnmpManager, snmpManagerDeclaration},
};

} // namespace

std::span<const TableFileRow> tableFileRegistry() { return kTableFiles; }

const TableFileRow* tableFileRow(ProjectFile file) {
    for (const TableFileRow& row : kTableFiles)
        if (row.file == file) return &row;
    return nullptr;
}

} // namespace corvane
