#include "engine/net/HttpClient.h"

#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using testing::LocalHttpServer;

class HttpClientTest : public ::testing::Test {
protected:
    // Runs frames (with a little real time between them) until `transfer` is finished;
    // gives up after 10 s of real time.
    void runUntilFinished(const HttpTransfer& transfer) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!transfer.finished() && std::chrono::steady_clock::now() < giveUp) {
            world.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(transfer.finished());
    }

    testing::TestWorld world;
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
    EXPECT_EQ(request.rfind("POST /api?a=1 HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded\r\n"),
              std::string::npos);
    EXPECT_EQ(request.substr(request.size() - body.size()), body);
}

TEST_F(HttpClientTest, AnErrorStatusKeepsItsBody) {
    LocalHttpServer server(LocalHttpServer::response(404, "Not Found", "no such page"));
    auto transfer = client.post(server.url(), "a=1", "text/plain");
    runUntilFinished(*transfer);
    const HttpResponse& response = transfer->response();
    EXPECT_FALSE(response.networkError);
    EXPECT_TRUE(response.httpError);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "no such page");
    EXPECT_EQ(response.error, "HTTP 404");
}

TEST_F(HttpClientTest, RefusedUnansweredAndMalformedPostsEndAsNetworkErrors) {
    LocalHttpServer silent("", false);
    auto refused = client.post("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()),
                               "", "text/plain");
    auto unanswered = client.post(silent.url(), "", "text/plain", std::chrono::milliseconds(300));
    auto malformed = client.post("not a url", "", "text/plain");
    auto otherScheme = client.post("file:///etc/passwd", "", "text/plain");
    for (const auto& transfer : {refused, unanswered, malformed, otherScheme}) {
        runUntilFinished(*transfer);
        EXPECT_TRUE(transfer->response().networkError);
        EXPECT_FALSE(transfer->response().httpError);
        EXPECT_EQ(transfer->response().status, 0);
        EXPECT_NE(transfer->response().error, "");
    }
}

TEST(HttpClientLifetimeTest, AWorldEndingMidPostFinishesTheTransferAsAnError) {
    LocalHttpServer silent("", false);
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
