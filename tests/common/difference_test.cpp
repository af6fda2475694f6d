// A difference as a line and as JSON: every text survives, whatever it holds.
#include "common/difference.h"
#include "common/json_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Each case is a difference and the line describe gives it: empty fields are skipped, so a
// file-level entry reads "file: ...", and Added, Removed and Missing print a word instead of
// values.
TEST(DifferenceLine, NamesFileRowAndColumnAndQuotesOnlyWhatWouldMislead) {
    struct Case {
        Difference difference;
        const char* line;
    };
    // A value is quoted only where printing it bare could mislead: empty, with a leading space,
    // holding " -> ", or holding control bytes, which are then written as JSON escapes.
    const Case cases[] = {
        {{"ParGen.xml", {}, {}, {}, "IP address", Change::Changed, "192.168.1.20", "192.168.1.21"},
         "ParGen.xml: IP address 192.168.1.20 -> 192.168.1.21"},
        {{"DALI_Access.xml", "channel", "12", {}, "Enable", Change::Changed, "N", "Y"},
         "DALI_Access.xml: channel 12: Enable N -> Y"},
        {{"DALI2_Access.xml", "rule", "7", {}, {}, Change::Added}, "DALI2_Access.xml: rule 7: added"},
        {{"DALI2_Access.xml", "function", "3", {}, {}, Change::Removed},
         "DALI2_Access.xml: function 3: removed"},
        {{"bank.bin", {}, {}, {}, {}, Change::Missing}, "bank.bin: missing"},
        {{"KNX_SetAccess.xml", "telegram", "2", {}, "Mnemonic", Change::Changed, "", "hall"},
         "KNX_SetAccess.xml: telegram 2: Mnemonic \"\" -> hall"},
        {{"KNX_SetAccess.xml", "telegram", "2", {}, "Mnemonic", Change::Changed, " a", "b -> c"},
         "KNX_SetAccess.xml: telegram 2: Mnemonic \" a\" -> \"b -> c\""},
        {{"KNX_SetAccess.xml", "telegram", "2", {}, "Mnemonic", Change::Changed, "a\x1b[2J", "b\nc"},
         "KNX_SetAccess.xml: telegram 2: Mnemonic \"a\\u001b[2J\" -> \"b\\nc\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.difference), c.line);
}

TEST(JsonString, EscapesWhatJsonCannotHoldAndKeepsUtf8) {
    EXPECT_EQ(jsonString("plain"), "\"plain\"");
    EXPECT_EQ(jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(jsonString("\t\r\n\x01\x7f"), "\"\\t\\r\\n\\u0001\\u007f\"");
    EXPECT_EQ(jsonString("più"), "\"più\"");
    // Two literals, since "\xffb" would be read as one hex escape that swallows the b.
    EXPECT_EQ(jsonString("a\xff"
                         "b\xc3"),
              "\"a\\ufffdb\\ufffd\"");
}

} // namespace
} // namespace corvane
