// Any bytes as an EDE file, imported into the BACnet access tables as Import EDE does (both layouts: with and
// without the address column): the tables are written as OK writes them, or refused naming the cell, and what
// is written reads back as itself and within the size its reader takes.
#include "common/bounded_read.h"
#include "common/table/table_file.h"
#include "common/xml_text.h"
#include "editors/bacnet_snmp/bacnet_configuration.h"
#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "editors/bacnet_snmp/ede_file.h"
#include "editors/bacnet_snmp/ede_import.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void importAndWriteBack(const std::vector<corvane::TBACnet_Var>& objects, int bacnetType) {
    const corvane::TableFileSpec spec = corvane::bacnetMasterAccessFile({bacnetType, {}});
    std::vector<corvane::TableGrid> tables = corvane::makeTables(spec);
    corvane::importEdeObjects(objects, "10.0.0.1", spec.tables[corvane::BacnetReadTable].keyColumn,
                              tables[corvane::BacnetReadTable], tables[corvane::BacnetWriteTable]);
    std::string written;
    try {
        written = corvane::serializeTableFile(spec, tables);
    } catch (const corvane::XmlTextError&) {
        return;
    }
    if (written.size() > corvane::kXmlFileLimit) return; // the writer refuses it: no reader meets it
    std::vector<corvane::TableGrid> again;
    corvane::parseTableFile(spec, written, "written", again);
    if (corvane::serializeTableFile(spec, again) != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto objects = corvane::parseEdeBytes({reinterpret_cast<const char*>(data), size});
    importAndWriteBack(objects, corvane::kBacnetIp); // BACnet/IP: the address column ends the content
    importAndWriteBack(objects, 2);                  // a type without the address column
    return 0;
}
