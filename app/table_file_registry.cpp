/*
 * Holds a fixed list with one row per table file: the project file, the function that declares its
 * tables, how each table names its rows, and, for the DALI-2 access file only, a further check.
 * tableFileRegistry hands the whole list out, and tableFileRow looks one file up in it. The row's
 * starting number is read by the checks when they word a problem. For example, with the DALI
 * access file's first of 0, a problem on row 13 is reported as channel 12 (13 - 1 + 0).
 */
#include "app/table_file_registry.h"

#include "dali/dali2_access_file.h"
#include "dali/dali2_enable_check.h"
#include "dali/dali_access_file.h"
#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "editors/bacnet_snmp/snmp_manager_file.h"
#include "editors/bacnet_snmp/snmp_trap_file.h"
#include "editors/can_canopen/can_frames_file.h"
#include "editors/can_canopen/pdo_file.h"
#include "editors/can_canopen/sdo_files.h"
#include "editors/modbus_dmx_knx/dmx_default_values_file.h"
#include "editors/modbus_dmx_knx/knx_access_file.h"
#include "editors/modbus_dmx_knx/modbus_master_file.h"
#include "editors/modbus_dmx_knx/modbus_tcp_master_file.h"

namespace corvane {

namespace {

// clang-format off
const TableFileRow kTableFiles[] = {
    {ProjectFile::DaliAccess, daliAccessDeclaration, {{"channel", 0}}},
    {ProjectFile::Dali2Access, dali2AccessDeclaration, {{"function"}, {"rule"}}, undecidedRuleEnables},
    {ProjectFile::ModbusTcpMasterAccess, modbusTcpMasterAccessDeclaration, {{"read request"}, {"write request"}}},
    {ProjectFile::DmxDefaultValues, dmxDefaultValuesDeclaration, {{"channel"}}},
    {ProjectFile::BacnetMasterAccess, bacnetMasterAccessDeclaration, {{"read object"}, {"write object"}}},
    {ProjectFile::ModbusMasterAccess, modbusMasterAccessDeclaration, {{"read request"}, {"write request"}}},
    {ProjectFile::SnmpTrap, snmpTrapDeclaration, {{"read object"}, {"write object"}}},
    {ProjectFile::CanReceiveFrames, canReceiveFramesDeclaration, {{"frame"}}},
    {ProjectFile::CanSendFrames, canTransmitFramesDeclaration, {{"frame"}}},
    {ProjectFile::SdoServer, sdoServerDeclaration, {{"read SDO"}, {"write SDO"}}},
    {ProjectFile::SdoClient, sdoClientDeclaration, {{"read SDO"}, {"write SDO"}}},
    {ProjectFile::Pdo, pdoDeclaration, {{"receive PDO"}, {"transmit PDO"}}},
    {ProjectFile::KnxAccess, knxAccessDeclaration, {{"telegram"}}},
    {ProjectFile::SnmpManager, snmpManagerDeclaration, {{"object"}}},
};
// clang-format on

} // namespace

// The list has static storage, so the span stays valid for the whole run.
std::span<const TableFileRow> tableFileRegistry() {
    return kTableFiles;
}

// A linear search over the 14 rows, each with a different file, so the first match is the only
// one.
const TableFileRow* tableFileRow(ProjectFile file) {
    for (const TableFileRow& row : kTableFiles)
        if (row.file == file) return &row;
    // Callers must check for null before using the row.
    return nullptr;
}

} // namespace corvane
