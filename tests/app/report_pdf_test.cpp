// The commissioning report printed as PDF, read back with poppler's tools: every page headed with the
// configuration's name and numbered, the sections there in the report's language, and pictures of its pages
// saved among the screenshots.
#include "app/gui_session.h"
#include "app/report_pdf.h"
#include "tests/support/find_program.h"
#include "tests/support/full_dali_configuration.h"
#include "tests/support/kept_picture.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace corvane {
namespace {

const ReportStamp kStamp{"2026-12-13T18:00:00+01:00", "1.300"};

std::vector<std::string> pagesOf(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

class ReportPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        pdftotext_ = testing::findProgram("pdftotext");
        pdftoppm_ = testing::findProgram("pdftoppm");
        if (!pdftotext_ || !pdftoppm_) GTEST_SKIP() << "poppler-utils is missing (scripts/install-deps)";
        testing::writeFullDaliConfiguration(dir_ / "Plant");
        texts_.FillDefaultTexts();
    }

    std::filesystem::path print(const std::string& name) {
        const GuiSession gui;
        const std::string pdf = commissioningReportPdf(
            gatherReport(dir_ / "Plant", texts_, CheckEnvironment{'.'}), texts_, kStamp);
        const std::filesystem::path file = dir_ / (name + ".pdf");
        std::ofstream(file, std::ios::binary) << pdf;
        return file;
    }

    std::vector<std::string> textPages(const std::filesystem::path& pdf) {
        const auto result = testing::runProgram(pdftotext_->string(), {"-layout", pdf.string(), "-"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return pagesOf(result.out);
    }

    // The page where the inputs' picture begins, counted from 1; 0 when none has it.
    static std::size_t picturePage(const std::vector<std::string>& pages) {
        for (std::size_t page = 0; page < pages.size(); ++page)
            if (pages[page].find("F1 \xE2\x86\x92 F2") != std::string::npos) return page + 1;
        return 0;
    }

    testing::TempDir dir_;
    TextCatalogue texts_;
    std::optional<std::filesystem::path> pdftotext_, pdftoppm_;
};

TEST_F(ReportPdf, EveryPageIsHeadedWithTheConfigurationAndNumbered) {
    const std::vector<std::string> pages = textPages(print("report"));
    ASSERT_GT(pages.size(), 3u);
    const std::string count = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_NE(pages[i].find("Commissioning Report - Plant"), std::string::npos) << pages[i];
        EXPECT_NE(pages[i].find(std::to_string(i + 1) + " / " + count), std::string::npos) << pages[i];
    }
}

TEST_F(ReportPdf, HoldsEverySectionAndThePictureInTheReportsLanguage) {
    texts_.LoadLanguageFile(std::filesystem::path(CORVANE_LANGUAGE_DIR) / "Italiano.lng");
    std::string all;
    for (const std::string& page : textPages(print("rapporto")))
        all += page;
    // The sections' headings, in the order the HTML has them.
    std::size_t at = 0;
    for (const int heading : {1661, 1664, 1666, 1667, 1668, 1669, 1670, 1678}) {
        SCOPED_TRACE(texts_[heading]);
        at = all.find(texts_[heading], at);
        EXPECT_NE(at, std::string::npos);
    }
    EXPECT_NE(all.find(texts_[1656] + " - Plant"), std::string::npos);
    // Each table takes its room: the last rule is printed above the functions' heading, not under it.
    EXPECT_LT(all.find("input 250"), all.find(texts_[1667]));
    // The picture's boxes are text too: the last input and a chain.
    EXPECT_NE(all.find("R250 input 250"), std::string::npos);
    EXPECT_NE(all.find("F246 \xE2\x86\x92 F247"), std::string::npos);
}

// The picture goes on over the next page; the layout also hands the painter that page's first band, lying
// just below this page, and nothing of it may show about the foot of this page's text (empty there).
TEST_F(ReportPdf, APictureBrokenOverPagesShowsNothingOfTheNextPageAtThePagesFoot) {
    const std::filesystem::path pdf = print("report");
    const std::size_t picture = picturePage(textPages(pdf));
    ASSERT_NE(picture, 0u);
    // At 150 dots per inch an A4 page is 1240 dots wide and its text ends 283 mm down, in line 1671.
    constexpr int kWidth = 1240, kTop = 1660, kHeight = 16;
    const auto result = testing::runProgram(pdftoppm_->string(),
                                            {"-gray", "-r", "150", "-f", std::to_string(picture), "-l",
                                             std::to_string(picture), "-x", "0", "-y", std::to_string(kTop),
                                             "-W", std::to_string(kWidth), "-H", std::to_string(kHeight),
                                             "-singlefile", pdf.string(), (dir_ / "foot").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::ifstream file(dir_ / "foot.pgm", std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    constexpr std::size_t kDots = std::size_t{kWidth} * kHeight;
    ASSERT_GT(image.size(), kDots);
    const std::string dots = image.substr(image.size() - kDots); // after the header
    EXPECT_EQ(dots.find_first_not_of('\xff'), std::string::npos)
        << "a mark in column " << dots.find_first_not_of('\xff') % kWidth;
}

TEST_F(ReportPdf, PicturesOfItsPagesAreKeptAmongTheScreenshots) {
    const std::filesystem::path pdf = print("report");
    const std::vector<std::string> pages = textPages(pdf);
    const std::size_t picture = picturePage(pages);
    ASSERT_NE(picture, 0u);
    const std::filesystem::path shots(CORVANE_SCREENSHOT_DIR);
    for (const auto& [page, name] :
         {std::pair{std::size_t{1}, "report_pdf_first_page"}, {picture, "report_pdf_inputs_picture"}}) {
        SCOPED_TRACE(name);
        const auto result = testing::runProgram(
            pdftoppm_->string(), {"-png", "-r", "60", "-f", std::to_string(page), "-l", std::to_string(page),
                                  "-singlefile", pdf.string(), (dir_ / name).string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const std::string file = std::string(name) + ".png";
        EXPECT_TRUE(testing::keepPicture(dir_ / file, shots / file));
    }
}

} // namespace
} // namespace corvane
