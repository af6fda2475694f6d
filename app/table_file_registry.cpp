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

const TableFileRow kTableFiles[] = {
    {ProjectFile::DaliAccess, daliAccessDeclaration},
    {ProjectFile::Dali2Access, dali2AccessDeclaration, undecidedRuleEnables},
    {ProjectFile::ModbusTcpMasterAccess, modbusTcpMasterAccessDeclaration},
    {ProjectFile::DmxDefaultValues, dmxDefaultValuesDeclaration},
    {ProjectFile::BacnetMasterAccess, bacnetMasterAccessDeclaration},
    {ProjectFile::ModbusMasterAccess, modbusMasterAccessDeclaration},
    {ProjectFile::SnmpTrap, snmpTrapDeclaration},
    {ProjectFile::CanReceiveFrames, canReceiveFramesDeclaration},
    {ProjectFile::CanSendFrames, canTransmitFramesDeclaration},
    {ProjectFile::SdoServer, sdoServerDeclaration},
    {ProjectFile::SdoClient, sdoClientDeclaration},
    {ProjectFile::Pdo, pdoDeclaration},
    {ProjectFile::KnxAccess, knxAccessDeclaration},
    {ProjectFile::SnmpManager, snmpManagerDeclaration},
};

} // namespace

std::span<const TableFileRow> tableFileRegistry() {
    return kTableFiles;
}

const TableFileRow* tableFileRow(ProjectFile file) {
    for (const TableFileRow& row : kTableFiles)
        if (row.file == file) return &row;
    return nullptr;
}

} // namespace corvane
