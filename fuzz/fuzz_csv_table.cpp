// Any bytes as a spreadsheet: read as records or refused with a line, never a crash; records written back
// read as themselves; placed in the KNX table, every row placed fits the table.
#include "common/table/table_document.h"
#include "editors/modbus_dmx_knx/knx_access_file.h"
#include "spreadsheet/table_csv.h"
#include "table_file_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameRecords(const corvane::CsvText& a, const corvane::CsvText& b) {
    if (a.records.size() != b.records.size()) return false;
    for (std::size_t i = 0; i < a.records.size(); ++i)
        if (a.records[i].fields != b.records[i].fields) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::ProjectFileSet files = corvane::ProjectFileSet::inside("");
    static const corvane::TableFileSpec spec = corvane::knxAccessDeclaration({files});
    static const corvane::TableGrid grid = corvane::makeTables(spec).front();
    corvane::CsvText text;
    try {
        text = corvane::parseCsv({reinterpret_cast<const char*>(data), size});
    } catch (const corvane::CsvError&) {
        return 0;
    }
    std::vector<corvane::CsvFields> records;
    for (const corvane::CsvRecord& record : text.records)
        records.push_back(record.fields);
    if (!sameRecords(corvane::parseCsv(corvane::writeCsv(records, text.separator)), text)) std::abort();
    try {
        const corvane::TableImport placed = corvane::importTableCsv(
            spec.tables.front(), grid, text, corvane::fuzz::PlainTexts{}, corvane::fuzz::PlainTexts{});
        if (static_cast<int>(placed.rows.size()) > grid.dataRows()) std::abort();
    } catch (const corvane::CsvError&) {
    }
    return 0;
}
