// Spreadsheets as other programs save them import as expected: LibreOffice Calc's CSV (made by
// scripts/libreoffice-csv-fixture: comma, LF line ends, no mark, numbers from number cells, a field over two
// lines) and Excel's ';' dialect (a mark, CR LF, check boxes in lower case, quoted separators and quotes).
#include "common/table/table_document.h"
#include "dali/dali2_access_file.h"
#include "spreadsheet/table_csv.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(SpreadsheetFixtures, OtherProgramsFilesImportAsExpected) {
    const struct {
        const char* file;
        std::vector<std::string> mnemonics;
        std::vector<std::string> enables;
    } cases[] = {
        {"libreoffice_rules.csv",
         {"Hall, \"east\" wing", "Z\u00fcrich S\u00fcd \u2600", "two\nlines"},
         {"Y", "N", "Y"}},
        {"excel_semicolon_rules.csv",
         {"Flur; S\u00fcd", "Stra\u00dfe \"Nord\"", "zwei\r\nZeilen"},
         {"Y", "N", "Y"}},
    };
    TextCatalogue english;
    english.FillDefaultTexts();
    testing::TempDir dir;
    const ProjectFileSet files = ProjectFileSet::inside(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TableDocument document;
        document.declare({dali2AccessDeclaration(TableFileContext{files})});
        const int rules = 1;
        const TableImport result = importTableCsv(
            document.tableSpec(rules), document.grid(rules),
            readCsvFile(std::filesystem::path(CORVANE_SPREADSHEET_TEST_DATA) / c.file), english, english);
        EXPECT_TRUE(result.unplaced.empty()) << result.unplaced.front().problem.value;
        ASSERT_EQ(result.rows.size(), 3u);
        EXPECT_EQ(result.lines, (std::vector<int>{2, 3, 5})); // a record ends on its last line
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(result.rows[r].front(), c.enables[r]);
            EXPECT_EQ(result.rows[r].back(), c.mnemonics[r]);
        }
        EXPECT_EQ(result.rows[2], (TableRow{"Y", "Device", "Led Lamp", "63", "255", "254", "60000", "0", "",
                                            "12", "1", c.mnemonics[2]}));
        document.setRows(rules, result.rows);
        EXPECT_TRUE(document.check(english, {}).empty()) << document.check(english, {}).front().message;
    }
}

} // namespace
} // namespace corvane
