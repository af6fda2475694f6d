#pragma once
// DMX_Default_Values.xml: per DMX channel the value (0 to 255) it takes until the gateway sends another, and
// a mnemonic. The number of channels is a communication setting; every channel is stored, in channel order.
#include "common/table/table_spec.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

inline constexpr int kDmxMaxChannels = 512;

enum DmxColumn { DxDefaultValue = 1, DxMnemonic };

// DMX_Num_Channels of the settings file at `parGenPath`: 512 without the file or the setting, or when it is
// no number from 1 to 512. A settings file that cannot be read also gives 512, and its reason is added to
// `notices` when given.
int dmxChannelCount(const std::filesystem::path& parGenPath, std::vector<std::string>* notices = nullptr);

TableFileSpec dmxDefaultValuesFile(int channels);
// The table has as many rows as the configuration's settings give channels.
TableFileSpec dmxDefaultValuesDeclaration(const TableFileContext& context);

} // namespace corvane
