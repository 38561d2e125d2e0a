#pragma once
// HTTP form posts that never block the frame: post() starts one and returns its transfer,
// which the client advances once a frame (FramePhase::Messages) until it has a response. A
// routine waits with `co_await until(...)` on transfer->finished(). TLS certificates are
// verified; every post has a time-out and a cap on the answer's body; redirects are not
// followed (a 3xx answer comes back as it is). A World service (world.service<HttpClient>()),
// main thread only.

#include "engine/core/World.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The outcome of one post.
struct HttpResponse {
    /// No HTTP answer came: refused, unreachable, TLS failure, time-out...
    bool networkError = false;
    /// An answer with a status of 400 or more.
    bool httpError = false;
    /// The HTTP status; 0 without an answer.
    long status = 0;
    /// The answer's body as received (also for error statuses).
    std::string body;
    /// What went wrong ("" when nothing did): the transport's reason or "HTTP <status>".
    std::string error;
};

/// One post in flight, shared by the client and whoever waits for it.
class HttpTransfer {
public:
    bool finished() const { return finished_; }
    /// Complete once finished() is true.
    const HttpResponse& response() const { return response_; }

private:
    friend class HttpClient;
    bool finished_ = false;
    HttpResponse response_;
};

class HttpClient : public WorldService {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};
    /// The longest answer body kept; the SDK's answers are a few kilobytes.
    static constexpr size_t kDefaultMaxBodyBytes = size_t{4} << 20;

    explicit HttpClient(World& world);
    ~HttpClient() override;

    /// The cap for posts started from now on: a longer body ends the post as a network error
    /// "the answer's body is longer than the limit of N bytes", with no body kept.
    void setMaxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes; }
    /// Certificates are checked against the authorities in this PEM file instead of the
    /// system's, for posts started from now on; empty for the system's again.
    void setCertificateAuthority(std::filesystem::path pemFile) { authority_ = std::move(pemFile); }

    /// Starts a POST of `body` to `url` (http or https) with header Content-Type
    /// `contentType`. Whatever happens (a malformed url too) is reported through the
    /// transfer, never thrown; a transfer still running after `timeout` ends as a network
    /// error.
    std::shared_ptr<HttpTransfer> post(std::string url, std::string body, std::string contentType,
                                       std::chrono::milliseconds timeout = kDefaultTimeout);

private:
    struct Active;

    void advance();
    void complete(Active& active, int result);

    World& world_;
    size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    std::filesystem::path authority_;
    int hookId_ = 0;
    void* multi_ = nullptr;  // the transport's multi handle
    std::vector<std::unique_ptr<Active>> active_;
};

}  // namespace engine
