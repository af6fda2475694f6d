// The version check over a real connection to a local server, through libcurl.
#include "app/version_check.h"
#include "common/curl_http_client.h"
#include "tests/support/one_shot_http_server.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::httpReply;
using testing::OneShotHttpServer;

// Check_Version is true only when a 200 reply carries a version that counts as newer: in these
// cases "VER. 1.301" does and "VER. 1.300" does not, and a version inside a 404 or 500 body is
// ignored.
TEST(CheckVersion, AnswersOfTheServer) {
    const struct {
        const char* name;
        std::string reply;
        bool newer;
    } cases[] = {
        {"newer", httpReply("200 OK", "VER. 1.301"), true},
        {"same", httpReply("200 OK", "VER. 1.300"), false},
        {"unknown", httpReply("200 OK", "VER. 0.000"), false},
        {"unknown lower case", httpReply("200 OK", "ver. 0.000"), false},
        {"html page", httpReply("200 OK", "<html><body><h1>Welcome</h1></body></html>"), false},
        {"error page", httpReply("404 Not Found", "<html><body>VER. 9.999</body></html>"), false},
        {"server error with a version", httpReply("500 Internal Server Error", "VER. 1.301"), false},
        {"empty body", httpReply("200 OK", ""), false},
        {"not http", "garbage\r\n\r\n", false},
    };
    // One client serves every case, so it must work for successive requests to different servers.
    CurlHttpClient http;
    for (const auto& c : cases) {
        // A new server for each case, because each one answers a single request.
        OneShotHttpServer server(c.reply);
        EXPECT_EQ(Check_Version(http, server.host()), c.newer) << c.name;
    }
}

// A refused connection yields false rather than an error.
TEST(CheckVersion, NoServerMeansNoNewerVersion) {
    CurlHttpClient http;
    EXPECT_FALSE(Check_Version(http, OneShotHttpServer::closedHost()));
}

// The server accepts the connection but never answers; with the timeout cut to 200 ms, get must
// return no value instead of hanging.
TEST(CurlHttpClient, GivesUpOnASilentServerAfterItsTimeOut) {
    OneShotHttpServer::Silent server;
    // The request Check_Version sends, changed only in its timeout.
    HttpClient::Request request = versionRequest(server.host());
    request.timeout = std::chrono::milliseconds(200);
    EXPECT_FALSE(CurlHttpClient().get(request).has_value());
}

TEST(CheckVersion, SendsAnHttp10GetWithTheBrowserHeaders) {
    OneShotHttpServer server(httpReply("200 OK", "VER. 1.301"));
    CurlHttpClient http;
    ASSERT_TRUE(Check_Version(http, server.host()));
    // The text up to the first CRLF is the HTTP request line.
    const std::string& request = server.receivedRequest();
    EXPECT_EQ(request.substr(0, request.find("\r\n")),
              "GET /home/download/GetversionSW.asp?nomesw=QS51207 HTTP/1.0");
    EXPECT_NE(request.find("\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"),
              std::string::npos);
    EXPECT_NE(request.find("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"), std::string::npos);
    EXPECT_EQ(request.find("Cookie"), std::string::npos);
    // Both headers were found above, so find equal to rfind means each one appears exactly once.
    EXPECT_EQ(request.find("\r\nAccept:"), request.rfind("\r\nAccept:")) << "one Accept header only";
    EXPECT_EQ(request.find("\r\nUser-Agent:"), request.rfind("\r\nUser-Agent:"))
        << "one User-Agent header only";
}

} // namespace
} // namespace corvane
