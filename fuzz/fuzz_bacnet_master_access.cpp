// Any bytes given as BACnet_Master_Access.xml either load as the two tables or raise FileError; loaded, they
// are checked, and the file written from them reads back as itself. The BACnet type (which decides the key
// column and the address checks) follows the input's length.
#include "common/file_error.h"
#include "common/table/table_file.h"
#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "text/text_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::TextCatalogue texts = [] {
        corvane::TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    static const corvane::TableFileSpec specs[] = {corvane::bacnetMasterAccessFile({0, {"10", "20"}}),
                                                   corvane::bacnetMasterAccessFile({1, {}}),
                                                   corvane::bacnetMasterAccessFile({2, {}})};
    const corvane::TableFileSpec& spec = specs[size % 3];
    std::vector<corvane::TableGrid> tables;
    try {
        corvane::parseTableFile(spec, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz",
                                tables);
    } catch (const corvane::FileError&) {
        return 0;
    }
    (void)corvane::checkTables(spec, tables, texts, corvane::CheckEnvironment{});
    const std::string written = corvane::serializeTableFile(spec, tables);
    std::vector<corvane::TableGrid> again;
    corvane::parseTableFile(spec, written, "written", again);
    if (corvane::serializeTableFile(spec, again) != written) std::abort();
    return 0;
}
