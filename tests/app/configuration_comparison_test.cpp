// Two configurations compared by meaning over every declared table file and the communication settings: a
// change in each kind of cell is one difference, named by file, row and column; a row only one side holds is
// added or removed; a file holding only its defaults is the same as no file.
#include "app/configuration_comparison.h"
#include "app/table_file_registry.h"
#include "common/table/stored_columns.h"
#include "common/table/table_file.h"
#include "settings/par_gen_fields.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace corvane {
namespace {

namespace fs = std::filesystem;

class ConfigurationComparison : public ::testing::Test {
  protected:
    ConfigurationComparison() { english.FillDefaultTexts(); }

    Comparison compare() { return compareConfigurations(a.path(), b.path(), english, {}); }

    // The file's tables as a configuration without the file has them.
    static std::vector<TableGrid> defaults(const TableFileSpec& spec) {
        std::vector<TableGrid> tables = makeTables(spec);
        loadTableFile(spec, "", tables);
        return tables;
    }

    TextCatalogue english;
    testing::TempDir a, b;
};

std::string title(const ColumnSpec& column, const TextSource& english) {
    return column.headerIndex >= 0 ? english[column.headerIndex] : column.headerText;
}

// A text a cell of `column` may hold in `row`: the `choice`-th of a list's values, a tick for a check box.
std::string cellValue(const TableGrid& grid, int row, int col, int choice) {
    const ColumnSpec& column = grid.column(col);
    if (isCheck(column)) return choice == 0 ? "Y" : "N";
    const std::vector<std::string> values = grid.listFor(row, col);
    if (column.kind == ColumnKind::List && values.size() > 1)
        return values[static_cast<std::size_t>(choice) % values.size()];
    return (choice == 0 ? "1" : "2");
}

// The first compared column of each kind in a table.
std::map<ColumnKind, int> columnsByKind(const TableSpec& spec) {
    std::map<ColumnKind, int> found;
    for (int col : storedColumns(spec))
        if (!spec.columns[static_cast<std::size_t>(col)].written)
            found.emplace(spec.columns[static_cast<std::size_t>(col)].kind, col);
    return found;
}

TEST_F(ConfigurationComparison, AFileOfDefaultsIsTheSameAsNoFile) {
    const ProjectFileSet files = ProjectFileSet::inside(b.path());
    writeParGenFile(files.path(ProjectFile::ParGen), defaultParGenValues());
    for (const TableFileRow& row : tableFileRegistry()) {
        const TableFileSpec spec = row.declare({files});
        writeTableFile(spec, defaults(spec), files.path(row.file));
    }
    const Comparison comparison = compare();
    EXPECT_TRUE(comparison.equal()) << (comparison.differences.empty()
                                            ? comparison.problems.front().message
                                            : describe(comparison.differences.front()));
}

// In every table of every file, a row filled on both sides and then one cell of each kind of column changed
// on the second side: exactly that cell is named, with the row's noun, its number and the column's title.
TEST_F(ConfigurationComparison, EachKindOfCellChangedIsNamedOnce) {
    const ProjectFileSet filesA = ProjectFileSet::inside(a.path()), filesB = ProjectFileSet::inside(b.path());
    int cases = 0;
    for (const TableFileRow& row : tableFileRegistry()) {
        const TableFileSpec spec = row.declare({filesA});
        ASSERT_EQ(row.rows.size(), spec.tables.size())
            << fileName(row.file) << ": a noun for each table's rows";
        std::set<std::string> nouns;
        for (std::size_t t = 0; t < spec.tables.size(); ++t) {
            const TableSpec& table = spec.tables[t];
            const RowNames& names = row.rows[t];
            SCOPED_TRACE(std::string(fileName(row.file)) + " " + table.gridName);
            EXPECT_TRUE(nouns.insert(names.noun).second) << "two tables of a file name their rows alike";
            std::set<std::string> titles;
            for (int col : storedColumns(table))
                EXPECT_TRUE(
                    titles.insert(title(table.columns[static_cast<std::size_t>(col)], english)).second)
                    << "column " << col << " has the title of another";
            std::vector<TableGrid> filled = defaults(spec);
            TableGrid& grid = filled[t];
            for (int col : storedColumns(table))
                grid.setText(1, col, cellValue(grid, 1, col, 0));
            for (const auto& [kind, col] : columnsByKind(table)) {
                std::vector<TableGrid> changed = filled;
                changed[t].setText(1, col, cellValue(grid, 1, col, 1));
                writeTableFile(spec, filled, filesA.path(row.file));
                writeTableFile(spec, changed, filesB.path(row.file));
                const Comparison comparison = compare();
                ASSERT_EQ(comparison.differences.size(), 1u) << "column " << col;
                const Difference& difference = comparison.differences.front();
                const ColumnSpec& column = table.columns[static_cast<std::size_t>(col)];
                EXPECT_EQ(difference, (Difference{std::string(fileName(row.file)),
                                                  names.noun,
                                                  std::to_string(names.first),
                                                  {},
                                                  title(column, english),
                                                  Change::Changed,
                                                  column.masked ? "(masked)" : grid.text(1, col),
                                                  column.masked ? "(masked)" : changed[t].text(1, col)}));
                ++cases;
            }
            fs::remove(filesA.path(row.file));
            fs::remove(filesB.path(row.file));
        }
    }
    EXPECT_GE(cases, 30);
}

// A row within one side's content only is added or removed as a whole, in every table whose content can grow.
TEST_F(ConfigurationComparison, ARowOnlyOneSideHoldsIsAddedOrRemoved) {
    const ProjectFileSet filesA = ProjectFileSet::inside(a.path()), filesB = ProjectFileSet::inside(b.path());
    for (const TableFileRow& row : tableFileRegistry()) {
        const TableFileSpec spec = row.declare({filesA});
        for (std::size_t t = 0; t < spec.tables.size(); ++t) {
            const TableSpec& table = spec.tables[t];
            const RowNames& names = row.rows.at(t);
            SCOPED_TRACE(std::string(fileName(row.file)) + " " + table.gridName);
            std::vector<TableGrid> one = defaults(spec);
            const int next = contentRows(table, one[t]) + 1;
            if (next > one[t].dataRows()) continue; // its defaults fill it (a key that is never blank)
            for (int col : storedColumns(table))
                one[t].setText(next, col, cellValue(one[t], next, col, 0));
            writeTableFile(spec, one, filesB.path(row.file));
            const std::string file(fileName(row.file)), number = std::to_string(next - 1 + names.first);
            Comparison comparison = compare();
            EXPECT_EQ(comparison.differences,
                      std::vector<Difference>({{file, names.noun, number, {}, {}, Change::Added, {}, {}}}));
            fs::rename(filesB.path(row.file), filesA.path(row.file));
            comparison = compare();
            EXPECT_EQ(comparison.differences,
                      std::vector<Difference>({{file, names.noun, number, {}, {}, Change::Removed, {}, {}}}));
            fs::remove(filesA.path(row.file));
        }
    }
}

TEST_F(ConfigurationComparison, EverySettingsFieldIsNamed) {
    for (const ParGenField& field : parGenFields()) {
        SCOPED_TRACE(std::string(field.name));
        ParGenValues values = defaultParGenValues();
        const std::string before = fieldText(field, values);
        const std::string after = field.isFlag()           ? (before == "1" ? "0" : "1")
                                  : field.keys.size() == 4 ? "192.168.1.21"
                                                           : "4321";
        ASSERT_TRUE(setFieldText(field, after, values));
        writeParGenFile(b / "ParGen.xml", values);
        EXPECT_EQ(compare().differences,
                  std::vector<Difference>(
                      {{"ParGen.xml", {}, {}, {}, std::string(field.name), Change::Changed, before, after}}));
    }
}

// A file that cannot be read on either side is a problem of that side, and the sides are not equal.
TEST_F(ConfigurationComparison, AFileThatCannotBeReadIsAProblemOfItsSide) {
    b.write("DALI2_Access.xml", "<DALI2_Access><DALI2_Functions_Rules></DALI2_Access>");
    a.write("ParGen.xml", "not XML");
    const Comparison comparison = compare();
    EXPECT_TRUE(comparison.differences.empty());
    ASSERT_EQ(comparison.problems.size(), 2u);
    EXPECT_EQ(comparison.problems[0].file, "ParGen.xml");
    EXPECT_EQ(comparison.problems[0].side, "a");
    EXPECT_EQ(comparison.problems[1].file, "DALI2_Access.xml");
    EXPECT_EQ(comparison.problems[1].side, "b");
    EXPECT_FALSE(comparison.equal());
}

} // namespace
} // namespace corvane
