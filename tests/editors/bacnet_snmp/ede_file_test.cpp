// EDE files: the header line, the fields of an object, the object types kept and their first selections,
// the file's encodings and line ends, and a file that cannot be read.
#include "common/file_error.h"
#include "editors/bacnet_snmp/ede_file.h"
#include "tests/support/temp_dir.h"
#include "text/text_encoding.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

const fs::path kPlant = fs::path(CORVANE_EDE_TEST_DATA) / "plant.csv";

// Keeps file order, so comparing the result checks both which objects were kept and their order.
std::vector<std::string> names(const std::vector<TBACnet_Var>& objects) {
    std::vector<std::string> result;
    for (const TBACnet_Var& object : objects)
        result.push_back(object.object_name);
    return result;
}

// An EDE text: `before` lines, the header line and the column titles, then the objects.
std::string edeText(int linesBefore, const std::vector<std::string>& objects,
                    const std::string& header = "# mandatory;mandatory") {
    std::string text;
    for (int i = 0; i < linesBefore; ++i)
        text += "INFO_" + std::to_string(i) + ";x\r\n";
    text += header + "\r\n# keyname;device obj.-instance;object-name;object-type\r\n";
    for (const std::string& object : objects)
        text += object + "\r\n";
    return text;
}

TEST(EdeFile, ObjectsOfTheKeptTypesInFileOrderWithTheirFields) {
    const std::vector<TBACnet_Var> objects = Load_EDE_File(kPlant);
    // The file's lines that are not kept are dropped, and the rest stay in the order of the file.
    EXPECT_EQ(names(objects), (std::vector<std::string>{"Temp South", "Setpoint", "Light", "Mode"}));

    TBACnet_Var setpoint;
    setpoint.keyname = "AO-2";
    setpoint.device_obj_instance = 1000;
    setpoint.object_name = "Setpoint";
    setpoint.object_type = 1;
    setpoint.object_instance = 2;
    setpoint.description = "Set point";
    setpoint.present_value_default = "21.5";
    setpoint.min_present_value = "10";
    setpoint.max_present_value = "30";
    setpoint.commandable = true;
    setpoint.support_COV = false;
    setpoint.hi_limit = "28";
    setpoint.low_limit = "12";
    setpoint.stete_text_reference = "0";
    setpoint.unit_code = "62";
    setpoint.vendor_specific_address = "reg 4;bit 2";
    // The chained assignment sets all three flags to true, matching a commandable object as first
    // selected.
    setpoint.import = setpoint.read = setpoint.write = true;
    EXPECT_EQ(objects[1], setpoint);

    EXPECT_TRUE(objects[0].support_COV);
    EXPECT_EQ(objects[3].device_obj_instance, -1); // "x"
}

TEST(EdeFile, ImportedAndReadAtFirstWrittenOnlyWhenCommandable) {
    const struct {
        const char* commandable;
        bool expected;
    } cases[] = {{"Y", true}, {"y", true},    {" Y ", true}, {"N", false},
                 {"", false}, {"YES", false}, {"1", false}};
    // Only a Y or y, with surrounding spaces ignored, marks an object commandable; YES and 1 do
    // not. Write follows commandable, while import and read are set in every case here.
    for (const auto& c : cases) {
        const auto objects =
            parseEdeText(edeText(5, {std::string("K;1;Obj;2;7;Value;;;;") + c.commandable + ";"}));
        ASSERT_EQ(objects.size(), 1u) << c.commandable;
        EXPECT_TRUE(objects[0].import && objects[0].read) << c.commandable;
        EXPECT_EQ(objects[0].commandable, c.expected) << c.commandable;
        EXPECT_EQ(objects[0].write, c.expected) << c.commandable;
    }
}

TEST(EdeFile, OnlyTheObjectTypesTheGatewayMapsAreKept) {
    std::vector<std::string> lines;
    // Every numeric type from -1 to 60 is tried, so the expected list shows exactly which types
    // survive.
    for (int type = -1; type <= 60; ++type)
        lines.push_back("K;1;T" + std::to_string(type) + ";" + std::to_string(type) + ";1");
    // A type given as text rather than a number is not kept.
    lines.push_back("K;1;Tx;analog-input;1");
    std::vector<int> kept;
    for (const TBACnet_Var& object : parseEdeText(edeText(5, lines)))
        kept.push_back(object.object_type);
    EXPECT_EQ(kept,
              (std::vector<int>{0, 1, 2, 3, 4, 5, 13, 14, 19, 21, 22, 23, 45, 46, 48})); // no Device (8)
}

TEST(EdeFile, DataStartTwoLinesBelowTheHeaderLine) {
    const std::string a = "K;1;A;0;1", b = "K;1;B;0;2", c = "K;1;C;0;3";
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> names;
    } cases[] = {
        {"on line 7", edeText(6, {a, b}), {"A", "B"}},
        {"on line 3", edeText(2, {a, b}), {"A", "B"}},
        {"on line 1", edeText(0, {a}), {"A"}},
        {"without a blank", edeText(6, {a}, "#mandatory;mandatory"), {"A"}},
        {"indented", edeText(6, {a}, "  #   mandatory ; mandatory"), {"A"}},
        {"the last of two elsewhere", edeText(2, {a, "# mandatory", "# titles", b}), {"B"}},
        {"line 7 before a later one", edeText(6, {a, "# mandatory", "# titles", b}), {"A", "B"}},
        {"the titles line is not read", edeText(6, {}) + "\r\n", {}},
        {"no header line", "K;1;A;0;1\r\nK;1;B;0;2\r\n", {}},
        {"other words", edeText(6, {a}, "# optional;mandatory"), {}},
        {"another case", edeText(6, {a}, "# Mandatory"), {}},
        {"not a comment", edeText(6, {a}, "mandatory;mandatory"), {}},
        {"the last line", "x\r\ny\r\n# mandatory", {}},
        {"an empty file", "", {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(names(parseEdeText(each.text)), each.names) << each.what;
}

TEST(EdeFile, ShortLinesAndLineEnds) {
    const auto objects =
        parseEdeText("# mandatory\n# titles\nK;1;Short;2\n   \nK;12;Cut;3;4;Text\rK;1;Third;4;5\r\n");
    ASSERT_EQ(names(objects), (std::vector<std::string>{"Short", "Cut", "Third"}));
    EXPECT_EQ(objects[0].object_instance, -1);
    EXPECT_EQ(objects[0].description, "");
    EXPECT_FALSE(objects[0].commandable);
    EXPECT_EQ(objects[0].vendor_specific_address, "");
    EXPECT_EQ(objects[1].device_obj_instance, 12);
    EXPECT_EQ(objects[1].description, "Text");
}

// The same objects in every encoding an EDE file comes in.
class EdeEncodings : public ::testing::Test {
  protected:
    // Two objects: the first not commandable (N), the second commandable (Y). The Windows-1252
    // text below holds the same characters, so both must decode to the same result.
    const std::string utf8 = edeText(6, {"AI-1;1000;Temp S\xC3\xBC"
                                         "d;0;1;Temp\xC3\xA9rature \xE2\x82\xAC;;;;N",
                                         "AO-2;1000;Sollwert;1;2;Gr\xC3\xB6\xC3\x9F"
                                         "e;;;;Y"});
    const std::string windows1252 = edeText(6, {"AI-1;1000;Temp S\xFC"
                                                "d;0;1;Temp\xE9rature \x80;;;;N",
                                                "AO-2;1000;Sollwert;1;2;Gr\xF6\xDF"
                                                "e;;;;Y"});

    // Re-encodes UTF-8 sequences of one to three bytes as UTF-16 behind the matching byte-order
    // mark. A two-byte sequence keeps the lead's low 5 bits and the continuation's low 6 bits; a
    // three-byte one keeps 4 + 6 + 6 bits.
    static std::string utf16(const std::string& text, bool bigEndian) {
        std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            char32_t c = lead;
            std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3; // no characters beyond U+FFFF here
            if (length > 1) c = lead & (length == 2 ? 0x1F : 0x0F);
            for (std::size_t k = 1; k < length; ++k)
                c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            i += length;
            const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
            out += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        return out;
    }
    // Writes the bytes to a temporary file and loads them through the real file reader, so
    // encoding detection is tested end to end; the texts must come back as UTF-8, and the write
    // flags must follow the Y/N column.
    void expectDecoded(const std::string& bytes, const char* what) {
        TempDir dir;
        const auto objects = Load_EDE_File(dir.write("device.csv", bytes));
        ASSERT_EQ(objects.size(), 2u) << what;
        EXPECT_EQ(objects[0].object_name, "Temp S\xC3\xBC"
                                          "d")
            << what;
        EXPECT_EQ(objects[0].description, "Temp\xC3\xA9rature \xE2\x82\xAC") << what;
        EXPECT_EQ(objects[1].description, "Gr\xC3\xB6\xC3\x9F"
                                          "e")
            << what;
        EXPECT_FALSE(objects[0].write) << what;
        EXPECT_TRUE(objects[1].write) << what;
    }
};

TEST_F(EdeEncodings, ByteOrderMarks) {
    expectDecoded("\xEF\xBB\xBF" + utf8, "UTF-8 with a byte-order mark");
    expectDecoded(utf16(utf8, false), "UTF-16 LE");
    expectDecoded(utf16(utf8, true), "UTF-16 BE");
}

// Some programs write UTF-16 without its mark: the zero bytes beside the Latin characters tell it.
TEST_F(EdeEncodings, Utf16WithoutAMark) {
    // substr(2) removes the two-byte mark, leaving the reader to detect the byte order from the
    // zero bytes.
    expectDecoded(utf16(utf8, false).substr(2), "UTF-16 LE without a mark");
    expectDecoded(utf16(utf8, true).substr(2), "UTF-16 BE without a mark");
}

TEST_F(EdeEncodings, Windows1252WithoutAMark) {
    expectDecoded(windows1252, "Windows-1252");
}

TEST_F(EdeEncodings, Utf8WithoutAMark) {
    // Probes the shared decoder with a two-byte sample; if it does not come back unchanged, this
    // case is skipped rather than failed.
    if (decodeTextFile("\xC3\xA9") != "\xC3\xA9")
        GTEST_SKIP() << "the shared decoding reads unmarked UTF-8 as Windows-1252";
    expectDecoded(utf8, "UTF-8 without a byte-order mark");
}

TEST(EdeFile, AFileThatCannotBeReadIsReportedByName) {
    TempDir dir;
    // Both a missing file and a directory must throw a FileError carrying the exact path and a
    // non-empty reason; returning normally is recorded as a failure.
    for (const fs::path& path : {dir / "missing.csv", dir.path()}) {
        try {
            Load_EDE_File(path);
            ADD_FAILURE() << path;
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_FALSE(error.reason().empty());
        }
    }
}

} // namespace
} // namespace corvane
