#pragma once
// The project files of a configuration: each the configuration folder joined with a fixed name. The names
// are declared here once; every reader and writer addresses its file through this table.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace corvane {

// In the order the paths are computed.
enum class ProjectFile : std::size_t {
    ParGen,
    DaliAccess,
    Dali2Access,
    ModbusTcpMasterAccess,
    DmxDefaultValues,
    BacnetMasterAccess,
    ModbusMasterAccess,
    SnmpTrap,
    CanReceiveFrames,
    CanSendFrames,
    SdoServer,
    SdoClient,
    Pdo,
    KnxAccess,
    SnmpManager,
};
inline constexpr std::size_t kProjectFileCount = 15;

inline constexpr std::array<std::string_view, kProjectFileCount> kProjectFileNames = {
    "ParGen.xml",
    "DALI_Access.xml",
    "DALI2_Access.xml",
    "ModbusTCPM_SetAccess.xml",
    "DMX_Default_Values.xml",
    "BACnet_Master_Access.xml",
    "ModbusM_SetAccess.xml",
    "SNMP_Trap.xml",
    "CAN_Rec_Frames.xml",
    "CAN_Send_Frames.xml",
    "SDO_Server_CANopen.xml",
    "SDO_Client_CANopen.xml",
    "PDO_CANopen.xml",
    "KNX_SetAccess.xml",
    "SNMP_Manager.xml"};

constexpr std::string_view fileName(ProjectFile file) {
    return kProjectFileNames[static_cast<std::size_t>(file)];
}
// The file of a name, exactly as spelled above.
std::optional<ProjectFile> projectFileNamed(std::string_view name);

class ProjectFileSet {
  public:
    // Every path inside `projectDir` (with an empty folder, the bare names: nothing uses them then).
    static ProjectFileSet inside(const std::filesystem::path& projectDir);

    const std::filesystem::path& path(ProjectFile file) const {
        return paths_[static_cast<std::size_t>(file)];
    }
    void setPath(ProjectFile file, std::filesystem::path path) {
        paths_[static_cast<std::size_t>(file)] = std::move(path);
    }

  private:
    std::array<std::filesystem::path, kProjectFileCount> paths_;
};

} // namespace corvane
