#include "spreadsheet/table_csv.h"

#include <gtest/gtest.h>

#include <map>

namespace corvane {
namespace {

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
    spec.columns.push_back(column(ColumnKind::ReadOnly, -1, ""));
    return spec;
}

TableGrid sampleGrid(const TableSpec& spec) {
    TableGrid grid(spec.columns, spec.dataRows);
    grid.setRowCells(1, {"Y", "one", "A", "secret", "n1", "s1"});
    grid.setRowCells(2, {"N", "two", "B", "", "", "s2"});
    return grid;
}

TEST(TableCsv, ExportsTheContentUnderEnglishTitles) {
    const TableSpec spec = sampleTable();
    const TableGrid grid = sampleGrid(spec);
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

} // namespace
} // namespace corvane
