#pragma once
// The deployment record PROJECTS/<name>/deployments.xml: one entry for every run of the updater, naming
// what was sent to which device, by which program version, and how the updater ended, so that what was
// flashed when can be proven later. Only the configurator appends to it; `corvane-cli history` prints it.
#include "common/sha256.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::string_view kDeploymentRecordFileName = "deployments.xml";
inline constexpr std::string_view kDamagedRecordSuffix = ".bad";

// A file sent to the device: firmware in MASTER or an image in bin.
struct DeployedFile {
    std::string folder; // "MASTER" or "bin"
    std::string name;
    std::optional<FileDigest> digest; // nullopt when the file could not be read
};

enum class UpdaterEnd { Ended, StillRunning };

struct Deployment {
    std::string date; // local time with its offset from UTC
    std::string address;
    int option = 0; // the update option's index (firmware + configuration, firmware, configuration)
    bool readBack = true;
    std::string configuration;
    std::vector<DeployedFile> files;
    std::string programVersion;
    UpdaterEnd end = UpdaterEnd::Ended;
    std::optional<int> exitCode; // when the updater ended and its exit code could be read
    std::chrono::milliseconds ran{0};
};

// The entries of a record held in memory, oldest first; throws FileError naming `nameForErrors` when it is
// not a record this program wrote (not well-formed, another root, an entry with a value out of place).
std::vector<Deployment> parseDeployments(std::string_view content,
                                         const std::filesystem::path& nameForErrors);

// The record of the configuration in `configurationDir`, oldest first; none when there is no record yet.
// Throws FileError when it cannot be read or is damaged.
std::vector<Deployment> readDeployments(const std::filesystem::path& configurationDir);

// Appends `entry` to the configuration's record, written safely: read, append, replace. A record that cannot
// be read is kept as deployments.xml.bad (replacing an earlier one) and a new record started; its new name is
// returned then. Throws FileError when the record cannot be written.
std::optional<std::filesystem::path> appendDeployment(const std::filesystem::path& configurationDir,
                                                      const Deployment& entry);

// One line: date, address, option, read-back, configuration, program version, how the updater ended, and
// each file with its size and digest.
std::string describeDeployment(const Deployment& entry);

} // namespace corvane
