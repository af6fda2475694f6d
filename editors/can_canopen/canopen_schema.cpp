/*
 * Turns the editors' column lines into a table schema, and lists the choices a data-byte column
 * offers.
 */
#include "editors/can_canopen/canopen_schema.h"

#include "common/table/column_builders.h"

namespace corvane {

TableSchema schemaOf(const std::vector<ColumnLine>& lines, bool required) {
    TableSchema schema;
    schema.reserve(lines.size());
    for (const ColumnLine& line : lines) {
        ColumnSpec spec =
            hintedColumn(line.kind, line.header, line.hint, line.width, line.attribute, line.values);
        // The row-number column is never required, so with `required` set, three lines get the
        // flags false, true, true.
        spec.required = required && line.kind != ColumnKind::RowNumber;
        schema.push_back(std::move(spec));
    }
    return schema;
}

std::vector<std::string> positionChoices(int size) {
    std::vector<std::string> choices;
    // One slot for "None" plus one per position: size 8 gives 9 choices, "None" and "0" … "7".
    choices.reserve(static_cast<std::size_t>(size) + 1);
    choices.emplace_back("None");
    for (int position = 0; position < size; ++position)
        choices.push_back(std::to_string(position));
    return choices;
}

} // namespace corvane
