// One file layer for every declared table file: reading, writing, checking, load problems.
#include "common/table/table_file.h"

#include "common/file_error.h"
#include "tests/common/table/test_table_file.h"
#include "tests/support/numbered_texts.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::testTableFile;

// Builds the XML text of a file with the root and the two section elements the test spec declares.
// Outputs default to empty so that a test can give rows for the inputs alone.
std::string file(const std::string& inputs, const std::string& outputs = "") {
    return "<Test_File><Inputs>" + inputs + "</Inputs><Outputs>" + outputs + "</Outputs></Test_File>";
}

// Holds both results of one parse: the grids it filled and the outcome it returned.
struct Loaded {
    std::vector<TableGrid> tables;
    LoadOutcome outcome;
};

// Parses the content against the test spec under the name "Test.xml". The grids come back through
// the out parameter and the counts through the returned outcome.
Loaded parse(const std::string& content) {
    Loaded loaded;
    loaded.outcome = parseTableFile(testTableFile(), content, "Test.xml", loaded.tables);
    return loaded;
}

// Returns the reason of the FileError that a parse throws, or "loaded" when the content parses.
// This lets a table of bad inputs be checked in one loop.
std::string loadFailure(const std::string& content) {
    try {
        parse(content);
    } catch (const FileError& error) {
        return error.reason();
    }
    return "loaded";
}

TEST(TableFile, ResetTablesNumberRowsAndResetTheirFirstColumn) {
    std::vector<TableGrid> tables = makeTables(testTableFile());
    ASSERT_EQ(tables.size(), 2u);
    // Seven rows are row 0 plus six data rows. Column 0 of each row holds that row's number.
    EXPECT_EQ(tables[0].RowCount(), 7);
    EXPECT_EQ(tables[0].text(6, 0), "6");
    EXPECT_EQ(tables[0].text(6, 1), "Y"); // firstCellReset
    EXPECT_EQ(tables[1].text(4, 7), "");  // a check box of the plain family is emptied like any text
}

TEST(TableFile, RowsFillByPositionWithAbsentAttributesAsDeclared) {
    // Rows are placed in document order. The comment is skipped, the element named "other" still
    // fills row 2, and row 3 stays empty. So rowsRead counts two rows in each section.
    Loaded loaded =
        parse(file("<row Name=\"a\" Port=\"1\"/><!--not a row--><other En=\"N\" Name=\"b\" Kind=\"y\"/>",
                   "<row Id=\"1\" Timer=\"Y\"/><row Id=\"2\" Timer=\"Y\" Time=\"5\"/>"));
    const TableGrid& inputs = loaded.tables[0];
    EXPECT_EQ(inputs.rowCells(1), (TableRow{"Y", "a", "1", "", "x", ""})); // absent En and Kind as declared
    EXPECT_EQ(inputs.rowCells(2),
              (TableRow{"N", "b", "", "", "y", ""})); // the element's name is not compared
    EXPECT_EQ(inputs.text(3, 2), "");
    EXPECT_EQ(loaded.tables[1].text(1, 8), "1000"); // afterRowRead: a timer without a time
    EXPECT_EQ(loaded.tables[1].text(2, 8), "5");
    EXPECT_EQ(loaded.outcome.rowsRead, (std::vector<int>{2, 2}));
}

TEST(TableFile, AFileThatCannotBeLoadedNamesTheReasonAndTheLine) {
    const struct {
        const char* content;
        const char* reason;
    } cases[] = {
        {"<Test_File><Inputs>", "is not valid XML"},
        {"<!--x-->\n<Test_File/>", "does not start with an element (line 1)"},
        {"", "is not valid XML"},
        {"<Test_File><Inputs/></Test_File>", "has no \"Outputs\" element"},
        {"<Test_File><Inputs/><Outputs>\n<row Id=\"1\"/>\n<row Address=\"x\"/></Outputs></Test_File>",
         "row 2 of \"Outputs\" has no \"Id\" attribute (line 3)"},
    };
    // Each reason is matched as a prefix through rfind at position 0, so any text after it does
    // not fail the case. On a mismatch the stream prints the content and the whole reason.
    for (const auto& c : cases)
        EXPECT_EQ(loadFailure(c.content).rfind(c.reason, 0), 0u)
            << c.content << " -> " << loadFailure(c.content);
}

TEST(TableFile, RowsBeyondATableAreCountedNeverStored) {
    std::string rows;
    // Nine rows go into a table of six data rows. Row 6 is the last one stored, and rows 7 to 9
    // are counted as beyond, giving 3 for Inputs and 0 for Outputs.
    for (int i = 1; i <= 9; ++i)
        rows += "<row Name=\"n" + std::to_string(i) + "\"/>";
    Loaded loaded = parse(file(rows));
    EXPECT_EQ(loaded.tables[0].text(6, 2), "n6");
    EXPECT_EQ(loaded.outcome.rowsBeyond, (std::vector<int>{3, 0}));
    testing::NumberedTexts texts;
    // The excess rows yield a single load problem, in the form that NumberedTexts gives.
    EXPECT_EQ(loadProblems(testTableFile(), loaded.outcome, texts), std::vector<std::string>{"<903>"});

    TableFileSpec silent = testTableFile();
    // With excess set to Dropped, the same rows are no longer counted as beyond.
    silent.tables[0].excess = ExcessRows::Dropped;
    std::vector<TableGrid> tables;
    EXPECT_EQ(parseTableFile(silent, file(rows), "Test.xml", tables).rowsBeyond, (std::vector<int>{0, 0}));
}

TEST(TableFile, ARowsBeyondMessageNamesSectionCountAndCapacity) {
    // Returns one format for every text id, so the expected message shows what fills each %s: the
    // section name, the count of rows beyond, and the capacity.
    class Pattern : public TextSource {
        const std::string& operator[](int) const override { return text; }
        std::string text = "\"%s\" holds %s rows beyond the %s";
    } texts;
    LoadOutcome outcome{true, {0, 2}, {0, 4}};
    EXPECT_EQ(loadProblems(testTableFile(), outcome, texts),
              std::vector<std::string>{"\"Outputs\" holds 2 rows beyond the 4"});
}

TEST(TableFile, AMissingFileGivesTheResetTablesAndTheirDefaults) {
    testing::TempDir dir;
    std::vector<TableGrid> tables;
    // A missing file is not an error. fileFound is false, and the tables keep their reset state,
    // including the declared default in row 1, column 2.
    LoadOutcome outcome = loadTableFile(testTableFile(), dir / "missing.xml", tables);
    EXPECT_FALSE(outcome.fileFound);
    EXPECT_EQ(tables[0].text(1, 2), "default");
}

TEST(TableFile, WritesTheContentOfEveryTableInDeclaredOrder) {
    // Writing stops at the first blank Name, so row 3 "c" is not written after the empty row 2.
    // The spaces in " a " are kept, the absent Kind is written as declared "x", and Note is
    // written as "-" whatever it held.
    Loaded loaded =
        parse(file("<row En=\"N\" Name=\" a \" Port=\"1\" Mode=\"A\" Note=\"kept?\"/><row Name=\"\"/>"
                   "<row Name=\"c\"/>",
                   "<row Id=\"1\" Address=\"h\"/>"));
    // The text "odd" is not a tick, so the box is written as "N".
    loaded.tables[0].setText(1, 1, "odd"); // a check box of the check-box family is written by its tick
    EXPECT_EQ(
        serializeTableFile(testTableFile(), loaded.tables),
        "<Test_File><Inputs><row En=\"N\" Name=\" a \" Port=\"1\" Mode=\"A\" Kind=\"x\" Note=\"-\"/></Inputs>"
        "<Outputs><row Id=\"1\" Address=\"h\" Target=\"\" Knx=\"\" Oid=\"\" Bytes=\"\" Timer=\"\" Time=\"\"/>"
        "</Outputs></Test_File><!--SW_VERSION = 9.9-->");
    TableFileSpec everyRow = testTableFile();
    // With AllRows the count covers every row of the Outputs table rather than stopping at the
    // first blank key, and here it gives 4.
    everyRow.tables[1].extent = TableExtent::AllRows;
    EXPECT_EQ(contentRows(everyRow.tables[1], loaded.tables[1]), 4);
}

TEST(TableFile, WriteReplacesTheFileAndReadsBackTheSame) {
    testing::TempDir dir;
    Loaded loaded = parse(file("<row Name=\"a\" Port=\"7\"/>", "<row Id=\"1\" Address=\"1.2.3.4\"/>"));
    // The written file is read back by loadTableFile and compared row by row with the parsed
    // grids.
    writeTableFile(testTableFile(), loaded.tables, dir / "Test.xml");
    std::vector<TableGrid> again;
    loadTableFile(testTableFile(), dir / "Test.xml", again);
    EXPECT_EQ(again[0].rowCells(1),
              (TableRow{"Y", "a", "7", "", "x", "-"})); // the hidden Note always written "-"
    EXPECT_EQ(again[0].rowCells(2), loaded.tables[0].rowCells(2));
    EXPECT_EQ(again[1].rowCells(1), loaded.tables[1].rowCells(1));
}

// A control character would make a file no XML parser reads: nothing is written and the cell is named.
TEST(TableFile, ACellAnXmlFileCannotHoldIsRefusedNamingItsPlace) {
    testing::TempDir dir;
    // The file is given known content first, so the test can show that a refused write leaves it
    // untouched.
    dir.write("Test.xml", "<Test_File><Inputs/><Outputs/></Test_File>");
    Loaded loaded = parse(file("<row Name=\"a\"/>"));
    // The explicit length of 3 keeps the embedded null character, which a C-string literal would
    // end at. The literal is split so that "\0" followed by "2" is not read as a single octal
    // escape.
    loaded.tables[0].setText(1, 3,
                             std::string("1\0"
                                         "2",
                                         3));
    try {
        writeTableFile(testTableFile(), loaded.tables, dir / "Test.xml");
        FAIL() << "written";
    } catch (const FileError& error) {
        EXPECT_NE(error.reason().find("row 1 of \"Inputs\", column \"Port\""), std::string::npos)
            << error.reason();
    }
    // After the throw the file still holds exactly what it held before the write.
    EXPECT_EQ(testing::readFile(dir / "Test.xml"), "<Test_File><Inputs/><Outputs/></Test_File>");
}

TEST(TableFile, RowsBelowAGapAreThoseAfterTheContentThatHoldAText) {
    // Content stops after row 1 because row 2's Name is only a space. Row 2 (Port "3") and row 4
    // ("d") hold text and are listed. Row 3 is not listed, since its one filled cell is the box,
    // ticked by default.
    Loaded loaded = parse(
        file("<row Name=\"a\"/><row Name=\" \" Port=\"3\"/><row Name=\"\" Kind=\"\"/><row Name=\"d\"/>"));
    const TableFileSpec spec = testTableFile();
    const TableSpec& inputs = spec.tables[0];
    EXPECT_EQ(rowsBelowGap(inputs, loaded.tables[0]), (std::vector<int>{2, 4}));
    EXPECT_FALSE(rowHoldsData(loaded.tables[0], 3)); // only its ticked box
}

} // namespace
} // namespace corvane
