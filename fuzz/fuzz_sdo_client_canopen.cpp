// Any bytes given as SDO_Client_CANopen.xml either read as its tables, which are checked and written again, or raise
// FileError.
#include "common/file_error.h"
#include "common/table/table_file.h"
#include "editors/can_canopen/sdo_files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct NoTexts : corvane::TextSource {
    const std::string& operator[](int) const override { return text; }
    std::string text = "text";
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::TableFileSpec spec = corvane::sdoClientFile();
    static const NoTexts texts;
    std::vector<corvane::TableGrid> tables;
    try {
        corvane::parseTableFile(spec, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", tables);
        (void)corvane::checkTables(spec, tables, texts, {});
        (void)corvane::serializeTableFile(spec, tables);
    } catch (const corvane::FileError&) {
    }
    return 0;
}
