#pragma once
// Two configuration folders compared by meaning, not by bytes: the communication settings field by field,
// then every table file as its window loads it (defaults applied, so a file absent on one side and holding
// only defaults on the other is no difference), table by table, row by row, stored column by column.
#include "common/difference.h"
#include "common/table/row_rules.h"
#include "common/text_source.h"

#include <filesystem>

namespace corvane {

// `a` is the first side, `b` the second: a row only `b` holds is added. Columns are named by their English
// titles from `english`; a masked column's texts are never shown.
Comparison compareConfigurations(const std::filesystem::path& a, const std::filesystem::path& b,
                                 const TextSource& english, const CheckEnvironment& environment);

} // namespace corvane
