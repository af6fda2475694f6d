/*
 * Tests CSV export and import of one small table in a fixed grid. Export is checked byte for byte.
 * Import is checked against the rows it returns, the lines it could not place, the cells it cut
 * and the errors it throws. English and Italian catalogues let header titles match in either
 * language. Keyed tables add a merge mode and a replace mode that place records by a key column or
 * by row place.
 */
#include "spreadsheet/table_csv.h"

#include <gtest/gtest.h>

#include <map>

namespace corvane {
namespace {

// An index with no entry returns the empty member, so a column without a catalogue title gets an
// empty header instead of an error.
class MapTexts : public TextSource {
  public:
    explicit MapTexts(std::map<int, std::string> texts) : texts_(std::move(texts)) {}
    const std::string& operator[](int index) const override {
        auto found = texts_.find(index);
        return found == texts_.end() ? blank_ : found->second;
    }

  private:
    std::map<int, std::string> texts_;
    std::string blank_;
};

// Indexes 1 to 4 are the headerIndex values used by sampleTable, so both catalogues title the same
// four columns.
const MapTexts kEnglish({{1, "Enable"}, {2, "Name"}, {3, "Mode"}, {4, "Password"}});
const MapTexts kItalian({{1, "Abilita"}, {2, "Nome"}, {3, "Modo"}, {4, "Parola d'ordine"}});

ColumnSpec column(ColumnKind kind, int header, std::string attribute) {
    ColumnSpec spec;
    spec.kind = kind;
    spec.headerIndex = header;
    spec.xmlAttribute = std::move(attribute);
    return spec;
}

// Enable (check), Name (key, at most 8 characters), Mode (list A/B), Password (masked), Note (hidden, a fixed
// title), Shown (not stored); three rows.
TableSpec sampleTable() {
    // keyColumn 2 is Name's position in columns, counting the row-number column at position 0.
    TableSpec spec{.gridName = "Sample", .dataRows = 3, .keyColumn = 2};
    spec.columns.push_back(column(ColumnKind::RowNumber, -1, ""));
    spec.columns.push_back(column(ColumnKind::Check, 1, "En"));
    spec.columns.push_back(column(ColumnKind::Text, 2, "Name"));
    spec.columns.back().maxLength = 8;
    spec.columns.push_back(column(ColumnKind::List, 3, "Mode"));
    spec.columns.back().values = {"A", "B"};
    spec.columns.push_back(column(ColumnKind::Text, 4, "Pw"));
    spec.columns.back().masked = true;
    spec.columns.push_back(column(ColumnKind::Text, -1, "Note"));
    spec.columns.back().headerText = "Note";
    spec.columns.back().hidden = true;
    // The read-only column is the last column. Export writes only five titles, yet each row still
    // carries it as its sixth cell (s1, s2).
    spec.columns.push_back(column(ColumnKind::ReadOnly, -1, ""));
    return spec;
}

TableGrid sampleGrid(const TableSpec& spec) {
    TableGrid grid(spec.columns, spec.dataRows);
    // Each row takes six values, one for every column after the row-number column. Row 3 is left
    // empty.
    grid.setRowCells(1, {"Y", "one", "A", "secret", "n1", "s1"});
    grid.setRowCells(2, {"N", "two", "B", "", "", "s2"});
    return grid;
}

TEST(TableCsv, ExportsTheContentUnderEnglishTitles) {
    const TableSpec spec = sampleTable();
    const TableGrid grid = sampleGrid(spec);
    // With false, the masked Password is written empty; with true, its "secret" appears. The
    // export starts with the three UTF-8 byte-order-mark bytes and ends each record with CRLF.
    // Empty row 3 produces no record.
    EXPECT_EQ(exportTableCsv(spec, grid, kEnglish, {';', false}), "\xEF\xBB\xBF"
                                                                  "Enable;Name;Mode;Password;Note\r\n"
                                                                  "Y;one;A;;n1\r\n"
                                                                  "N;two;B;;\r\n");
    EXPECT_EQ(exportTableCsv(spec, grid, kEnglish, {',', true}), "\xEF\xBB\xBF"
                                                                 "Enable,Name,Mode,Password,Note\r\n"
                                                                 "Y,one,A,secret,n1\r\n"
                                                                 "N,two,B,,\r\n");
}

struct ImportCase {
    const char* name;
    const char* csv;
    std::vector<TableRow> rows;
    std::vector<int> unplacedLines;
};

TEST(TableCsv, ImportsRecordsIntoTheTablesRows) {
    const ImportCase cases[] = {
        {"English titles",
         "Enable,Name,Mode,Password,Note\nN,uno,B,,x\n",
         {{"N", "uno", "B", "secret", "x", "s1"}},
         {}},
        {"Italian titles, other order, a column missing",
         "Modo;Nome\nB;uno\nA;due\n",
         {{"Y", "uno", "B", "secret", "n1", "s1"}, {"N", "due", "A", "", "", "s2"}},
         {}},
        {"attribute names, check box in lower case or empty",
         "en,NAME,pw\ny,a,new\n,b,\n",
         {{"Y", "a", "A", "new", "n1", "s1"}, {"N", "b", "B", "", "", "s2"}},
         {}},
        {"an unknown column, a bad check box, a value the list lacks",
         "Name,Colour,Enable,Mode\n"
         "a,red,maybe,A\nb,red,Y,C\nc,red,N,B\n",
         {{"N", "c", "B", "secret", "n1", "s1"}},
         {1, 2, 3}},
        {"more records than rows",
         "Name\na\nb\nc\nd\ne\n",
         {{"Y", "a", "A", "secret", "n1", "s1"}, {"N", "b", "B", "", "", "s2"}, {"N", "c", "", "", "", ""}},
         {5, 6}},
        {"fewer fields than the header", "Name,Mode\nz\n", {{"Y", "z", "A", "secret", "n1", "s1"}}, {}},
    };
    const TableSpec spec = sampleTable();
    const TableGrid grid = sampleGrid(spec);
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No mode is passed here, and the first and second catalogues are both tried on header
        // titles.
        const TableImport result = importTableCsv(spec, grid, parseCsv(c.csv), kEnglish, kItalian);
        EXPECT_EQ(result.rows, c.rows);
        std::vector<int> lines;
        for (const UnplacedRecord& record : result.unplaced)
            lines.push_back(record.line);
        EXPECT_EQ(lines, c.unplacedLines);
    }
}

// A field longer than its cell holds is cut, at the column's declared maximum (Name: 8) or at 255
// characters, and the cell is named; the cuts of a record left out are not told.
TEST(TableCsv, AFieldLongerThanItsCellIsCut) {
    const TableSpec spec = sampleTable();
    const TableGrid grid = sampleGrid(spec);
    const std::string csv = "Name,Note,Mode\nninechars," + std::string(300, 'x') + ",A\nok,short,B\n" +
                            std::string(20, 'z') + ",,C\n";
    const TableImport result = importTableCsv(spec, grid, parseCsv(csv), kEnglish, kItalian);
    ASSERT_EQ(result.rows.size(), 2u);
    EXPECT_EQ(result.rows[0][1], "ninechar");
    // Note declares no maximum, so the 255-character limit applies.
    EXPECT_EQ(result.rows[0][4], std::string(255, 'x'));
    EXPECT_EQ(result.rows[1][1], "ok");
    EXPECT_EQ(result.cut, (std::vector<CellPosition>{{1, 2}, {1, 5}}));
    ASSERT_EQ(result.unplaced.size(), 1u); // "C" is no entry of the list
    EXPECT_EQ(result.unplaced[0].line, 4);
}

TEST(TableCsv, RefusesAFileItCannotPlaceAsAWhole) {
    const struct {
        const char* name;
        const char* csv;
        int line;
    } cases[] = {
        {"another table's file", "Port,Speed\n1,2\n", 1},
        {"a column named twice", "Name,Nome\na,b\n", 1},
        {"more fields than the header", "Name,Mode\na,A\nb,B,extra\n", 3},
    };
    const TableSpec spec = sampleTable();
    const TableGrid grid = sampleGrid(spec);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            importTableCsv(spec, grid, parseCsv(c.csv), kEnglish, kItalian);
            ADD_FAILURE() << "imported";
        } catch (const CsvError& error) {
            EXPECT_EQ(error.line(), c.line) << error.what();
        }
    }
}

// A table declaring a key: its Name column, or the row's place counted from 0 (the place exported first
// under the row number's title).
TableSpec keyedTable(int keyColumn) {
    // The row-number column gets the title "ID", and with it a column in the export.
    TableSpec spec = sampleTable();
    spec.columns[0].headerText = "ID";
    // keyColumn 0 keys by the row-number column, that is by place. Places count from `first`. A
    // keyColumn of -1 gives a table with no key.
    spec.key = {.column = keyColumn, .first = 0};
    return spec;
}

struct KeyedCase {
    const char* name;
    int keyColumn;
    ImportMode mode;
    const char* csv;
    std::vector<TableRow> rows;
    std::vector<int> lines; // per row, the line it came from
    std::vector<int> unplacedLines;
};

TEST(TableCsv, PlacesRecordsByTheDeclaredKey) {
    const TableRow one = {"Y", "one", "A", "secret", "n1", "s1"};
    const TableRow two = {"N", "two", "B", "", "", "s2"};
    const TableRow reset = {"", "", "", "", "", ""}; // a plain table's check box resets empty
    const KeyedCase cases[] = {
        {"merge: a known key changes its row, a new one is added",
         2,
         ImportMode::Merge,
         "Mode,Name\nA,two\nB,new\n",
         {one, {"N", "two", "A", "", "", "s2"}, {"N", "new", "B", "", "", ""}},
         {0, 2, 3},
         {}},
        {"merge: a blank key, a key past the table's rows",
         2,
         ImportMode::Merge,
         "Name,Mode\n ,A\nx,A\ny,B\n",
         {one, two, {"N", "x", "A", "", "", ""}},
         {0, 0, 3},
         {2, 4}},
        {"replace of a table keyed by another column: file order",
         2,
         ImportMode::Replace,
         "Name\ntwo\n",
         {{"Y", "two", "A", "secret", "n1", "s1"}},
         {2},
         {}},
        {"replace by place: the rows not named are reset",
         0,
         ImportMode::Replace,
         "ID,Name,Mode\n2,c,B\n0,a,A\n",
         {{"", "a", "A", "", "", ""}, reset, {"", "c", "B", "", "", ""}},
         {3, 0, 2},
         {}},
        {"merge by place: the rows not named stay, a place the table lacks",
         0,
         ImportMode::Merge,
         "ID,Mode\n1,A\n3,A\n",
         {one, {"N", "two", "A", "", "", "s2"}, {"N", "", "", "", "", ""}},
         {0, 2, 0},
         {3}},
    };
    for (const KeyedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TableSpec spec = keyedTable(c.keyColumn);
        const TableImport result =
            importTableCsv(spec, sampleGrid(spec), parseCsv(c.csv), kEnglish, kItalian, c.mode);
        EXPECT_EQ(result.rows, c.rows);
        EXPECT_EQ(result.lines, c.lines);
        std::vector<int> lines;
        for (const UnplacedRecord& record : result.unplaced)
            lines.push_back(record.line);
        EXPECT_EQ(lines, c.unplacedLines);
    }
    const TableSpec byPlace = keyedTable(0);
    // substr(3, 42) skips the three byte-order-mark bytes. The 42 characters are the header with
    // CRLF (35) plus "0,Y,one" (7), so row 1 is exported at place 0 under "ID".
    EXPECT_EQ(exportTableCsv(byPlace, sampleGrid(byPlace), kEnglish, {',', false}).substr(3, 42),
              "ID,Enable,Name,Mode,Password,Note\r\n0,Y,one");
}

TEST(TableCsv, RefusesAMergeItCannotMatch) {
    const struct {
        const char* name;
        int keyColumn;
        const char* csv;
        const char* message;
    } cases[] = {
        {"a key on two lines", 2, "Name,Mode\none,A\ntwo,B\n one,B\n",
         "line 4: \"Name\" one is also on line 2"},
        {"a place on two lines", 0, "ID,Mode\n1,A\n01,B\n", "line 3: \"ID\" 01 is also on line 2"},
        {"no key column", 2, "Mode\nA\n", "line 1: no column \"Name\" to merge by"},
        {"a table without a key", -1, "Name\na\n", "line 1: the table declares no key to merge by"},
    };
    // For example, " one" clashes with "one" and "01" clashes with "1", so keys are compared after
    // spaces are trimmed and places are compared as numbers. Each failure is reported on the later
    // line and names the earlier one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TableSpec spec = keyedTable(c.keyColumn);
        try {
            importTableCsv(spec, sampleGrid(spec), parseCsv(c.csv), kEnglish, kItalian, ImportMode::Merge);
            ADD_FAILURE() << "imported";
        } catch (const CsvError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace corvane
