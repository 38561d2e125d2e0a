/*
 * Posts through HttpClient to a small server on this machine and checks how each outcome is
 * reported. A post returns its transfer at once; the tests then run world frames until it is
 * finished and read the response. A networkError stands for no usable answer and an httpError for
 * an answer with an error status, while a redirect sets neither. The server replies from its own
 * thread in real time, so waiting is bounded by the clock and not by a number of frames.
 */
#include "engine/net/HttpClient.h"

#include "tests/engine/net/LocalHttpServer.h"
#include "tests/engine/net/SelfSignedCertificate.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using testing::LocalHttpServer;

// Each test gets a new world and client, so a body cap or certificate authority set in one test
// does not reach the next.
class HttpClientTest : public ::testing::Test {
protected:
    // Runs frames (with a little real time between them) until `transfer` is finished;
    // gives up after 10 s of real time.
    void runUntilFinished(const HttpTransfer& transfer) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames can pass much faster than the server's thread replies, so the limit is in real
        // time and the sleep leaves that thread room to work.
        while (!transfer.finished() && std::chrono::steady_clock::now() < giveUp) {
            world.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(transfer.finished());
    }

    testing::TestWorld world;
    // Declared after world, which must exist before the service can be fetched from it.
    HttpClient& client = world.service<HttpClient>();
};

TEST_F(HttpClientTest, PostsTheBodyWithItsContentTypeAndReturnsTheAnswer) {
    LocalHttpServer server(LocalHttpServer::response(200, "OK", "{\"ok\":1}"));
    std::string body(3000, 'x');  // large enough that a 100-continue wait would show
    auto transfer = client.post(server.url("/api?a=1"), body, "application/x-www-form-urlencoded");
    EXPECT_FALSE(transfer->finished());  // nothing happens inside the call
    runUntilFinished(*transfer);

    const HttpResponse& response = transfer->response();
    EXPECT_FALSE(response.networkError);
    EXPECT_FALSE(response.httpError);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"ok\":1}");
    EXPECT_EQ(response.error, "");
    std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& request = requests[0];
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(request.rfind("POST /api?a=1 HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded\r\n"),
              std::string::npos);
    // The server reads as many body bytes as Content-Length announces, so the recorded request
    // ends with the body.
    EXPECT_EQ(request.substr(request.size() - body.size()), body);
}

TEST_F(HttpClientTest, AnErrorStatusKeepsItsBody) {
    LocalHttpServer server(LocalHttpServer::response(404, "Not Found", "no such page"));
    auto transfer = client.post(server.url(), "a=1", "text/plain");
    runUntilFinished(*transfer);
    const HttpResponse& response = transfer->response();
    // The answer did arrive, so only httpError is set and the page's text stays readable beside
    // the short error.
    EXPECT_FALSE(response.networkError);
    EXPECT_TRUE(response.httpError);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "no such page");
    EXPECT_EQ(response.error, "HTTP 404");
}

TEST_F(HttpClientTest, RefusedUnansweredAndMalformedPostsEndAsNetworkErrors) {
    // Reads the request but never replies, so the unanswered post can end only by its 300 ms
    // time-out.
    LocalHttpServer silent("", LocalHttpServer::Reply::Hold);
    auto refused = client.post("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()),
                               "", "text/plain");
    auto unanswered = client.post(silent.url(), "", "text/plain", std::chrono::milliseconds(300));
    auto malformed = client.post("not a url", "", "text/plain");
    auto otherScheme = client.post("file:///etc/passwd", "", "text/plain");
    // A bad address is reported through the transfer, like a failed connection, and not by an
    // exception from post(). All four are posted before the first wait.
    for (const auto& transfer : {refused, unanswered, malformed, otherScheme}) {
        runUntilFinished(*transfer);
        EXPECT_TRUE(transfer->response().networkError);
        EXPECT_FALSE(transfer->response().httpError);
        EXPECT_EQ(transfer->response().status, 0);
        EXPECT_NE(transfer->response().error, "");
    }
}

// One canned answer and what the client should make of it. A status of 0 means that the status is
// not compared, and error holds just the beginning of the expected text.
struct AnswerCase {
    const char* name;
    std::string response;
    LocalHttpServer::Reply reply;
    std::chrono::milliseconds timeout;
    bool networkError;
    bool httpError;
    long status;
    std::string body;
    std::string error;
};

TEST_F(HttpClientTest, EachKindOfAnswerIsReportedForWhatItIs) {
    using Reply = LocalHttpServer::Reply;
    using std::chrono::milliseconds;
    client.setMaxBodyBytes(1000);
    // The chunk size 400 is hexadecimal, so the chunk has 1024 bytes and passes the cap of 1000.
    // With no Content-Length, the client can find this out only while the body comes in.
    const std::string chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
        "400\r\n" +
        std::string(1024, 'a') + "\r\n0\r\n\r\n";
    // A body of 1000 bytes passes and one of 1001 does not; past the cap the status is kept but
    // the body is dropped. The dripped answer sends a byte every 20 ms, so about 20 bytes leave
    // within 400 ms, while its body alone would need 4 s. Its status line takes 17 bytes with the
    // line break, so whether the status arrives in time is a matter of timing and is left
    // unchecked.
    const AnswerCase cases[] = {
        {"server error", LocalHttpServer::response(500, "Internal Server Error", "oops"),
         Reply::Answer, milliseconds(5000), false, true, 500, "oops", "HTTP 500"},
        {"empty reply", "", Reply::Close, milliseconds(5000), true, false, 0, "",
         "Empty reply from server"},
        {"redirect, not followed",
         LocalHttpServer::response(302, "Found", "moved", "Location: /elsewhere\r\n"),
         Reply::Answer, milliseconds(5000), false, false, 302, "moved", ""},
        {"body at the cap", LocalHttpServer::response(200, "OK", std::string(1000, 'b')),
         Reply::Answer, milliseconds(5000), false, false, 200, std::string(1000, 'b'), ""},
        {"announced body past the cap",
         LocalHttpServer::response(200, "OK", std::string(1001, 'b')), Reply::Answer,
         milliseconds(5000), true, false, 200, "",
         "the answer's body is longer than the limit of 1000 bytes"},
        {"chunked body past the cap", chunked, Reply::Answer, milliseconds(5000), true, false, 200,
         "", "the answer's body is longer than the limit of 1000 bytes"},
        {"body slower than the time-out",
         LocalHttpServer::response(200, "OK", std::string(200, 's')), Reply::Drip,
         milliseconds(400), true, false, 0, "", "Operation timed out"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The redirect's relative Location leads back to this same server, so following it would
        // add a second request to the count below.
        LocalHttpServer server(c.response, c.reply);
        auto transfer = client.post(server.url(), "a=1", "text/plain", c.timeout);
        auto started = std::chrono::steady_clock::now();
        runUntilFinished(*transfer);
        const HttpResponse& response = transfer->response();
        EXPECT_EQ(response.networkError, c.networkError);
        EXPECT_EQ(response.httpError, c.httpError);
        if (c.status != 0) {
            EXPECT_EQ(response.status, c.status);
        }
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error.substr(0, c.error.size()), c.error) << response.error;
        // For the dripped answer the bound is 2.4 s, well below the 4 s its body needs, so the
        // time-out must have cut it off.
        EXPECT_LT(std::chrono::steady_clock::now() - started, c.timeout + milliseconds(2000));
        EXPECT_EQ(server.requests().size(), 1u);  // a redirect is not followed
    }
}

TEST_F(HttpClientTest, HttpsTrustsOnlyTheAuthorityItIsGiven) {
    testing::SelfSignedCertificate certificate(
        std::filesystem::temp_directory_path() /
        ("posegame-ca-" + std::to_string(getpid()) + ".pem"));
    // The server takes over the TLS context and frees it when it is destroyed.
    LocalHttpServer server(LocalHttpServer::response(200, "OK", "secret"),
                           LocalHttpServer::Reply::Answer, certificate.serverContext());
    // Over plain HTTP no certificate would be checked, and the rest of the test would prove
    // nothing.
    ASSERT_EQ(server.url().rfind("https://127.0.0.1:", 0), 0u);

    auto refused = client.post(server.url(), "a=1", "text/plain");
    runUntilFinished(*refused);
    EXPECT_TRUE(refused->response().networkError);
    EXPECT_EQ(refused->response().body, "");
    // Looks for the reason, so that some other network failure does not pass for a refused
    // certificate.
    EXPECT_NE(refused->response().error.find("certificate"), std::string::npos)
        << refused->response().error;

    // The server and its certificate stay the same; only the authority changes between the two
    // posts.
    client.setCertificateAuthority(certificate.pemFile());
    auto trusted = client.post(server.url(), "a=1", "text/plain");
    runUntilFinished(*trusted);
    EXPECT_FALSE(trusted->response().networkError) << trusted->response().error;
    EXPECT_EQ(trusted->response().status, 200);
    EXPECT_EQ(trusted->response().body, "secret");
    ASSERT_EQ(server.requests().size(), 1u);  // the refused post sent nothing
    EXPECT_EQ(server.requests()[0].substr(server.requests()[0].size() - 3), "a=1");
}

// A plain TEST, because the fixture's world would live until the end of the test.
TEST(HttpClientLifetimeTest, AWorldEndingMidPostFinishesTheTransferAsAnError) {
    // Outlives the inner scope, so the connection is still held open when the world goes. The
    // error must then come from the client's end and not from the server closing.
    LocalHttpServer silent("", LocalHttpServer::Reply::Hold);
    // Held by the test past the end of the world, so the result must stay readable once the client
    // is gone.
    std::shared_ptr<HttpTransfer> transfer;
    {
        testing::TestWorld world;
        transfer = world.service<HttpClient>().post(silent.url(), "", "text/plain");
        world.frames(3);
    }
    EXPECT_TRUE(transfer->finished());
    EXPECT_TRUE(transfer->response().networkError);
}

}  // namespace
}  // namespace engine
