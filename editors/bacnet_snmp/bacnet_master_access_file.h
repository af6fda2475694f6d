#pragma once
// BACnet_Master_Access.xml: the BACnet objects the gateway reads (each value going to a DALI channel) and
// writes (each value coming from a DALI channel or the DALI-2 data array), declared as a table file: the
// window, the file layer, the checks and the command line all read this declaration.
#include "common/table/table_spec.h"
#include "editors/bacnet_snmp/bacnet_columns.h"

#include <string>
#include <vector>

namespace corvane {

inline constexpr int kBacnetRows = 512;
inline constexpr const char* kBacnetRoot = "BACnet_Master_Access";
inline constexpr const char* kBacnetReadSection = "BACnet_Read";
inline constexpr const char* kBacnetWriteSection = "BACnet_Write";

// The tables of the file, in file order.
enum BacnetTable : std::size_t { BacnetReadTable, BacnetWriteTable };

// What the file's layout follows in the rest of the configuration.
struct BacnetAccessLayout {
    int bacnetType = 0;                      // BACnet/IP and MS/TP show the address column, others hide it
    std::vector<std::string> dali2Positions; // the Position texts of the enabled DALI-2 rules
};

// Catalogue texts the editor shows besides its checks.
inline constexpr int kBacnetTypeMissingText = 1457; // no BACnet_Type in ParGen.xml
inline constexpr int kPropertyBytesHintText = 1492; // the bytes a read row's property needs

// The column whose first blank cell ends a table's content: the address where there is one, else the object
// type.
int bacnetKeyColumn(int bacnetType);

// The file for a layout: both tables with their columns, attributes and absent values, their checks, and the
// read table's hint of the bytes a property needs.
TableFileSpec bacnetMasterAccessFile(const BacnetAccessLayout& layout);

// The BACnet type as the editor takes it: BACnet_Type of ParGen.xml, 0 (with a notice) when it is missing or
// the file cannot be loaded.
int bacnetTypeOf(const ProjectFileSet& files, std::vector<std::string>* notices = nullptr,
                 const TextSource* texts = nullptr);

// The layout the configuration gives: the BACnet type of ParGen.xml (0 with a notice when it is missing) and
// the positions of DALI2_Access.xml (none, with a notice naming the file, when it cannot be loaded).
BacnetAccessLayout readBacnetAccessLayout(const ProjectFileSet& files, std::vector<std::string>* notices,
                                          const TextSource* texts = nullptr);

TableFileSpec bacnetMasterAccessDeclaration(const TableFileContext& context);

} // namespace corvane
