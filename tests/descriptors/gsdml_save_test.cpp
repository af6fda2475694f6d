// Saving a GSDML file: the save dialog in the configuration folder, only its folder used, the question
// before replacing a file, and the errors reported.
#include "descriptors/gsdml_save.h"
#include "descriptors/gsdml_writer.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

constexpr const char* kName = "GSDML-V2.31-Telvor-QD51330_Plant-20240131.xml";

class GsdmlSave : public ::testing::Test {
  protected:
    // ParGen.xml enables DALI-2 and there is no DALI_Access.xml, so the file written is the one
    // expectedContent builds: station SERIAL, input length 8, output 132, as the writer's own
    // cases give for this configuration. The "out" folder is where dialog answers point.
    void SetUp() override {
        texts.FillDefaultTexts();
        platform.prompts = &prompts;
        platform.files = &files;
        dir.write("ParGen.xml", "<Par_Gen><DALI_ENABLE_DALI_2>1</DALI_ENABLE_DALI_2></Par_Gen>");
        fs::create_directories(dir / "out");
    }
    // The configuration folder is the temporary directory itself.
    GsdmlSaveOutcome save() { return SaveGsdmlFile(kName, dir.path(), sources, texts, platform); }
    std::string expectedContent() { return gsdmlFileContent({"SERIAL", 8, 132}); }

    testing::TempDir dir;
    ProfinetSources sources{dir / "ParGen.xml", dir / "DALI_Access.xml"};
    TextCatalogue texts;
    testing::FakePrompts prompts;
    testing::FakeFileDialogs files;
    Platform platform;
};

// With no answer queued, the fake dialog cancels, so nothing is written and no question is asked.
// The filter pairs a label with the proposed name itself as the pattern.
TEST_F(GsdmlSave, TheDialogStartsInTheConfigurationAndProposesTheName) {
    EXPECT_EQ(save(), GsdmlSaveOutcome::Cancelled);
    ASSERT_EQ(files.shown.size(), 1u);
    const FileDialogs::Request& request = files.shown[0].request;
    EXPECT_EQ(files.shown[0].kind, "save");
    EXPECT_EQ(request.startFolder, dir.path());
    EXPECT_EQ(request.filter, std::string("PROFINET XML (*.xml)|") + kName);
    EXPECT_EQ(request.proposedName, kName);
    EXPECT_EQ(request.title, texts[1001]);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(fs::exists(dir / kName));
}

// The answer names "typed name.xml", yet the file is written under the composed name in that
// answer's folder. No question is asked, since nothing was there.
TEST_F(GsdmlSave, OnlyTheChosenFolderCounts) {
    files.answers.push_back(dir / "out" / "typed name.xml");
    EXPECT_EQ(save(), GsdmlSaveOutcome::Written);
    EXPECT_EQ(readFile(dir / "out" / kName), expectedContent());
    EXPECT_FALSE(fs::exists(dir / "out" / "typed name.xml"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(GsdmlSave, AnExistingFileIsReplacedOnlyAfterYes) {
    // The old file is put back before each round. First No leaves it and returns NotReplaced; then
    // Yes replaces it. Each round queues one dialog answer and one prompt answer.
    for (bool yes : {false, true}) {
        dir.write(std::string("out/") + kName, "old");
        files.answers.push_back(dir / "out" / "x.xml");
        prompts.answers.push_back(yes);
        EXPECT_EQ(save(), yes ? GsdmlSaveOutcome::Written : GsdmlSaveOutcome::NotReplaced);
        ASSERT_FALSE(prompts.shown.empty());
        EXPECT_EQ(prompts.shown.back().kind, "confirm");
        // The question is the fixed text, a newline, then the full path of the file that would be
        // replaced.
        EXPECT_EQ(prompts.shown.back().text, "File already exists! Do you want to overwrite the file?\n" +
                                                 (dir / "out" / kName).string());
        EXPECT_EQ(readFile(dir / "out" / kName), yes ? expectedContent() : "old");
    }
}

TEST_F(GsdmlSave, FailuresAreReportedNamingTheFile) {
    // A folder that has gone since the dialog, then a configuration file that cannot be read.
    files.answers.push_back(dir / "gone" / "x.xml");
    // The folder named by the answer does not exist, so writing fails and a single error names the
    // full target path.
    EXPECT_EQ(save(), GsdmlSaveOutcome::Failed);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "error");
    EXPECT_NE(prompts.shown[0].text.find((dir / "gone" / kName).string()), std::string::npos)
        << prompts.lastText();

    // A truncated ParGen.xml makes the reading fail instead. The error names that file, and the
    // target is not created even though its folder exists.
    dir.write("ParGen.xml", "<Par_Gen>");
    files.answers.push_back(dir / "out" / "x.xml");
    EXPECT_EQ(save(), GsdmlSaveOutcome::Failed);
    EXPECT_NE(prompts.lastText().find("ParGen.xml"), std::string::npos) << prompts.lastText();
    EXPECT_FALSE(fs::exists(dir / "out" / kName));
}

} // namespace
} // namespace corvane
