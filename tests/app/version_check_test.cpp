/*
 * Tests the version-check helpers: Conv_Version reading a version text as a number, isNewerVersion
 * comparing the server's answer with the program's "1.300", and the request and page addresses
 * built for a given host.
 */
#include "app/version_check.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// A version reads as one digit, a dot or comma, and exactly three digits, optionally after "VER."
// in any case and spaces: "1.301" gives 1301, while "1.30", "10.300" and "1.3a0" give -1.
TEST(ConvVersion, ReadsTheDigitsAroundTheDot) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"1.300", 1300},
        {"VER. 1.301", 1301},
        {"ver. 0.000", 0},
        {"  1.300  ", 1300},
        {"VER.   2.000 ", 2000},
        {"A B 1.300", -1},
        {"1.30", -1},
        {"", -1},
        {"VER.", -1},
        {"10.300", -1},
        {"1.3a0", -1},
        {"<html><body>", -1},
        {"1,300", 1300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conv_Version(c.text), c.expected) << '"' << c.text << '"';
}

// Only a readable answer above 1300 is newer; "VER. 12.000" reads as -1, so like an error page it
// never counts as newer.
TEST(IsNewerVersion, ComparesTheServersAnswerWithOurs) {
    const struct {
        const char* answer;
        bool newer;
    } cases[] = {
        {"VER. 1.301", true},
        {" VER. 1.400\r\n", true},
        {"VER. 1.300", false},
        {"VER. 1.299", false},
        {"VER. 0.000", false},
        {"ver. 0.000", false},
        {"", false},
        {"   ", false},
        {"VER. 12.000", false},
        {"<html><head><title>404 Not Found</title></head></html>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNewerVersion(c.answer, "1.300"), c.newer) << '"' << c.answer << '"';
}

TEST(VersionRequest, AsksForThisSoftwaresCode) {
    const HttpClient::Request request = versionRequest("example.test");
    EXPECT_EQ(request.host, "example.test");
    EXPECT_EQ(request.path, "/home/download/GetversionSW.asp?nomesw=QS51207");
    EXPECT_LE(request.timeout.count(), 5000);
}

TEST(MakerWeb, LinksOnTheMakersHost) {
    EXPECT_EQ(downloadPageUrl("h.test"), "http://h.test/Home/download/download.asp#QD51207");
    EXPECT_EQ(homePageUrl("h.test"), "http://h.test/HOME/default.asp?frompg=QS51207");
}

} // namespace
} // namespace corvane
