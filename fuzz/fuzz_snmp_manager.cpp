// Any bytes given as SNMP_Manager.xml either load as the SNMP manager editor's table, checked and written again, or raise FileError.
#include "common/file_error.h"
#include "common/table/table_file.h"
#include "editors/bacnet_snmp/snmp_manager_file.h"
#include "text/text_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::TableFileSpec spec = corvane::snmpManagerFile();
    static const corvane::TextCatalogue texts = [] {
        corvane::TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    std::vector<corvane::TableGrid> tables;
    try {
        corvane::parseTableFile(spec, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", tables);
    } catch (const corvane::FileError&) {
        return 0;
    }
    (void)corvane::checkTables(spec, tables, texts, {});
    (void)corvane::serializeTableFile(spec, tables);
    return 0;
}
