#pragma once
// What the BACnet access editor reads from the other files of its configuration: the BACnet type of the
// communication settings, which decides the address column, and the data-array positions of the enabled
// DALI-2 rules, which a written value may come from.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The BACnet types with an address column; any other type has none.
inline constexpr int kBacnetIp = 0;
inline constexpr int kBacnetMstp = 1;

// BACnet_Type of ParGen.xml as an integer (0 when it is no integer); nullopt when the file or the element is
// missing. Throws FileError when the file cannot be loaded.
std::optional<int> readBacnetType(const std::filesystem::path& parGen);

// The Position texts of the enabled rules of DALI2_Access.xml in file order, as the DALI window loads them
// (blank texts left out); none without the file. Throws FileError when the file cannot be loaded.
std::vector<std::string> readDali2Positions(const std::filesystem::path& dali2Access);

} // namespace corvane
