#include "editors/can_canopen/canopen_schema.h"

namespace corvane {

TableSchema schemaOf(const std::vector<ColumnLine>& lines, bool required) {
    TableSchema schema;
    schema.reserve(lines.size());
    for (const ColumnLine& line : lines) {
        ColumnSpec column;
        column.kind = line.kind;
        column.headerIndex = line.header;
        column.hintIndex = line.hint;
        column.width = line.width;
        column.values = line.values;
        column.centred = line.kind == ColumnKind::Check;
        column.xmlAttribute = line.attribute;
        column.required = required && line.kind != ColumnKind::RowNumber;
        schema.push_back(std::move(column));
    }
    return schema;
}

std::vector<std::string> positionChoices(int size) {
    std::vector<std::string> choices;
    choices.reserve(static_cast<std::size_t>(size) + 1);
    choices.emplace_back("None");
    for (int position = 0; position < size; ++position)
        choices.push_back(std::to_string(position));
    return choices;
}

} // namespace corvane
