// No file the program writes is one an XML parser rejects: values XML 1.0 cannot hold are refused, named.
#include "common/file_error.h"
#include "common/xml_file.h"
#include "common/xml_text.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// An offset of nullopt means no fault is expected. Offsets count bytes, so the fault in "ok
// \xEF\xBF\xBF" is at 3, where its three-byte sequence starts. Tab, LF and CR pass, and so do NEL
// and DEL.
TEST(XmlText, FindsTheFirstThingAnXmlFileCannotHold) {
    const struct {
        std::string_view text;
        std::optional<std::size_t> offset;
        const char* what;
    } cases[] = {
        {"plain text, tab\t, line\nbreaks\r", std::nullopt, ""},
        {"\xC2\xB6 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC2\x85 \x7F", std::nullopt,
         ""}, // pilcrow, euro, emoji, NEL, DEL
        {"ab\x01", 2, "the control character U+0001"},
        {std::string_view("a\0b", 3), 1, "the control character U+0000"},
        {"x\x1B[0m", 1, "the control character U+001B"},
        {"\xEF\xBF\xBE", 0, "the character U+FFFE"},
        {"ok \xEF\xBF\xBF", 3, "the character U+FFFF"},
        {"caf\xE9", 3, "bytes that are not UTF-8"},          // Windows-1252
        {"\xC0\xAF", 0, "bytes that are not UTF-8"},         // overlong
        {"\xED\xA0\x80", 0, "bytes that are not UTF-8"},     // a surrogate
        {"\xF4\x90\x80\x80", 0, "bytes that are not UTF-8"}, // past U+10FFFF
        {"ab\xE2\x82", 2, "bytes that are not UTF-8"},       // cut short
    };
    for (const auto& c : cases) {
        const auto fault = findXmlTextFault(c.text);
        // ASSERT ends the test on a mismatch, so *c.offset is read only when both sides hold a
        // value.
        ASSERT_EQ(fault.has_value(), c.offset.has_value()) << c.text;
        if (!fault) continue;
        EXPECT_EQ(fault->offset, *c.offset) << c.text;
        EXPECT_EQ(fault->what, c.what) << c.text;
    }
    // Byte numbers in the message count from 1. The fault at offset 6 of "1.2.3.\x04" is reported
    // as byte 7.
    EXPECT_EQ(unwritableTextMessage("the value of --ip", *findXmlTextFault("1.2.3.\x04")),
              "the value of --ip holds the control character U+0004 (byte 7), which an XML file cannot hold");
}

// Returns the text of an XmlTextError, or "written" if nothing was thrown. Any other exception
// passes through.
std::string refusal(const std::function<void()>& write) {
    try {
        write();
    } catch (const XmlTextError& error) {
        return error.what();
    }
    return "written";
}

TEST(XmlText, AnElementTextIsRefusedNamingTheElement) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Conf_Settings");
    // The element is named by its path from the root, joined with "/". The fault at offset 3 of
    // "Eng\x02lish" is byte 4.
    EXPECT_EQ(refusal([&] { appendTextElement(root.append_child("lastlang"), "language", "Eng\x02lish"); }),
              "the element \"Conf_Settings/lastlang/language\" holds the control character U+0002 (byte 4), "
              "which an XML file cannot hold");
    // A NUL would otherwise cut the value short without a word.
    EXPECT_NE(refusal([&] {
                  // The std::string length of 12 keeps the NUL and the bytes after it.
                  appendTextElement(root, "ipaddress", std::string("1.2.3.4\0evil", 12));
              }).find("U+0000"),
              std::string::npos);
    // lastlang was appended before the refusal and stays, but no language or ipaddress element
    // does.
    EXPECT_EQ(serializeXml(document), "<Conf_Settings><lastlang/></Conf_Settings>")
        << "nothing refused stays behind";
}

TEST(XmlText, SerialisingRefusesAnyNodeOrAttributeNamingItsPlace) {
    pugi::xml_document document;
    pugi::xml_node table = document.append_child("DALI2_Access").append_child("DALI2_Functions_Rules");
    table.append_child("Function").append_attribute("Mnemonic").set_value("first");
    table.append_child("Function").append_attribute("Mnemonic").set_value("bell\x07");
    // The second Function is named Function[2], counted from 1 among siblings of the same name.
    // The fault at offset 4 of "bell\x07" is byte 5.
    EXPECT_EQ(refusal([&] { serializeXml(document); }),
              "the attribute \"Mnemonic\" of the element \"DALI2_Access/DALI2_Functions_Rules/Function[2]\" "
              "holds the "
              "control character U+0007 (byte 5), which an XML file cannot hold");

    pugi::xml_document parsed;
    // parseXml accepts the Windows-1252 byte, but serialising checks the text again.
    parseXml("<R><a>caf\xE9</a></R>", "R.xml",
             parsed); // what a lenient parser took in is still not written out
    EXPECT_NE(
        refusal([&] { serializeXml(parsed); }).find("the element \"R/a\" holds bytes that are not UTF-8"),
        std::string::npos);
}

TEST(XmlText, ASaveRefusedLeavesTheFileAndNamesItAndThePlace) {
    testing::TempDir dir;
    // The existing content lets the test check that a refused save leaves the file as it was.
    auto file = dir.write("Ethernet_Update.xml", "the previous job");
    pugi::xml_document document;
    document.append_child("Ethernet_Update").append_child("IP_Address_Dev").text().set("10.0.0.\x1F");
    try {
        saveXmlFile(document, file);
        FAIL() << "written";
    } catch (const FileError& error) {
        // The FileError carries the path on its own and a reason that names the element path.
        EXPECT_EQ(error.path(), file);
        EXPECT_NE(error.reason().find("Ethernet_Update/IP_Address_Dev"), std::string::npos) << error.what();
    }
    EXPECT_EQ(testing::readFile(file), "the previous job");
}

} // namespace
} // namespace corvane
