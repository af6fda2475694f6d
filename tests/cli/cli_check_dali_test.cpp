// corvane-cli check on DALI2_Access.xml: every row's first problem, in the window's order.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::runCli;

// A Set Access rule where only Enable, channel, function label and position vary.
std::string rule(const char* enable, const char* channel, const char* function, const char* position) {
    return std::string("<row Enable=\"") + enable +
           "\" DeviceSensor=\"Device\" Type=\"led lamp\" ChannelNumber=\"" + channel +
           "\" Instance=\"0\" Command=\"0\" TimeSend=\"1000\" TimeOut=\"1000\" Function=\"" + function +
           "\" Position=\"" + position + "\" NumBytes=\"1\" Mnemonic=\"\"/>";
}

// A Functions row where condition, value, next function and mnemonic vary.
std::string function(const char* condition, const char* value, const char* next, const char* mnemonic = "") {
    return std::string("<row Function=\"Toggle\" Condition=\"") + condition + "\" Value=\"" + value +
           "\" Channel=\"DALI Broadcast\" Val=\"\" Next_Function=\"" + next + "\" Mnemonic=\"" + mnemonic +
           "\"/>";
}

// Wraps the Functions table and then the Set Access table into one DALI2_Access document.
std::string file(const std::string& functions, const std::string& rules) {
    return "<DALI2_Access><DALI2_Functions_Rules>" + functions +
           "</DALI2_Functions_Rules><DALI2_SetAccess_Rules>" + rules +
           "</DALI2_SetAccess_Rules></DALI2_Access>";
}

// A configuration holding `content` as its DALI2_Access.xml beside saved communication settings (so
// no warning about missing ones).
void writeConfiguration(testing::TempDir& dir, const std::string& content) {
    dir.write("ParGen.xml", "<Par_Gen/>");
    dir.write("DALI2_Access.xml", content);
}

// The value "12,5" uses a decimal comma. The rule's label "1 - a" matches function 1's mnemonic
// "a", and channel 3 lies within 0 to 63.
TEST(CliCheckDali, ValidTablesHaveNoProblems) {
    testing::TempDir dir;
    writeConfiguration(dir,
                       file(function("No Condition", "12,5", "0", "a"), rule("Y", "3", "1 - a", "1440")));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "no problems\n");
}

TEST(CliCheckDali, PrintsEveryRowsFirstProblemInTheWindowsOrder) {
    testing::TempDir dir;
    // Function 1 names next function 5 outside 0 to 3. Function 2 pairs a greater-than condition
    // with a press event. Function 3 has an empty condition. Rule 1 has channel 99. Rule 2 is
    // disabled and its channel 99 and empty function are not reported.
    writeConfiguration(
        dir, file(function("No Condition", "1", "5") + function("When Greater to Value", "Short Press", "9") +
                      function("", "", "0", "x"),
                  rule("Y", "99", "3 - x", "2000") + rule("N", "99", "", "") + rule("Y", "1", "3 - x", "0")));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    // Function row 1's next-function error is printed after rows 2 and 3, so the output follows
    // the window's order, not the row order.
    EXPECT_EQ(result.out,
              "DALI2_Access.xml: Function - Error Row 2!! Condition for this Event / Value must be \"When "
              "Equal to Value\"\n"
              "DALI2_Access.xml: Functions - Error Row 3!! Condition cannot be empty\n"
              "DALI2_Access.xml: Functions - Error Row 1!! Next Function must be between 0 and 3\n"
              "DALI2_Access.xml: Set Access - Error Row 1!! Channel Number Must be Between 0 and 63\n");
}

TEST(CliCheckDali, FunctionNumberBeyondTheFunctionsIsReported) {
    testing::TempDir dir;
    // With two functions, "3 - third" names a function past the last one, so the allowed range is
    // given as 0 to 2.
    writeConfiguration(dir, file(function("No Condition", "1", "0") + function("No Condition", "2", "0"),
                                 rule("Y", "1", "3 - third", "0")));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.out, "DALI2_Access.xml: Set Access - Error Row 1!! Function Must be between 0 and 2\n");
}

// Hand-edited or older files: the rule's label names another mnemonic than its function has now. Told, not
// refused; a rule switched off is not seen.
TEST(CliCheckDali, ARuleWhoseLabelNoLongerMatchesItsFunctionIsAWarning) {
    testing::TempDir dir;
    // Rule 1's label matches its function, and "0 - None" names no function. Rule 3 names function
    // 4 with a label that no longer matches its mnemonic. Rule 4 also has a stale label but is
    // disabled, so only rule 3 is warned about.
    writeConfiguration(dir, file(function("No Condition", "1", "0", "PB1 short") +
                                     function("No Condition", "1", "0", "PB1 long") +
                                     function("No Condition", "1", "0", "PB2 long") +
                                     function("No Condition", "1", "0", "Occupied"),
                                 rule("Y", "1", "1 - PB1 short", "0") + rule("Y", "1", "0 - None", "1") +
                                     rule("Y", "1", "4 - PB2 short", "2") + rule("N", "1", "2 - old", "3")));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The warning is printed before "no problems" and the exit code stays 0.
    EXPECT_EQ(result.out,
              "DALI2_Access.xml: warning: Set Access row 3: Function \"4 - PB2 short\" names function "
              "4, whose mnemonic is now \"Occupied\"\n"
              "no problems\n");
}

TEST(CliCheckDali, MalformedFileIsReported) {
    testing::TempDir dir;
    // The root element is never closed. The line must start with the file name and the XML error;
    // the rest of the parser's text is not compared.
    writeConfiguration(dir, "<DALI2_Access>");
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.rfind("DALI2_Access.xml: is not valid XML", 0), 0u) << result.out;
}

} // namespace
} // namespace corvane
