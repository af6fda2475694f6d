/*
 * Loads the DALI-2 file through its own declaration, with a hook on the rules table that records,
 * as each row is read, every row whose Enable is absent or neither "Y" nor "N". Only recorded rows
 * within the content then become messages.
 */
#include "dali/dali2_enable_check.h"

#include "common/table/row_rules.h"
#include "common/table/table_file.h"
#include "dali/dali2_access_file.h"

namespace corvane {

std::vector<std::string> undecidedRuleEnables(const std::filesystem::path& path, const TextSource& texts) {
    constexpr int kEnable = 1 + RuEnable;
    TableFileSpec spec = dali2AccessFile();
    std::vector<int> undecided;
    // Read the Enable texts as written, before the window's reading ticks them.
    spec.tables[RulesTable].afterRowRead = [&](TableGrid& grid, int row, const std::vector<bool>& present) {
        const std::string& enable = grid.text(row, kEnable);
        if (!present[kEnable] || (enable != "Y" && enable != "N")) undecided.push_back(row);
    };
    std::vector<TableGrid> tables;
    loadTableFile(spec, path, tables);
    const int content = contentRows(spec.tables[RulesTable], tables[RulesTable]);
    std::vector<std::string> messages;
    // Rows are recorded before the content's end is known, so rows past it are dropped here.
    for (int row : undecided)
        if (row <= content) messages.push_back(formatRowMessage(texts[kUndecidedEnableText], row));
    return messages;
}

} // namespace corvane
