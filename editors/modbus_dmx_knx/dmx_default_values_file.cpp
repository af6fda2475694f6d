/*
 * Describes DMX_Default_Values.xml as a single table whose row count is DMX_Num_Channels from the
 * settings file. The declaration reads that count first, then builds the spec. Each row holds a
 * channel's default value, checked from 0 to 255, and a mnemonic; missing attributes load as empty
 * cells, and rows beyond the count are dropped.
 */
#include "editors/modbus_dmx_knx/dmx_default_values_file.h"

#include "common/file_error.h"
#include "common/table/column_builders.h"
#include "common/text_util.h"
#include "common/xml_file.h"

namespace corvane {

namespace {

using enum ColumnKind;

constexpr int kErrorRowText = 1307;
constexpr int kValueRangeText = 1308;

TableSchema channelColumns() {
    TableSchema columns = {
        column(RowNumber, 1304, 100),
        column(Text, 1305, 100, "Default_Value"),
        column(Text, 1306, 250, "Mnemonic"),
    };
    emptyWhenAbsent(columns);
    return columns;
}

} // namespace

int dmxChannelCount(const std::filesystem::path& parGenPath, std::vector<std::string>* notices) {
    // An error while checking for the file counts as no file, which gives 512.
    std::error_code ignored;
    if (!std::filesystem::exists(parGenPath, ignored)) return kDmxMaxChannels;
    try {
        pugi::xml_document document;
        loadXmlFile(parGenPath, document);
        // A missing setting gives empty text, and the fallback given to parseIntOr is 512.
        const int channels =
            parseIntOr(childTextOr(rootOf(document), "DMX_Num_Channels", ""), kDmxMaxChannels);
        // Values outside 1 to 512 also fall back: 600 gives 512, 24 gives 24.
        return channels >= 1 && channels <= kDmxMaxChannels ? channels : kDmxMaxChannels;
    } catch (const FileError& error) {
        if (notices) notices->push_back(error.what());
        return kDmxMaxChannels;
    }
}

TableFileSpec dmxDefaultValuesFile(int channels) {
    // The table's size follows the settings: rows beyond it are left out without a word.
    TableSpec table{.gridName = "ACG_DMX_Def_Val",
                    .columns = channelColumns(),
                    .dataRows = channels,
                    .extent = TableExtent::AllRows,
                    .rowElement = "Row",
                    .excess = ExcessRows::Dropped,
                    .firstCellReset = "0"};
    table.messages = {MessageStyle::Prefixed, kErrorRowText};
    // The value rule checks column 1 of each row against 0 to 255, with messages prefixed by text
    // 1307.
    table.checks = {{.rules = {intRange(DxDefaultValue, 0, 255, kValueRangeText)}}};
    return {
        .file = ProjectFile::DmxDefaultValues, .root = "DMX_Default_Values", .tables = {std::move(table)}};
}

TableFileSpec dmxDefaultValuesDeclaration(const TableFileContext& context) {
    return dmxDefaultValuesFile(dmxChannelCount(context.files.path(ProjectFile::ParGen), context.notices));
}

} // namespace corvane
