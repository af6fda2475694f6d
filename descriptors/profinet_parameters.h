#pragma once
// The configuration's values that the PROFINET device description carries: the station name and the
// lengths of the cyclic input and output data.
#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kDefaultStationName = "SERIAL";
inline constexpr int kGsdmlOutputLength = 132;

struct ProfinetParameters {
    std::string StationName{kDefaultStationName};
    int GsdmlInputLength = 0;
    int GsdmlOutputLength = kGsdmlOutputLength;
};

// The configuration files the values come from.
struct ProfinetSources {
    std::filesystem::path parGen;     // ParGen.xml: the station name and the DALI-2 flag
    std::filesystem::path daliAccess; // DALI_Access.xml: a byte of input per flag set
};

// The station name is PROFINET_NAME_STA of ParGen.xml, "SERIAL" when missing or blank. The input length is
// 8 for every element of DALI_Access.xml holding "1" (channel enables and min-max flags alike), 8 more with
// DALI-2 enabled, and 0 without ParGen.xml. A missing file gives these defaults; a file that exists but
// cannot be read or is not valid XML throws FileError, so no description is written from wrong lengths.
ProfinetParameters ReadProfinetParameters(const ProfinetSources& sources);

} // namespace corvane
