/*
 * Builds the declaration of BACnet_Master_Access.xml from the rest of the configuration.
 * readBacnetAccessLayout reads the BACnet type from ParGen.xml and the DALI-2 positions from
 * DALI2_Access.xml. bacnetMasterAccessFile turns that layout into two table specs, the read table
 * "ACG1" and the write table "ACG2", each with its schema, key column, checks and caption. A file
 * that cannot be loaded does not stop the declaration: its error becomes a notice and a default
 * takes its place. bacnetMasterAccessDeclaration chains these steps for a table-file context.
 */
#include "editors/bacnet_snmp/bacnet_master_access_file.h"

#include "common/file_error.h"
#include "common/table/column_builders.h"
#include "common/table/row_rules.h"
#include "editors/bacnet_snmp/bacnet_configuration.h"
#include "editors/bacnet_snmp/bacnet_lists.h"
#include "editors/bacnet_snmp/bacnet_rules.h"
#include "text/default_texts.h"

namespace corvane {

namespace {

// Handed to the file spec as its comment text.
constexpr const char* kComment = "SW_VERSION = 1.000";

// Header texts of the address column by BACnet type.
constexpr int kReadIpHeader = 1409, kReadSlaveHeader = 1410;
constexpr int kWriteIpHeader = 1421, kWriteSlaveHeader = 1422;
constexpr int kReadCaption = 1406, kWriteCaption = 1407; // the window's pages

// Both tables store their conversion in the "ConvertFrom" attribute. "None" is the absent value
// and is also the first entry of both conversion lists.
ColumnSpec conversionColumn(int header, std::vector<std::string> values) {
    ColumnSpec spec = hidden(column(ColumnKind::List, header, 130, "ConvertFrom", std::move(values)));
    spec.absent = "None";
    return spec;
}

// Only BACnet/IP and MS/TP have a device address. This choice decides both whether the address
// column is shown and which column is the key column.
bool hasAddressColumn(int bacnetType) {
    return bacnetType == kBacnetIp || bacnetType == kBacnetMstp;
}

// MS/TP gets the slave-ID header and every other type the IP header. The column stays in the
// schema even when it is hidden, so the columns after it keep the same positions for every BACnet
// type.
ColumnSpec addressColumn(int bacnetType, int ipHeader, int slaveHeader) {
    ColumnSpec spec = column(ColumnKind::Text, bacnetType == kBacnetMstp ? slaveHeader : ipHeader, 100,
                             "IP_Address_Slave_ID");
    spec.hidden = !hasAddressColumn(bacnetType);
    return spec;
}

// The bytes the row's property needs, from the row's own object type and property.
std::string propertyBytesHint(const TableGrid& grid, int row, const TextSource& texts) {
    const std::optional<int> code = objectTypeCode(grid.text(row, RdObjectType));
    const std::optional<int> bytes =
        code ? propertyByteCount(grid.text(row, RdProperty), *code) : std::nullopt;
    return bytes ? formatRowMessage(texts[kPropertyBytesHintText], *bytes) : std::string();
}

// The entry order must match the Rd* column indices, because the code indexes the schema by them
// (schema[RdProperty] below). Each column gets a catalogue header index, a width and an XML
// attribute name. A missing Enable reads as "Y", and a missing destination or swap flag reads as
// "N".
TableSchema readSchema(int bacnetType) {
    TableSchema schema = {
        column(ColumnKind::RowNumber, 1408, 34, ""),
        absentAs(column(ColumnKind::Check, 1490, 46, "Enable"), "Y"),
        addressColumn(bacnetType, kReadIpHeader, kReadSlaveHeader),
        column(ColumnKind::EditableList, 1411, 140, "Object_Type", readObjectTypeNames()),
        column(ColumnKind::Text, 1412, 76, "Instance"),
        column(ColumnKind::EditableList, 1413, 140, "Property", listTexts(kReadProperties)),
        column(ColumnKind::Text, 1414, 50, "NumByte"),
        absentAs(column(ColumnKind::Check, 1462, 50, "Enable_Destination"), "N"),
        column(ColumnKind::Text, 1463, 50, "Destination_Network"),
        column(ColumnKind::List, 1464, 46, "Destination_Length", listTexts(kDestinationLengths)),
        column(ColumnKind::Text, 1465, 120, "Destination_Address"),
        column(ColumnKind::Text, 1415, 66, "PollTime"),
        column(ColumnKind::Text, 1416, 56, "MaxError"),
        column(ColumnKind::List, 1417, 90, "Position", readPositions()),
        hidden(column(ColumnKind::List, 1418, 60, "StartBit", listTexts(kStartBits))),
        hidden(absentAs(column(ColumnKind::Check, 1460, 46, "Swap"), "N")),
        conversionColumn(1480, listTexts(kReadConversions)),
        column(ColumnKind::Text, 1419, 170, "Mnemonic"),
    };
    // The hint hangs on the Property cell but reads the Object Type cell of the same row. Changing
    // either cell therefore changes the hint.
    schema[RdProperty].cellHint = propertyBytesHint;
    return schema;
}

// The Property list offers only the present value, but the editable list also lets a proprietary
// number be typed in. The Position list is the 64 devices followed by the DALI-2 positions of the
// layout.
TableSchema writeSchema(int bacnetType, const std::vector<std::string>& dali2Positions) {
    return {
        column(ColumnKind::RowNumber, 1420, 34, ""),
        absentAs(column(ColumnKind::Check, 1491, 46, "Enable"), "Y"),
        addressColumn(bacnetType, kWriteIpHeader, kWriteSlaveHeader),
        column(ColumnKind::EditableList, 1423, 130, "Object_Type", listTexts(kWriteObjectTypes)),
        column(ColumnKind::List, 1424, 100, "Data_Type", listTexts(kDataTypes)),
        column(ColumnKind::Text, 1425, 76, "Instance"),
        column(ColumnKind::EditableList, 1426, 120, "Property", {std::string(kPresentValue)}),
        column(ColumnKind::Text, 1427, 50, "Priority"),
        column(ColumnKind::Text, 1428, 46, "NumByte"),
        absentAs(column(ColumnKind::Check, 1466, 50, "Enable_Destination"), "N"),
        column(ColumnKind::Text, 1467, 50, "Destination_Network"),
        column(ColumnKind::List, 1468, 46, "Destination_Length", listTexts(kDestinationLengths)),
        column(ColumnKind::Text, 1469, 110, "Destination_Address"),
        absentAs(column(ColumnKind::Check, 1429, 50, "OnChange"), "N"),
        absentAs(column(ColumnKind::Check, 1430, 46, "OnTimer"), "N"),
        column(ColumnKind::Text, 1431, 62, "PollTime"),
        column(ColumnKind::Text, 1432, 56, "MaxError"),
        column(ColumnKind::List, 1433, 90, "Position", writePositions(dali2Positions)),
        hidden(column(ColumnKind::List, 1434, 60, "StartBit", listTexts(kStartBits))),
        hidden(absentAs(column(ColumnKind::Check, 1461, 46, "Swap"), "N")),
        conversionColumn(1481, listTexts(kWriteConversions)),
        column(ColumnKind::Text, 1435, 130, "Mnemonic"),
    };
}

// Both tables have kBacnetRows data rows. The key column depends on the BACnet type, and messages
// begin with the table's prefix text.
TableSpec table(const char* gridName, TableSchema columns, int bacnetType, const char* section,
                int errorPrefix, std::vector<RulePass> checks) {
    TableSpec spec{.gridName = gridName,
                   .columns = std::move(columns),
                   .dataRows = kBacnetRows,
                   .keyColumn = bacnetKeyColumn(bacnetType),
                   .section = section,
                   .family = RowFamily::Plain,
                   .tickFirst = true,
                   .firstCellReset = "Y"};
    spec.messages = {MessageStyle::Prefixed, errorPrefix};
    spec.checks = std::move(checks);
    return spec;
}

// The declaration has no catalogue of its own: a notice is shown in the English of the compiled-in texts.
std::string defaultText(int index) {
    for (const DefaultText& entry : defaultTexts())
        if (entry.index == index) return std::string(entry.text);
    return " ";
}

} // namespace

// The same indices serve the write table: both schemas put Enable, Address and Object Type at the
// same positions (1, 2 and 3).
int bacnetKeyColumn(int bacnetType) {
    return hasAddressColumn(bacnetType) ? RdAddress : RdObjectType;
}

// Both tables are built for the same BACnet type. The captions are attached in table order: read,
// then write.
TableFileSpec bacnetMasterAccessFile(const BacnetAccessLayout& layout) {
    const int type = layout.bacnetType;
    TableFileSpec spec{.file = ProjectFile::BacnetMasterAccess,
                       .root = kBacnetRoot,
                       .comment = kComment,
                       .tables = {table("ACG1", readSchema(type), type, kBacnetReadSection, kReadErrorPrefix,
                                        bacnetReadChecks(type)),
                                  table("ACG2", writeSchema(type, layout.dali2Positions), type,
                                        kBacnetWriteSection, kWriteErrorPrefix, bacnetWriteChecks(type))}};
    return withCaptions(std::move(spec), {kReadCaption, kWriteCaption});
}

int bacnetTypeOf(const ProjectFileSet& files, std::vector<std::string>* notices, const TextSource* texts) {
    const std::string missing =
        texts ? (*texts)[kBacnetTypeMissingText] : defaultText(kBacnetTypeMissingText);
    // Messages are collected here first and appended at the end, so a null notices pointer
    // suppresses them all.
    std::vector<std::string> told;
    int type = kBacnetIp;
    try {
        const std::optional<int> found = readBacnetType(files.path(ProjectFile::ParGen));
        if (found)
            type = *found;
        else
            told.push_back(missing);
    } catch (const FileError& error) {
        // A load failure reports the file error and then the missing-type text, and the type stays
        // kBacnetIp.
        told = {error.what(), missing};
    }
    if (notices) notices->insert(notices->end(), told.begin(), told.end());
    return type;
}

// A DALI-2 file that cannot be loaded leaves dali2Positions empty. The write Position list then
// holds only "Device 0" … "Device 63", and only the file error is reported.
BacnetAccessLayout readBacnetAccessLayout(const ProjectFileSet& files, std::vector<std::string>* notices,
                                          const TextSource* texts) {
    BacnetAccessLayout layout{bacnetTypeOf(files, notices, texts), {}};
    try {
        layout.dali2Positions = readDali2Positions(files.path(ProjectFile::Dali2Access));
    } catch (const FileError& error) {
        if (notices) notices->push_back(error.what());
    }
    return layout;
}

// Reads the layout afresh on every call, using the context's files, notice list and texts.
TableFileSpec bacnetMasterAccessDeclaration(const TableFileContext& context) {
    return bacnetMasterAccessFile(readBacnetAccessLayout(context.files, context.notices, context.texts));
}

} // namespace corvane
