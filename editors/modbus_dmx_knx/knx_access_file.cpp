/*
 * Describes the KNX telegram file as a table spec: the column schema with catalogue texts, widths
 * and XML attributes, defaults for attributes a file leaves out, a per-row priority fix-up, and
 * the checks from knx_rules. knxAccessFile puts one table under section "KNX_in_Write" of root
 * "BACnet_to_KNX". knxAccessDeclaration ignores its context and returns the same spec, in the form
 * an editor's file list takes.
 */
#include "editors/modbus_dmx_knx/knx_access_file.h"

#include "common/table/column_builders.h"
#include "editors/modbus_dmx_knx/knx_rules.h"

#include <algorithm>

namespace corvane {

namespace {

using enum ColumnKind;

// The catalogue text that starts every message of this table, ahead of the row number and the
// failing check's text.
constexpr int kErrorRowText = 2648;
constexpr int kCaption = 2600; // the window's
constexpr const char* kVersionComment = "SW_VERSION = 1.707";
constexpr const char* kNormalPriority = "Normal";

// The Format choices in display order; the checks require only that the cell is not blank.
std::vector<std::string> formats() {
    return {"None",
            "Swap16",
            "Swap32",
            "Swap All",
            "Int to Float",
            "Float to Int",
            "Float16 to Float32",
            "Float16 to Int",
            "Float16 to Int * 10",
            "Float16 to Int * 100"};
}

// "No" selects byte mode, which the checks recognise upper-cased as "NO"; "0" to "7" are the start
// bit of bit mode.
std::vector<std::string> bitModes() {
    std::vector<std::string> modes = {"No"};
    for (std::string& bit : numberTexts(0, 7))
        modes.push_back(std::move(bit));
    return modes;
}

// Headers 2614 on, hints 2631 to 2638 then 2640 to 2647 (2639 is no hint).
TableSchema telegramColumns() {
    // The order must match KnxColumn, because the enum values index this vector: RowNumber sits at
    // 0, so KxEnable is 1. Position offers 0 to 1499, one entry per byte of the data array.
    TableSchema columns = {
        column(RowNumber, 2614, 40),
        hintedColumn(Check, 2615, 2631, 50, "Enable"),
        hintedColumn(Text, 2616, 2632, 70, "Source_Address"),
        hintedColumn(Text, 2617, 2633, 80, "Destination_Address"),
        hintedColumn(EditableList, 2618, 2634, 60, "APCI", {"Read", "Write"}),
        hintedColumn(List, 2619, 2635, 75, "Priority", {kKnxPriorities.begin(), kKnxPriorities.end()}),
        hintedColumn(List, 2620, 2636, 110, "Format", formats()),
        hintedColumn(Check, 2621, 2637, 68, "Extended"),
        hintedColumn(Check, 2622, 2638, 50, "ReTest"),
        hintedColumn(Check, 2623, 2640, 52, "On_Command"),
        hintedColumn(Check, 2624, 2641, 71, "On_Change"),
        hintedColumn(Check, 2625, 2642, 62, "On_Timer"),
        hintedColumn(Text, 2626, 2643, 67, "Poll_Time"),
        hintedColumn(List, 2627, 2644, 55, "Position", numberTexts(0, kKnxDataBytes - 1)),
        hintedColumn(List, 2628, 2645, 55, "Bit_Mode", bitModes()),
        hintedColumn(Text, 2629, 2646, 55, "Length"),
        hintedColumn(Text, 2630, 2647, 96, "Mnemonic"),
    };
    // Cells whose attribute a file lacks read as empty, except the five set below: such a telegram
    // reads as enabled, Normal priority, no format, and not sent on command or on timer.
    emptyWhenAbsent(columns);
    columns[KxEnable].absent = "Y";
    columns[KxPriority].absent = kNormalPriority;
    columns[KxFormat].absent = "None";
    columns[KxOnCommand].absent = "N";
    columns[KxOnTimer].absent = "N";
    return columns;
}

// A priority outside the list reads as "Normal".
void knownPriority(TableGrid& grid, int row, const std::vector<bool>&) {
    // The comparison is exact, so "normal", " Low" or a blank cell is not in the list and becomes
    // "Normal".
    const std::string& priority = grid.text(row, KxPriority);
    if (std::find(kKnxPriorities.begin(), kKnxPriorities.end(), priority) == kKnxPriorities.end())
        grid.setText(row, KxPriority, kNormalPriority);
}

} // namespace

TableFileSpec knxAccessFile() {
    // The first row whose Source_Address is blank ends the table, so a blank source cannot sit
    // between telegrams.
    TableSpec table{.gridName = "ACG_KNX_in_Write",
                    .columns = telegramColumns(),
                    .dataRows = kKnxTelegramRows,
                    .keyColumn = KxSource,
                    .section = "KNX_in_Write",
                    .tickFirst = true,
                    .firstCellReset = "Y"};
    // Runs knownPriority on each row as it is read, so the Priority list never shows a text it
    // lacks.
    table.afterRowRead = knownPriority;
    table.messages = {MessageStyle::Prefixed, kErrorRowText};
    table.checks = knxChecks();
    table.caption = kCaption;
    return {.file = ProjectFile::KnxAccess,
            .root = "BACnet_to_KNX",
            .comment = kVersionComment,
            .tables = {std::move(table)}};
}

TableFileSpec knxAccessDeclaration(const TableFileContext&) {
    return knxAccessFile();
}

} // namespace corvane
