// Every EDS the writer's tests write, read back by the independent EDS reader (skipped where it is missing)
// and by our consistency check, and the check shown to find each kind of fault.
#include "canopen_rows.h"
#include "editors/can_canopen/eds_writer.h"
#include "tests/editors/can_canopen/eds_checks.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// Writes every EDS case plus the full case and checks each one in two ways. The first is an
// outside CANopen reader, found through canopenReaderMissing and run by readWithCanopen. The
// second is consistencyProblems, which returns an empty text for a consistent file. The last test
// edits one good file six ways and expects each fault's message.
std::vector<EdsCase> everyCase() {
    std::vector<EdsCase> cases = edsCases();
    cases.push_back(fullEdsCase());
    return cases;
}

TEST(EdsReader, TheCanopenLibraryImportsEveryFile) {
    // The skip message gives the reason the reader cannot be run.
    if (auto missing = canopenReaderMissing()) GTEST_SKIP() << *missing;
    TempDir dir;
    std::vector<std::filesystem::path> files;
    for (const EdsCase& c : everyCase()) {
        files.push_back(dir / (std::string(c.name) + ".eds"));
        WriteEdsFile(files.back(), c.pdos, c.server, c.time);
    }
    const ProgramResult result = readWithCanopen(files);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The reader prints one line for each imported file, so the line count must equal the number
    // of cases.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), std::ptrdiff_t(everyCase().size()))
        << result.out;
}

TEST(EdsConsistency, EveryFileIsConsistent) {
    for (const EdsCase& c : everyCase()) {
        TempDir dir;
        WriteEdsFile(dir / "out.eds", c.pdos, c.server, c.time);
        EXPECT_EQ(consistencyProblems(readFile(dir / "out.eds")), "") << c.name;
    }
}

TEST(EdsConsistency, TheCheckFindsEachKindOfFault) {
    TempDir dir;
    // The index of the case is checked by name, so a reordered edsCases() fails here and not in
    // the replacements.
    const EdsCase c = edsCases()[1]; // one receive PDO
    ASSERT_STREQ(c.name, "one_receive_pdo");
    WriteEdsFile(dir / "out.eds", c.pdos, c.server, c.time);
    const std::string good = readFile(dir / "out.eds");
    // Only the first match is replaced. If from is absent, find returns npos and replace throws
    // out_of_range.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Fault {
        std::string text;
        const char* problem;
    };
    const Fault faults[] = {
        {good + "[1000]\r\nParameterName=again\r\n", "[1000] twice"},
        {replaced("[1600]\r\nSubNumber=3", "[1600]\r\nSubNumber=4"), "[1600] SubNumber=4 but 3 subentries"},
        {replaced("DefaultValue=0x70000208", "DefaultValue=0x70000308"), "maps 7000sub3"},
        {replaced("DefaultValue=0x70000208", "DefaultValue=0x10010008"), "maps 1001sub0"},
        {replaced("11=0x7000", "11=0x7001"), "names 7001 without a section"},
        {replaced("[7000sub2]", "[7000sub02]"), "not in plain hexadecimal"},
    };
    for (const Fault& fault : faults)
        EXPECT_THAT(consistencyProblems(fault.text), ::testing::HasSubstr(fault.problem));
}

} // namespace
} // namespace corvane::testing
