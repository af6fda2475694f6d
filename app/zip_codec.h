#pragma once
// The zip format under the configuration archive, apart from what the archive means: the configurator loads
// its implementation (libarchive) only when an archive is exported or imported, so starting it loads none.
#include "app/archive_error.h"

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct ZipMember {
    std::string name; // "ParGen.xml", "bin/bank.bin"
    std::string bytes;
};

class ZipCodec {
  public:
    virtual ~ZipCodec() = default;

    // A zip of regular files, in the order given, each dated `time`; throws ArchiveError (WriteFailed).
    virtual std::string pack(const std::vector<ZipMember>& members, std::time_t time) const = 0;

    // Every regular file of `zip` by name, its bytes counted within `limits` as they are read (the sizes in
    // the headers may lie). Throws ArchiveError: NotAnArchive, TooManyFiles, TooLarge, AlteredFile for a name
    // given twice, and UnsafeEntry for a link, a device or a name `acceptName` refuses; the folder entry
    // "bin/" is passed over.
    virtual std::map<std::string, std::string>
    unpack(std::string_view zip, const ArchiveLimits& limits,
           const std::function<bool(std::string_view)>& acceptName) const = 0;
};

} // namespace corvane
