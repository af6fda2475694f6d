// The commissioning report: the whole document against a golden file, its picture as well-formed XML, what
// each input drives, the images against bin, and escaping.
#include "app/commissioning_report.h"
#include "app/report_diagram.h"
#include "app/report_inputs.h"
#include "app/report_markup.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace corvane {
namespace {

const std::filesystem::path kData = CORVANE_REPORT_TEST_DATA;

// Reads the whole file in binary mode so the bytes compare exactly with the generated HTML; a file
// that cannot be opened gives an empty string, and the comparison then fails instead of throwing.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The fixture configuration copied to a folder named Plant, with one recorded update.
struct Plant {
    // dir is declared before folder, so it is constructed first and folder can be built from it;
    // reordering these members would read an unconstructed dir.
    testing::TempDir dir;
    std::filesystem::path folder = dir / "Plant";
    Plant() {
        std::filesystem::copy(kData / "Plant", folder, std::filesystem::copy_options::recursive);
        Deployment entry;
        entry.date = "2026-12-13T17:45:03+01:00";
        entry.address = "192.168.2.205";
        entry.configuration = "Plant";
        // The size 3 and the digest of "abc" describe the same three bytes, so the recorded file
        // is consistent with itself.
        entry.files = {{"bin", "bank.bin", FileDigest{3, sha256Hex("abc")}}};
        entry.programVersion = "1.300";
        entry.exitCode = 0;
        entry.ran = std::chrono::milliseconds(2500);
        // Records the update inside the copied folder, so gatherReport finds it exactly as it
        // would find a real deployment.
        appendDeployment(folder, entry);
    }
};

TextCatalogue defaultTexts() {
    TextCatalogue texts;
    texts.FillDefaultTexts();
    return texts;
}

// Cuts from the first "<svg" through the end of the first "</svg>" (6 is the length of "</svg>"),
// or returns empty when either is missing so the parse below fails; this works only while label
// text that contains "</svg>" is escaped, otherwise the cut would end inside the label.
std::string svgOf(const std::string& html) {
    const auto begin = html.find("<svg");
    const auto end = html.find("</svg>");
    if (begin == std::string::npos || end == std::string::npos) return {};
    return html.substr(begin, end + 6 - begin);
}

TEST(CommissioningReport, MatchesTheGoldenFileAndItsPictureIsWellFormed) {
    const Plant plant;
    const TextCatalogue texts = defaultTexts();
    ReportContent content = gatherReport(plant.folder, texts, CheckEnvironment{','});
    // What a build makes carries the program's version; the images' own test checks those digests.
    ASSERT_EQ(content.images.size(), 3u);
    // Each built digest is replaced by fixed text such as "built bank.bin", so the golden file
    // does not change from one program version to the next.
    for (ImageState& image : content.images)
        image.built = "built " + std::string(image.file);
    // The report's time and version are fixed too, making the output byte-for-byte repeatable.
    const std::string html = commissioningReportHtml(content, texts, {"2026-12-13T18:00:00+01:00", "9.9"});

    const std::filesystem::path golden = kData / "Plant.html";
    if (html != readFile(golden)) {
        // The actual output is written in the parent of a new temporary folder, where it can be
        // diffed against the golden file or copied over it; ADD_FAILURE does not stop the test, so
        // the SVG checks still run.
        std::ofstream(std::filesystem::path(testing::TempDir().path()).parent_path() / "Plant.actual.html",
                      std::ios::binary)
            << html;
        ADD_FAILURE() << "differs from " << golden
                      << "; written to the temporary folder as Plant.actual.html";
    }
    pugi::xml_document svg;
    const pugi::xml_parse_result parsed = svg.load_string(svgOf(html).c_str());
    EXPECT_TRUE(parsed) << parsed.description();
    // The label at y="17" must read back with its ampersand, quotes and "</svg>" intact after
    // parsing, which shows the markup escaped them rather than dropping them.
    EXPECT_EQ(std::string(svg.child("svg").find_child_by_attribute("text", "y", "17").text().get()),
              "R1 button & \"hall\" </svg>");
}

TEST(CommissioningReport, ImagesAreComparedWithBin) {
    const Plant plant;
    // The fresh images are written to bin, then one is deleted and another overwritten, giving one
    // image of each state: equal, absent and different.
    const BuiltImages built = BuildImages(ProjectFileSet::inside(plant.folder), ',');
    WriteImageFiles(built, plant.folder);
    std::filesystem::remove(plant.folder / kBinFolder / kAuxSettingsImageFile);
    std::ofstream(plant.folder / kBinFolder / kAuxTablesImageFile, std::ios::binary) << "older";

    const ReportContent content = gatherReport(plant.folder, defaultTexts(), CheckEnvironment{','});
    ASSERT_EQ(content.images.size(), 3u);
    const auto bytes = built.ConfigImage.usedBytes();
    // The expected digest covers only the used bytes of the config image, matching what the report
    // holds both for bin and for the build.
    const std::string configDigest = sha256Hex({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    const struct {
        std::string_view file;
        std::optional<std::string> inBin;
        bool matches;
    } cases[] = {
        {kConfigImageFile, configDigest, true},
        {kAuxSettingsImageFile, std::nullopt, false},
        {kAuxTablesImageFile, sha256Hex("older"), false},
    };
    // Cases are listed in the order content.images is expected to hold them, so the file name is
    // checked first to catch a reordering.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].file);
        EXPECT_EQ(content.images[i].file, cases[i].file);
        EXPECT_EQ(content.images[i].inBin, cases[i].inBin);
        EXPECT_EQ(content.images[i].matches(), cases[i].matches);
    }
    EXPECT_EQ(content.images[0].built, configDigest);
}

TEST(CommissioningReport, ImagesThatCannotBeBuiltAreSaidSo) {
    testing::TempDir dir;
    // Malformed XML makes building fail: no images are listed, the error names the file, and the
    // HTML carries the error sentence instead of a table.
    dir.write("Plant/DALI2_Access.xml", "<DALI2_Access><unclosed");
    const ReportContent content = gatherReport(dir / "Plant", defaultTexts(), CheckEnvironment{'.'});
    EXPECT_TRUE(content.images.empty());
    EXPECT_NE(content.imageError.find("DALI2_Access.xml"), std::string::npos) << content.imageError;
    const std::string html = commissioningReportHtml(content, defaultTexts(), {"d", "v"});
    EXPECT_NE(html.find("The images cannot be built: "), std::string::npos);
}

// Builds a rule row where only the enable flag (first cell), the function reference (ninth cell)
// and the mnemonic (last cell) vary.
TableRow rule(std::string enable, std::string function, std::string mnemonic = "m") {
    return {
        std::move(enable),  "Sensor", "Push Button", "3", "1", "0", "0", "0", std::move(function), "0", "1",
        std::move(mnemonic)};
}

// Builds a function row where only its channel (fourth cell) and the number of the next function
// (sixth cell) vary.
TableRow function(std::string channel, std::string next) {
    return {"Set Out", "No Condition", "1", std::move(channel), "0", std::move(next), "f"};
}

TEST(CommissioningReport, EachEnabledInputDrivesWhatItsChainNames) {
    Dali2Access tables;
    tables.functions = {function("DALI Group 2", "2"), function("DALI Channel 5", "3"),
                        function("DALI Group 2", "1"), function("no target", "7"),
                        function("DALI Broadcast", "0")};
    // Rules 2 ("N") and 3 (lower-case "y") are not enabled and produce no input, which is why
    // expected lists rows 1, 4, 5, 6 and 7. Rule 1 runs functions 1, 2 and 3, and stops because
    // function 3 names function 1 as its next function.
    tables.rules = {rule("Y", "1 - f"),    rule("N", "5 - f"), rule("y", "5 - f"), rule("Y", "4 - f", ""),
                    rule("Y", "0 - None"), rule("Y", "5 - f"), rule("Y", "9 - f")};
    const struct {
        int row;
        std::vector<int> chain;
        std::vector<std::string> targets;
    } expected[] = {
        {1, {1, 2, 3}, {"DALI Channel 5", "DALI Group 2"}}, // stops before a function it ran
        {4, {4}, {}},                                       // next function beyond the file; no target
        {5, {}, {}},
        {6, {5}, {"DALI Broadcast"}},
        {7, {}, {}}, // a function the file does not hold
    };
    const std::vector<DrivenInput> inputs = drivenInputs(tables);
    ASSERT_EQ(inputs.size(), std::size(expected));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inputs[i].row, expected[i].row);
        EXPECT_EQ(inputs[i].chain, expected[i].chain);
        EXPECT_EQ(inputs[i].targets, expected[i].targets);
    }
    EXPECT_EQ(inputs[1].label, "Sensor Push Button 3.1"); // no mnemonic
    // The targets of every input, each named once across all chains: Group 2 appears in chain 1
    // only once.
    EXPECT_EQ(drivenTargets(inputs),
              (std::vector<std::string>{"DALI Channel 5", "DALI Group 2", "DALI Broadcast"}));

    pugi::xml_document svg;
    EXPECT_TRUE(svg.load_string(inputsDiagramSvg(inputs).c_str()));
    // Counts only the direct line children of the root svg element.
    EXPECT_EQ(
        std::distance(svg.child("svg").children("line").begin(), svg.child("svg").children("line").end()),
        6); // three inputs to their chains, two targets of chain 1, one of chain 5
}

TEST(CommissioningReport, ValuesCannotChangeTheDocument) {
    const struct {
        std::string_view text;
        std::string markup;
        std::string css;
    } cases[] = {
        {"Plant 1", "Plant 1", "\"Plant 1\""},
        {"a<b>&\"'", "a&lt;b&gt;&amp;&quot;&#39;", "\"a\\3C b\\3E \\26 \\22 \\27 \""},
        {"</style>", "&lt;/style&gt;", "\"\\3C \\2F style\\3E \""},
        {"x\x01y\tz", "x\xEF\xBF\xBDy\tz", "\"x\\FFFD y\\9 z\""},
        {"Caff\xC3\xA8", "Caff\xC3\xA8", "\"Caff\xC3\xA8\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(markupEscaped(c.text), c.markup);
        EXPECT_EQ(cssString(c.text), c.css);
    }
}

} // namespace
} // namespace corvane
