// Every registered table file against its case folders, tests/table_files/<file stem>/<case>/:
//   input.xml     the file as the configuration holds it; none: the configuration has no such file
//   problems.txt  the lines `corvane-cli check` prints for the file; none: it prints none
//   expected.xml  the file OK writes from what was loaded; none: the file cannot be loaded, nothing is
//   written
// Any other file of a case folder lies beside the table file in the configuration (the settings a
// declaration reads). A folder added on disk is a new case; every registered file has at least "defaults".
// With CORVANE_UPDATE_TABLE_FILES=1 the run writes what it finds into the case folders instead, for review.
#include "app/configuration_check.h"
#include "app/table_file_checks.h"
#include "common/file_error.h"
#include "common/table/table_document.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

const fs::path kCases = CORVANE_TABLE_FILES_CASES;
constexpr const char* kInput = "input.xml";
constexpr const char* kProblems = "problems.txt";
constexpr const char* kExpected = "expected.xml";

struct TableFileCase {
    const TableFileRow* row;
    fs::path folder;
};

std::string stem(const TableFileRow& row) {
    return fs::path(std::string(fileName(row.file))).stem().string();
}

// Every case folder of every registered file, in the registry's order and by name within a file.
std::vector<TableFileCase> allCases() {
    std::vector<TableFileCase> cases;
    for (const TableFileRow& row : tableFileRegistry()) {
        std::set<fs::path> folders;
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::directory_iterator(kCases / stem(row), absent))
            if (entry.is_directory()) folders.insert(entry.path());
        for (const fs::path& folder : folders)
            cases.push_back({&row, folder});
    }
    return cases;
}

const TextCatalogue& english() {
    static const TextCatalogue texts = [] {
        TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    return texts;
}

// The configuration a case describes: its input under the file's name, every other file as it is named.
void layOut(const TableFileCase& c, const fs::path& configuration, const ProjectFileSet& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(c.folder)) {
        const std::string name = entry.path().filename().string();
        if (name == kProblems || name == kExpected) continue;
        fs::copy_file(entry.path(), name == kInput ? files.path(c.row->file) : configuration / name);
    }
}

std::string checkLines(const TableFileRow& row, const ProjectFileSet& files) {
    std::string lines;
    for (TableFileProblem& problem : checkTableFile(row, files, english(), {}))
        lines += describe({fileName(row.file), std::move(problem.message), problem.warning}) + '\n';
    return lines;
}

// The file as OK writes it after the window loaded it; nullopt when it cannot be loaded.
std::optional<std::string> written(const TableFileRow& row, const ProjectFileSet& files) {
    TableDocument document;
    document.declare({row.declare({files, {}, nullptr, &english()})});
    try {
        document.load(files, english());
    } catch (const FileError&) {
        return std::nullopt;
    }
    document.save(files);
    return readFile(files.path(row.file));
}

void update(const fs::path& file, const std::optional<std::string>& content) {
    if (!content || content->empty()) {
        fs::remove(file);
        return;
    }
    std::ofstream(file, std::ios::binary) << *content;
}

class TableFiles : public ::testing::TestWithParam<TableFileCase> {};

TEST_P(TableFiles, CheckedAndWrittenAsTheCaseSays) {
    const TableFileCase& c = GetParam();
    testing::TempDir folder;
    const ProjectFileSet files = ProjectFileSet::inside(folder.path());
    layOut(c, folder.path(), files);
    const std::string problems = checkLines(*c.row, files);
    const std::optional<std::string> saved = written(*c.row, files);
    if (std::getenv("CORVANE_UPDATE_TABLE_FILES")) {
        update(c.folder / kProblems, problems);
        update(c.folder / kExpected, saved);
        return;
    }
    EXPECT_EQ(problems, readFile(c.folder / kProblems));
    ASSERT_EQ(saved.has_value(), fs::exists(c.folder / kExpected)) << "loaded: " << saved.has_value();
    if (saved) {
        EXPECT_EQ(*saved, readFile(c.folder / kExpected));
    }
}

std::string caseName(const ::testing::TestParamInfo<TableFileCase>& info) {
    std::string name = stem(*info.param.row) + "_" + info.param.folder.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, TableFiles, ::testing::ValuesIn(allCases()), caseName);

// A folder that names no registered file, or a registered file without its "defaults" case, is a mistake of
// the cases rather than of the code.
TEST(TableFileCases, EveryRegisteredFileHasDefaultsAndEveryFolderAFile) {
    std::set<std::string> stems;
    for (const TableFileRow& row : tableFileRegistry()) {
        stems.insert(stem(row));
        EXPECT_TRUE(fs::is_directory(kCases / stem(row) / "defaults")) << stem(row);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(kCases))
        EXPECT_TRUE(stems.count(entry.path().filename().string())) << entry.path();
}

} // namespace
} // namespace corvane
