/*
 * Compares two configuration folders and returns their differences and the problems met while
 * reading either side, each problem tagged "a" or "b". ParGen.xml is compared field by field
 * through the values its window shows. Each table file is declared and read per side. Files with
 * the same bytes and the same declared shape are skipped; the rest are parsed and compared row by
 * row over the stored columns. Table files run in parallel through shareOut, each writing only its
 * own Comparison, and the results are joined afterwards in registry order, so the output does not
 * depend on scheduling.
 */
#include "app/configuration_comparison.h"

#include "app/table_file_registry.h"
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "common/table/stored_columns.h"
#include "common/table/table_file.h"
#include "settings/par_gen_fields.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <iterator>
#include <optional>
#include <thread>

namespace corvane {

namespace {

// What a changed masked cell shows instead of its texts.
constexpr const char* kMasked = "(masked)";

std::optional<ParGenValues> loadParGen(const std::filesystem::path& folder, const char* side,
                                       Comparison& comparison) {
    const std::string name(fileName(ProjectFile::ParGen));
    try {
        // The read result goes through windowValues, so both sides are compared as the window
        // would show them.
        return windowValues(readParGenFile(folder / name));
    } catch (const FileError& error) {
        comparison.problems.push_back({name, side, error.reason()});
        return std::nullopt;
    }
}

void compareParGen(const std::filesystem::path& a, const std::filesystem::path& b, Comparison& comparison) {
    // Both sides are loaded before the early return, so a failure on each side is reported, not
    // only the first.
    const std::optional<ParGenValues> before = loadParGen(a, "a", comparison);
    const std::optional<ParGenValues> after = loadParGen(b, "b", comparison);
    if (!before || !after) return;
    for (const ParGenField& field : parGenFields()) {
        // Fields are compared as the texts fieldText makes of them; each field that differs
        // becomes one Changed difference, named by the field.
        std::string was = fieldText(field, *before), is = fieldText(field, *after);
        if (was != is)
            comparison.differences.push_back({std::string(fileName(ProjectFile::ParGen)),
                                              {},
                                              {},
                                              {},
                                              std::string(field.name),
                                              Change::Changed,
                                              std::move(was),
                                              std::move(is)});
    }
}

// A table file of one side: declared from that side's own files, its bytes (none when there is no file),
// and its tables once loaded as its window loads them.
struct SideFile {
    TableFileSpec spec;
    std::optional<std::string> content;
    std::vector<TableGrid> tables{};
};

std::optional<SideFile> readSide(const TableFileRow& row, const std::filesystem::path& folder,
                                 const char* side, const TextSource& english,
                                 const CheckEnvironment& environment, Comparison& comparison) {
    const ProjectFileSet files = ProjectFileSet::inside(folder);
    const std::filesystem::path& path = files.path(row.file);
    try {
        // The spec is declared from this side's own files, so the two sides of one table file may
        // declare different tables.
        SideFile read{row.declare({files, environment, nullptr, &english}), std::nullopt};
        std::error_code error;
        // An error from exists() is ignored and counts as no file. readWholeFile may still throw
        // FileError, which becomes a problem of this side.
        if (std::filesystem::exists(path, error)) read.content = readWholeFile(path);
        return read;
    } catch (const FileError& error) {
        comparison.problems.push_back({std::string(fileName(row.file)), side, error.reason()});
        return std::nullopt;
    }
}

bool loadSide(const TableFileRow& row, const std::filesystem::path& folder, const char* side, SideFile& file,
              Comparison& comparison) {
    const std::filesystem::path path = ProjectFileSet::inside(folder).path(row.file);
    // Bytes already read by readSide are parsed rather than read again, so the load sees the same
    // content the byte comparison saw.
    try { // the load makes the tables
        if (file.content)
            parseTableFile(file.spec, *file.content, path, file.tables);
        else
            loadTableFile(file.spec, path, file.tables);
        return true;
    } catch (const FileError& error) {
        comparison.problems.push_back({std::string(fileName(row.file)), side, error.reason()});
        return false;
    }
}

// Whether both sides declare the same tables, so that the same bytes load as the same cells.
bool sameShape(const TableFileSpec& a, const TableFileSpec& b) {
    // The four-iterator std::equal also demands the same number of tables. The inner
    // three-iterator call is reached only after the column counts are found equal.
    return std::equal(a.tables.begin(), a.tables.end(), b.tables.begin(), b.tables.end(),
                      [](const TableSpec& x, const TableSpec& y) {
                          return x.dataRows == y.dataRows && x.columns.size() == y.columns.size() &&
                                 std::equal(x.columns.begin(), x.columns.end(), y.columns.begin(),
                                            [](const ColumnSpec& p, const ColumnSpec& q) {
                                                return p.xmlAttribute == q.xmlAttribute &&
                                                       p.absent == q.absent && p.kind == q.kind;
                                            });
                      });
}

std::string columnTitle(const ColumnSpec& column, const TextSource& english) {
    // A non-negative headerIndex picks the English text; otherwise the column carries its own
    // literal title.
    return column.headerIndex >= 0 ? english[column.headerIndex] : column.headerText;
}

// Holds references only, so it must not outlive the SideFile, spec and names it was made from.
// `rows` is the count of content rows.
struct TableSide {
    const RowNames& names;
    const TableSpec& spec;
    const TableGrid& grid;
    int rows;
};

std::string rowNumber(const RowNames& names, int row) {
    // `row` is 1-based and is shifted by the table's first row number. For example, row 3 with
    // `first` 0 gives "2", and with `first` 1 gives "3".
    return std::to_string(row - 1 + names.first);
}

// The stored columns a comparison reads: not those written with a fixed text whatever the cell holds.
std::vector<int> comparedColumns(const TableSpec& spec) {
    std::vector<int> columns = storedColumns(spec);
    // Columns written with a fixed text store that text whatever the cell holds, so a difference
    // in them would never reach the file.
    std::erase_if(columns,
                  [&](int col) { return spec.columns[static_cast<std::size_t>(col)].written.has_value(); });
    return columns;
}

void compareRow(const std::string& file, const TableSide& a, const TableSide& b, int row,
                const std::vector<int>& columns, const TextSource& english,
                std::vector<Difference>& differences) {
    for (int col : columns) {
        // Columns come from b's spec. A column that a's grid lacks reads as empty, so a non-empty
        // cell in b shows as changed from "".
        const std::string_view was = col < a.grid.ColCount() ? std::string_view(a.grid.text(row, col)) : "";
        const std::string& is = b.grid.text(row, col);
        if (was == is) continue;
        const ColumnSpec& column = b.grid.column(col);
        // Only b's column decides masking, and both texts are replaced, so neither side's value is
        // shown.
        differences.push_back({file,
                               b.names.noun,
                               rowNumber(b.names, row),
                               {},
                               columnTitle(column, english),
                               Change::Changed,
                               column.masked ? kMasked : std::string(was),
                               column.masked ? kMasked : is});
    }
}

void compareTable(const std::string& file, const TableSide& a, const TableSide& b, const TextSource& english,
                  std::vector<Difference>& differences) {
    const std::vector<int> columns = comparedColumns(b.spec);
    // Rows beyond one side's count are added or removed as whole rows, with no per-cell detail.
    // For example, with a.rows 3 and b.rows 5, rows 4 and 5 are Added.
    for (int row = 1; row <= std::max(a.rows, b.rows); ++row) {
        if (row > a.rows || row > b.rows)
            differences.push_back({file,
                                   b.names.noun,
                                   rowNumber(b.names, row),
                                   {},
                                   {},
                                   row > a.rows ? Change::Added : Change::Removed,
                                   {},
                                   {}});
        else
            compareRow(file, a, b, row, columns, english, differences);
    }
}

void compareTableFile(const TableFileRow& row, const std::filesystem::path& a, const std::filesystem::path& b,
                      const TextSource& english, const CheckEnvironment& environment,
                      Comparison& comparison) {
    std::optional<SideFile> before = readSide(row, a, "a", english, environment, comparison);
    std::optional<SideFile> after = readSide(row, b, "b", english, environment, comparison);
    // Both sides are read before returning, so a failure on each is recorded.
    if (!before || !after) return;
    // The same bytes read alike: most files of a site and its template are, and parsing is the cost.
    if (before->content == after->content && sameShape(before->spec, after->spec)) return;
    const bool loadedA = loadSide(row, a, "a", *before, comparison);
    const bool loadedB = loadSide(row, b, "b", *after, comparison);
    if (!loadedA || !loadedB) return;
    const std::string file(fileName(row.file));
    // Only tables present on both sides and named in the registry row are compared.
    const std::size_t tables = std::min({before->tables.size(), after->tables.size(), row.rows.size()});
    for (std::size_t t = 0; t < tables; ++t) {
        const TableSpec& specA = before->spec.tables[t];
        const TableSpec& specB = after->spec.tables[t];
        compareTable(file, {row.rows[t], specA, before->tables[t], contentRows(specA, before->tables[t])},
                     {row.rows[t], specB, after->tables[t], contentRows(specB, after->tables[t])}, english,
                     comparison.differences);
    }
}

// `work(i)` for every i below `count`, shared out among the processor's cores; an exception of any of them
// is thrown again once all have ended.
template <class Work> void shareOut(std::size_t count, const Work& work) {
    // Each index is taken exactly once through the atomic counter. A thread whose work throws
    // stops taking indices, and the other threads take the rest.
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    // hardware_concurrency may report 0, hence the floor of 1.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> helpers;
    // The calling thread works too, so at most min(cores, count) - 1 helpers start. For example, 8
    // cores and 20 files give 7 helpers; one file gives none.
    for (std::size_t h = 1; h < std::min(cores, count); ++h)
        helpers.push_back(std::async(std::launch::async, worker));
    worker();
    // get() waits for each helper and rethrows its exception.
    for (std::future<void>& helper : helpers)
        helper.get();
}

void append(Comparison& to, Comparison&& from) {
    std::move(from.differences.begin(), from.differences.end(), std::back_inserter(to.differences));
    std::move(from.problems.begin(), from.problems.end(), std::back_inserter(to.problems));
}

} // namespace

// The table files are independent, and loading them is nearly all of the time: they are compared at once,
// each into its own result, and the results joined in the registry's order, whatever the cores.
Comparison compareConfigurations(const std::filesystem::path& a, const std::filesystem::path& b,
                                 const TextSource& english, const CheckEnvironment& environment) {
    Comparison comparison;
    compareParGen(a, b, comparison);
    const auto& files = tableFileRegistry();
    // One result slot per file means no two threads write the same Comparison, and the join below
    // keeps registry order.
    std::vector<Comparison> perFile(files.size());
    shareOut(files.size(),
             [&](std::size_t i) { compareTableFile(files[i], a, b, english, environment, perFile[i]); });
    for (Comparison& file : perFile)
        append(comparison, std::move(file));
    return comparison;
}

} // namespace corvane
