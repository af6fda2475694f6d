// The document of an open editor: loading with its warnings, what counts as a change, the problems OK finds
// with their places, the rows a save drops, and saving.
#include "common/table/table_document.h"

#include "common/file_error.h"
#include "tests/common/table/test_table_file.h"
#include "tests/support/numbered_texts.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::testTableFile;

// The test table file is written under this project file name inside each temporary folder, and
// the first declared spec reads it, so its tables are document tables 0 and 1.
constexpr ProjectFile kFile = ProjectFile::ModbusTcpMasterAccess; // the test file's place
// A second copy of the same layout goes under this other name, so a two-file document is built
// from one spec with only its file changed; its tables then become document tables 2 and 3.
constexpr ProjectFile kSecondFile = ProjectFile::KnxAccess;

// Both elements are always written, even with outputs left empty, because loading throws on a file
// without its Outputs element (see the test below); for example file("") gives a file whose two
// elements are both empty.
std::string file(const std::string& inputs, const std::string& outputs = "") {
    return "<Test_File><Inputs>" + inputs + "</Inputs><Outputs>" + outputs + "</Outputs></Test_File>";
}

// A configuration folder holding the test file (and, where given, a second copy of it under another name).
struct Folder {
    testing::TempDir dir;
    ProjectFileSet files = ProjectFileSet::inside(dir.path());

    // An empty content writes no file at all, which is how the missing-file case gets a folder
    // where fileFound reports false; the second file is written only when its text is given.
    explicit Folder(const std::string& content, const std::string& second = "") {
        if (!content.empty()) dir.write(fileName(kFile), content);
        if (!second.empty()) dir.write(fileName(kSecondFile), second);
    }
};

// Keeps every table, column and check of the test file and only points the spec at kSecondFile, so
// the two files differ in name and content alone.
TableFileSpec secondFile() {
    TableFileSpec spec = testTableFile();
    spec.file = kSecondFile;
    return spec;
}

// The specs are declared before load, because load reads the files those specs name; by default
// the document holds the test file alone, and NumberedTexts supplies the message texts of any
// warnings.
TableDocument loaded(const Folder& folder, std::vector<TableFileSpec> specs = {testTableFile()}) {
    TableDocument document;
    document.declare(std::move(specs));
    document.load(folder.files, testing::NumberedTexts{});
    return document;
}

// "table/row/column/pair message", a problem as a line.
std::string line(const DocumentProblem& p) {
    // For example, an error at table 0, row 1, column 3 with no pair becomes "0/1/3/0 " followed
    // by its message, while a warning gets " warning " in that gap, so the expected lines also
    // tell severity apart.
    return std::to_string(p.table) + "/" + std::to_string(p.row) + "/" + std::to_string(p.column) + "/" +
           std::to_string(p.pair) + (p.severity == Severity::Warning ? " warning " : " ") + p.message;
}

std::vector<std::string> lines(const std::vector<DocumentProblem>& problems) {
    std::vector<std::string> result;
    for (const DocumentProblem& problem : problems)
        result.push_back(line(problem));
    return result;
}

// Every row is valid (Port 1, Mode A) and the names are unique, so any problem a case expects
// comes only from what that case adds; for example rows(2) yields rows named n1 and n2.
std::string rows(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "<row Name=\"n" + std::to_string(i) + "\" Port=\"1\" Mode=\"A\"/>";
    return text;
}

TEST(TableDocument, LoadsEveryFileWithTheWarningsOfItsTables) {
    const struct {
        const char* name;
        std::string content, second;
        bool found;
        std::vector<std::string> warnings;
        std::string firstName; // table 0, row 1, Name
    } cases[] = {
        {"as written", file(rows(2)), "", true, {}, "n1"},
        {"missing: the defaults", "", "", false, {}, "default"},
        {"rows beyond a table", file(rows(8)), "", true, {"0/0/-1/0 warning <903>"}, "n1"},
        {"beyond in the second file's second table",
         file(rows(1)),
         file("", "<row Id=\"1\"/><row Id=\"2\"/><row Id=\"3\"/><row Id=\"4\"/><row Id=\"5\"/>"),
         true,
         {"3/0/-1/0 warning <903>"},
         "n1"},
    };
    // Eight input rows exceed a table that holds six (as the setRows test shows), giving one
    // warning placed at row 0 and column -1, which names no cell. Five Outputs rows in the second
    // file exceed that file's second table, which is document table 3, because tables are numbered
    // across the files. A missing file still loads its defaults into the grid.
    for (const auto& c : cases) {
        Folder folder(c.content, c.second);
        std::vector<TableFileSpec> specs{testTableFile()};
        // The second spec is declared only when the case has a second file, so single-file cases
        // keep a document of two tables.
        if (!c.second.empty()) specs.push_back(secondFile());
        const TableDocument document = loaded(folder, specs);
        EXPECT_EQ(document.fileFound(0), c.found) << c.name;
        EXPECT_EQ(lines(document.loadProblems()), c.warnings) << c.name;
        EXPECT_EQ(document.grid(0).text(1, 2), c.firstName) << c.name;
        if (!c.second.empty()) {
            // A warning also carries the index of the file it came from; here that is 1, for the
            // second declared file.
            EXPECT_EQ(document.loadProblems().front().file, 1) << c.name;
        }
        // The state just after a load is the baseline for changed(), so a load that produced
        // warnings still counts as unchanged.
        EXPECT_FALSE(document.changed()) << c.name;
    }
}

TEST(TableDocument, AFileThatCannotBeLoadedThrowsNamingIt) {
    // The file has Inputs but no Outputs element, which load reports by throwing rather than by
    // adding a load problem.
    Folder folder("<Test_File><Inputs/></Test_File>");
    TableDocument document;
    document.declare({testTableFile()});
    try {
        document.load(folder.files, testing::NumberedTexts{});
        FAIL() << "loaded";
    } catch (const FileError& error) {
        // The reason names the missing element, which the window test later finds inside the
        // prompt shown to the user.
        EXPECT_EQ(error.reason(), "has no \"Outputs\" element");
    }
}

TEST(TableDocument, AChangeIsADifferenceFromWhatWasMarkedLoaded) {
    using Edit = void (*)(TableDocument&);
    const struct {
        const char* name;
        Edit edit;
        bool changed;
    } cases[] = {
        {"nothing", [](TableDocument&) {}, false},
        {"a cell", [](TableDocument& d) { d.grid(1).setText(2, 3, "x"); }, true},
        {"a cell set back", [](TableDocument& d) { d.grid(0).setText(1, 2, "n1"); }, false},
        {"the last row", [](TableDocument& d) { d.grid(0).setText(d.grid(0).dataRows(), 2, "late"); }, true},
        {"a check box", [](TableDocument& d) { d.grid(0).setChecked(1, 1, false); }, true},
        {"marked loaded after a change",
         [](TableDocument& d) {
             d.grid(0).setText(1, 2, "x");
             d.markLoaded();
         },
         false},
        {"restored from a snapshot",
         [](TableDocument& d) {
             const TableDocument::Snapshot before = d.snapshot();
             d.grid(0).setText(1, 2, "x");
             d.grid(1).setText(1, 1, "y");
             d.restore(before);
         },
         false},
        {"the same rows set again", [](TableDocument& d) { d.setRows(0, d.rows(0)); }, false},
        {"fewer rows set", [](TableDocument& d) { d.setRows(0, {d.rows(0).front()}); }, true},
    };
    // Each case loads afresh from this one folder, so no edit carries over into the next case.
    Folder folder(file(rows(2)));
    for (const auto& c : cases) {
        // The cases show that changed() compares contents with the state last marked loaded, not
        // whether an edit happened. Setting row 1's Name back to its loaded n1 counts as no
        // change. markLoaded makes the edited contents the new baseline. restore of a snapshot
        // taken before two edits returns to it. Setting the same rows again is no change, but one
        // row given for a table of several is.
        TableDocument document = loaded(folder);
        c.edit(document);
        EXPECT_EQ(document.changed(), c.changed) << c.name;
    }
}

TEST(TableDocument, SetRowsFillsFromTheTopAndEmptiesTheRest) {
    Folder folder(file(rows(3)));
    TableDocument document = loaded(folder);
    // A full row has six cells, one for each column of the inputs table.
    const TableRow row{"N", "z", "9", "B", "y", "-"};
    // Eight rows are given for a table of six, so the last two are ignored.
    std::vector<TableRow> given(8, row); // two more than the table holds
    given[1] = {"Y", "short"};
    // The rows fill the table from row 1 down; a short row like {"Y", "short"} is padded with
    // empty texts up to the six columns.
    document.setRows(0, given);
    EXPECT_EQ(document.grid(0).rowCells(1), row);
    EXPECT_EQ(document.grid(0).rowCells(2), (TableRow{"Y", "short", "", "", "", ""}));
    // One row given empties every row below it to six empty cells, replacing the three rows that
    // were loaded.
    document.setRows(0, {row});
    EXPECT_EQ(document.rows(0),
              (std::vector<TableRow>{row, TableRow(6), TableRow(6), TableRow(6), TableRow(6), TableRow(6)}));
}

TEST(TableDocument, EveryProblemNamesItsTableRowAndColumn) {
    // Builds each expected message the way NumberedTexts renders a text, so the cases can name
    // texts by their constants instead of spelling the numbers out.
    auto text = [](int index) { return "<" + std::to_string(index) + ">"; };
    using namespace testing;
    const struct {
        const char* name;
        std::string inputs, outputs;
        std::vector<std::string> problems; // of the first file, then of the second
        bool secondFile = false;
    } cases[] = {
        {"none", rows(2), "", {}},
        {"a range names its column",
         "<row Name=\"a\" Port=\"70000\" Mode=\"A\"/>",
         "",
         {"0/1/3/0 <1>1" + text(kPortRange) + "65535" + text(kLimitSuffix)}},
        {"a list, a blank key after the content is no problem",
         "<row Name=\"a\" Port=\"1\" Mode=\"C\"/><row Name=\" \" Port=\"x\"/>",
         "",
         {"0/1/4/0 <1>1" + text(kModeList)}},
        {"a rule that applies when another cell says so, a custom rule",
         "",
         "<row Id=\"slow\" Address=\"1.2.3.4\" Knx=\"1.1.1\" Oid=\"1\" Bytes=\"1,2\"/>"
         "<row Id=\"remote\" Address=\"1.2.3.4\" Target=\"x\"/>",
         {"1/1/1/0 <1>1" + text(kSpeedCustom) + " (1.2.3.4)", "1/2/3/0 <1>2" + text(kTarget)}},
        {"a rule over several cells of another kind of rule",
         "",
         "<row Id=\"1\" Address=\"1.2.3.4\" Knx=\"1.1.1\" Oid=\"1\" Bytes=\"1,2,3\"/>",
         {"1/1/6/0 <1>1" + text(kBytesMany)}},
        {"a file-wide problem names no row",
         "<row Name=\"a\" Port=\"1\" Mode=\"A\"/><row Name=\"a\" Port=\"2\" Mode=\"B\"/>",
         "",
         {"0/0/-1/0 " + text(kNamesUnique)}},
        {"tables are counted across the files",
         "<row Name=\"a\" Port=\"-1\" Mode=\"A\"/>",
         "",
         {"0/1/3/0 <1>1" + text(kPortRange) + "65535" + text(kLimitSuffix),
          "2/1/3/0 <1>1" + text(kPortRange) + "65535" + text(kLimitSuffix)},
         true},
    };
    // In the last case the same content goes into both files, so its one bad Port appears twice,
    // once at table 0 and once at table 2. In the list case, the second row's Name is a blank,
    // which places it below the content, so its Port "x" is not checked.
    for (const auto& c : cases) {
        const std::string content = file(c.inputs, c.outputs);
        Folder folder(content, c.secondFile ? content : "");
        std::vector<TableFileSpec> specs{testTableFile()};
        if (c.secondFile) specs.push_back(secondFile());
        const TableDocument document = loaded(folder, specs);
        // check returns every problem in order, first file first; the empty second argument is
        // passed in the same way to firstError below.
        const std::vector<DocumentProblem> problems = document.check(NumberedTexts{}, {});
        EXPECT_EQ(lines(problems), c.problems) << c.name;
        const std::optional<DocumentProblem> first = document.firstError(NumberedTexts{}, {});
        // firstError must exist exactly when check finds something, and must equal the first
        // element of check's list.
        ASSERT_EQ(first.has_value(), !c.problems.empty()) << c.name;
        if (first) {
            EXPECT_EQ(line(*first), c.problems.front()) << c.name;
        }
        if (c.secondFile) {
            // The last problem belongs to the second file, so its file index is 1.
            EXPECT_EQ(problems.back().file, 1) << c.name;
        }
    }
}

TEST(TableDocument, ASaveDropsTheRowsBelowTheFirstBlankKey) {
    // Row 1 has key "a"; row 2 has a blank key but holds Port 3; row 3 holds only empty texts; row
    // 4 has key "d". From the first blank key on, the rows holding some text are 2 and 4, which
    // gives the first case's expectation.
    const std::string gapped =
        "<row Name=\"a\"/><row Name=\" \" Port=\"3\"/><row Name=\"\" Kind=\"\"/><row Name=\"d\"/>";
    const struct {
        const char* name;
        void (*adjust)(TableSpec&);
        std::vector<int> dropped;
    } cases[] = {
        {"rows holding a text below the gap", [](TableSpec&) {}, {2, 4}},
        {"a table written whole", [](TableSpec& t) { t.extent = TableExtent::AllRows; }, {}},
        {"a table of its own layout",
         [](TableSpec& t) { t.readCustom = [](pugi::xml_node, TableGrid&) {}; },
         {}},
    };
    for (const auto& c : cases) {
        TableFileSpec spec = testTableFile();
        TableDocument document;
        document.declare({spec});
        Folder folder(file(gapped));
        document.load(folder.files, testing::NumberedTexts{});
        // The spec is adjusted only after the load, so all three cases ask about the same loaded
        // rows; an AllRows extent or a custom reader means a save drops nothing.
        c.adjust(spec.tables[0]);
        document.redeclare(0, spec);
        EXPECT_EQ(document.rowsDroppedOnSave(0), c.dropped) << c.name;
    }
}

TEST(TableDocument, SavesEveryFileAndLoadsBackWhatItSaved) {
    Folder folder(file(rows(2)), file(rows(1)));
    TableDocument document = loaded(folder, {testTableFile(), secondFile()});
    // This edit goes to the first file and the next one to table 2, the second file's first table,
    // so one save has to write both files.
    document.grid(0).setText(2, 3, "7");
    document.grid(2).setText(1, 2, "other");
    document.save(folder.files);
    // A second document loads what was saved from the same folder; the edited cells come back, and
    // the untouched tables 1 and 3 equal what the saving document held.
    const TableDocument again = loaded(folder, {testTableFile(), secondFile()});
    EXPECT_EQ(again.grid(0).text(2, 3), "7");
    EXPECT_EQ(again.grid(2).text(1, 2), "other");
    EXPECT_EQ(again.rows(1), document.rows(1));
    EXPECT_EQ(again.rows(3), document.rows(3));
}

#ifndef _WIN32
// A window of two files saves them as a set: when the second cannot be written (here read-only), the first is
// not replaced either, so no new file stands beside an old one.
TEST(TableDocument, TheFilesAreSavedAsASet) {
    Folder folder(file(rows(2)), file(rows(1)));
    TableDocument document = loaded(folder, {testTableFile(), secondFile()});
    document.grid(0).setText(2, 3, "7");
    document.grid(2).setText(1, 2, "other");
    const fs::path second = folder.dir / fileName(kSecondFile);
    // POSIX permission bits make the second file read-only, so writing it fails; this is why the
    // test is left out on Windows.
    fs::permissions(second, fs::perms(0444));
    EXPECT_THROW(document.save(folder.files), FileError);
    // Write access is restored before the reads, so the temporary folder can still be cleaned up
    // if a check below fails.
    fs::permissions(second, fs::perms(0644));
    EXPECT_EQ(testing::readFile(folder.dir / fileName(kFile)), file(rows(2)));
    EXPECT_EQ(testing::readFile(second), file(rows(1)));
    // Exactly two entries means the set save left no extra file beside the two originals.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir.path()), fs::directory_iterator{}), 2)
        << "a temporary file was left behind";
}
#endif

TEST(TableDocument, ASaveThatCannotWriteThrowsAndLeavesTheFile) {
    Folder folder(file(rows(1)));
    TableDocument document = loaded(folder);
    document.grid(0).setText(1, 3, std::string(1, '\1')); // no XML file can hold it
    // The save throws FileError, and the file on disk keeps the text it was loaded with.
    EXPECT_THROW(document.save(folder.files), FileError);
    EXPECT_EQ(testing::readFile(folder.dir / fileName(kFile)), file(rows(1)));
}

} // namespace
} // namespace corvane
