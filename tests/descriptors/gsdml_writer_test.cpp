// The GSDML file: the values read from the configuration, the lines as written, the station name in an
// ISO-8859-1 document, and files that cannot be read or written.
#include "common/file_error.h"
#include "descriptors/gsdml_lines.h"
#include "descriptors/gsdml_writer.h"
#include "descriptors/latin1_xml_text.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <optional>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;

// Folder of the expected files, passed in by the build as a macro.
const fs::path kData = CORVANE_DESCRIPTORS_TEST_DATA;
const fs::path kGolden = kData / "GSDML-V2.31-Telvor-QD51330_Plant-20240131.xml";

// DALI_Access.xml with the given channels enabled, their min-max flags set or cleared.
std::string daliAccess(std::initializer_list<int> enabled, bool minMax) {
    std::string xml = "<DALI_Access>";
    // All 64 channels, 0 to 63, are written, each with its enable flag, its min-max flag and a
    // recall level that never holds 1.
    for (int id = 0; id < 64; ++id) {
        const std::string name = "DALI_ID_DEVICE_" + std::to_string(id);
        const bool on = std::find(enabled.begin(), enabled.end(), id) != enabled.end();
        xml += "<" + name + ">" + (on ? "1" : "0") + "</" + name + ">";
        // The min-max flag holds 1 only for an enabled channel when minMax is set, so flags double
        // the ones an enabled channel adds.
        xml += "<" + name + "_MIN_MAN_VALUE>" + (on && minMax ? "1" : "0") + "</" + name + "_MIN_MAN_VALUE>";
        xml += "<" + name + "_RECALL_LEVEL>None</" + name + "_RECALL_LEVEL>";
    }
    return xml + "</DALI_Access><!--SW_VERSION = 1.300-->";
}

std::string parGen(const std::string& children) {
    return "<Par_Gen>" + children + "</Par_Gen><!--SW_VERSION = 1.300-->";
}

struct Configuration {
    TempDir dir;
    ProfinetSources sources{dir / "ParGen.xml", dir / "DALI_Access.xml"};
    // A file given as nullopt is never written, so its absence can be checked.
    Configuration(std::optional<std::string> parGenXml, std::optional<std::string> daliXml) {
        if (parGenXml) dir.write("ParGen.xml", *parGenXml);
        if (daliXml) dir.write("DALI_Access.xml", *daliXml);
    }
};

TEST(ProfinetParameters, ReadFromTheConfigurationFiles) {
    const std::string dali2 = "<DALI_ENABLE_DALI_2>1</DALI_ENABLE_DALI_2>";
    // By these cases, each element holding exactly 1 adds 8 to the input length. DALI-2 plus two
    // enabled channels gives 3 × 8 = 24, and the two min-max flags make it 40. Without ParGen.xml
    // the length is 0, whatever DALI_Access.xml holds. Values with blanks, other text, or a 1
    // nested a level down don't count.
    const struct {
        const char* what;
        std::optional<std::string> parGen, dali;
        std::string station;
        int input;
    } cases[] = {
        {"two channels and DALI-2", parGen(dali2), daliAccess({3, 10}, false), "SERIAL", 24},
        {"every flag holding 1 counts", parGen(dali2), daliAccess({3, 10}, true), "SERIAL", 40},
        {"no ParGen.xml: no input whatever the channels", std::nullopt, daliAccess({3, 10}, true), "SERIAL",
         0},
        {"no DALI_Access.xml", parGen(dali2), std::nullopt, "SERIAL", 8},
        {"DALI-2 only as exactly 1", parGen("<DALI_ENABLE_DALI_2> 1</DALI_ENABLE_DALI_2>"),
         daliAccess({0}, false), "SERIAL", 8},
        {"a flag only as exactly 1", parGen(""),
         "<DALI_Access><A>1 </A><B>Y</B><C>1</C><D><E>1</E></D></DALI_Access>", "SERIAL", 8},
        {"the station name as stored", parGen("<PROFINET_NAME_STA> gw-1 </PROFINET_NAME_STA>"), std::nullopt,
         " gw-1 ", 0},
        {"a blank station name", parGen("<PROFINET_NAME_STA> \t </PROFINET_NAME_STA>"), std::nullopt,
         "SERIAL", 0},
        {"the first node not the root",
         "<!--x-->" + parGen("<PROFINET_NAME_STA>gw</PROFINET_NAME_STA>" + dali2), daliAccess({1}, false),
         "SERIAL", 8},
    };
    // The leading comment makes the first node something other than Par_Gen, and that case reads
    // neither its station name nor DALI-2. The station stays SERIAL, and only channel 1 counts,
    // giving 8. A blank station name also falls back to SERIAL, while one with text keeps its
    // blanks.
    for (const auto& c : cases) {
        Configuration configuration(c.parGen, c.dali);
        const ProfinetParameters parameters = ReadProfinetParameters(configuration.sources);
        EXPECT_EQ(parameters.StationName, c.station) << c.what;
        EXPECT_EQ(parameters.GsdmlInputLength, c.input) << c.what;
        EXPECT_EQ(parameters.GsdmlOutputLength, 132) << c.what;
    }
}

// The two_channels configuration must give the golden file byte for byte. Its 167 lines each end
// in CR LF, so both counts are 167.
TEST(GsdmlFile, TwoChannelsWithDali2AsTheGoldenFile) {
    TempDir out;
    WriteGsdmlFile(out / "out.xml",
                   {kData / "two_channels" / "ParGen.xml", kData / "two_channels" / "DALI_Access.xml"});
    const std::string written = readFile(out / "out.xml");
    EXPECT_EQ(written, readFile(kGolden));
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 167);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), 167);
}

TEST(GsdmlFile, EveryLineIsItsIndentAndTextEndedByCrLf) {
    const std::string content = gsdmlFileContent({"S", 0, 132});
    std::size_t at = 0;
    // Walks kGsdmlLines and the content in step: each line is its indent, then text not starting
    // with a blank, then CR LF.
    for (const GsdmlLine& line : kGsdmlLines) {
        const std::size_t end = content.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string_view written(content.data() + at, end - at);
        EXPECT_TRUE(written.starts_with(line.indent)) << written;
        EXPECT_NE(written.substr(line.indent.size(), 1), " ") << written;
        EXPECT_NE(written.substr(line.indent.size(), 1), "\t") << written;
        at = end + 2;
    }
    // Nothing may follow the last listed line.
    EXPECT_EQ(at, content.size());
    EXPECT_TRUE(
        content.starts_with("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n")); // no byte-order mark
}

TEST(Latin1AttributeValue, EscapesMarkupAndEncodesBeyondLatin1) {
    // Quotes, ampersands and angle brackets are escaped, but the apostrophe is kept. A character
    // inside Latin-1 becomes its single byte, and one beyond it a decimal character reference.
    // Tab, LF and CR become references; other control characters and NUL are dropped, as is the
    // whole three-byte sequence in the ninth case. Bytes that are not valid UTF-8 give one
    // &#65533; each: two in the tenth case, five in the last.
    const struct {
        std::string utf8, written;
    } cases[] = {
        {"gw-1", "gw-1"},
        {"A&B \"C\" <D>", "A&amp;B &quot;C&quot; &lt;D&gt;"},
        {"it's", "it's"},
        {"Halle S\xC3\xBC"
         "d",
         "Halle S\xFC"
         "d"},
        {"\xE2\x82\xAC 5", "&#8364; 5"},
        {"\xF0\x9F\x92\xA1", "&#128161;"},
        {"a\tb\nc\rd", "a&#9;b&#10;c&#13;d"},
        {std::string("a\x01\x1F") + '\0' + "b", "ab"},
        {"\xEF\xBF\xBF", ""},
        {"x\xFFy\xC3", "x&#65533;y&#65533;"},
        {"\xC0\xAF\xED\xA0\x80", "&#65533;&#65533;&#65533;&#65533;&#65533;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(latin1AttributeValue(c.utf8), c.written) << c.utf8;
}

TEST(GsdmlFile, AStationNameWithMarkupAndForeignCharactersReadsBack) {
    const std::string name = "A&B \"S\xC3\xBC"
                             "d\" <\xE2\x82\xAC>";
    const std::string content = gsdmlFileContent({name, 24, 132});
    pugi::xml_document document;
    // Parsing the written document gives the original UTF-8 name back in both attributes, so the
    // escaping and encoding reverse exactly.
    ASSERT_TRUE(document.load_buffer(content.data(), content.size()));
    const pugi::xml_node item = document.first_element_by_path(
        "ISO15745Profile/ProfileBody/ApplicationProcess/DeviceAccessPointList/DeviceAccessPointItem");
    EXPECT_EQ(std::string(item.attribute("ImplementationType").value()), name);
    EXPECT_EQ(std::string(item.attribute("DNS_CompatibleName").value()), name);
}

// xmllint, when installed, finds every file we write well-formed.
TEST(GsdmlFile, WellFormedForXmllint) {
    // std::system runs a shell, so the redirection hides xmllint's output. A non-zero status means
    // it is missing, and the check is skipped.
    if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    TempDir out;
    const std::string tricky = "A&B \"S\xC3\xBC"
                               "d\" <\xE2\x82\xAC>\t\x01";
    // The tricky name adds a tab and a control character to markup and text beyond Latin-1, with a
    // larger input length.
    for (const auto& [file, content] : {std::pair{"plain.xml", gsdmlFileContent({"SERIAL", 24, 132})},
                                        std::pair{"tricky.xml", gsdmlFileContent({tricky, 512, 132})}}) {
        const fs::path path = out.write(file, content);
        // The single quotes keep the path one argument; a zero status means well-formed.
        EXPECT_EQ(std::system(("xmllint --noout '" + path.string() + "'").c_str()), 0) << file;
    }
}

TEST(GsdmlFile, AConfigurationFileThatCannotBeReadIsReportedAndNothingWritten) {
    const struct {
        const char* what;
        std::optional<std::string> parGen, dali;
        const char* named;
    } cases[] = {
        {"malformed ParGen.xml", "<Par_Gen><DALI_ENABLE", std::nullopt, "ParGen.xml"},
        {"malformed DALI_Access.xml", parGen(""), "<DALI_Access><A>1</B>", "DALI_Access.xml"},
    };
    // Each malformed file raises FileError naming that file, and nothing is created at the target.
    for (const auto& c : cases) {
        Configuration configuration(c.parGen, c.dali);
        try {
            WriteGsdmlFile(configuration.dir / "out.xml", configuration.sources);
            ADD_FAILURE() << c.what;
        } catch (const FileError& error) {
            EXPECT_EQ(error.path().filename(), c.named) << c.what;
        }
        EXPECT_FALSE(fs::exists(configuration.dir / "out.xml")) << c.what;
    }
}

TEST(GsdmlFile, AFileThatCannotBeWrittenIsReportedByName) {
    Configuration configuration(parGen(""), std::nullopt);
    // The folder is missing, so writing fails; the error carries the full target path and a
    // non-empty reason.
    const fs::path target = configuration.dir / "missing folder" / "out.xml";
    try {
        WriteGsdmlFile(target, configuration.sources);
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), target);
        EXPECT_FALSE(error.reason().empty());
    }
}

} // namespace
} // namespace corvane
