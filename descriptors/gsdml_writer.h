#pragma once
// Writes the gateway's PROFINET device description (GSDML) for the active configuration.
#include "descriptors/profinet_parameters.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace corvane {

// The identifiers the description announces for the gateway on line 17 ("DeviceIdentity").
inline constexpr std::uint16_t kProfinetVendorId = 0x0351;
inline constexpr std::uint16_t kProfinetDeviceId = 0x1330;

// The file's bytes: every line with its fields filled in and ended by CR LF, encoded ISO-8859-1 as its
// declaration says, without a byte-order mark.
std::string gsdmlFileContent(const ProfinetParameters& parameters);

// ReadProfinetParameters, then the file replaced whole; FileError names the file that could not be read
// or written, and then nothing is written.
void WriteGsdmlFile(const std::filesystem::path& path, const ProfinetSources& sources);

} // namespace corvane
