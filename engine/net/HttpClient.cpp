/*
 * Runs HTTP posts on libcurl's multi interface without a thread of its own. post() configures an
 * easy handle, queues it and returns a shared transfer; a hook in the Messages phase then calls
 * advance(), which moves the queued transfers on and passes the ended ones to complete(). That
 * fills in the response and marks the transfer finished, after which the client drops its own
 * record while the caller keeps the result. Destroying the client finishes whatever is still
 * running as a network error.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

CURLM* asMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

// libcurl's global set-up belongs to the process, so it runs once however many clients are
// created.
void initialiseTransportOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Holds what libcurl uses by address during a transfer: the posted body, the error buffer and this
// object as the write target. It lives behind a unique_ptr so that those addresses stay put when
// active_ grows or shifts.
struct HttpClient::Active {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
    std::shared_ptr<HttpTransfer> transfer;
    size_t maxBodyBytes = 0;
    bool bodyTooLong = false;

    ~Active() {
        // The easy handle refers to the header list, so it goes first. Both calls accept null,
        // which covers a post that failed early.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    /// Keeps the answer's bytes up to the cap; past it, stops the transfer.
    static size_t appendBody(char* data, size_t size, size_t count, void* target) {
        auto& active = *static_cast<Active*>(target);
        std::string& body = active.transfer->response_.body;
        size_t bytes = size * count;
        // Subtracting avoids an overflow in the sum, and cannot wrap because the kept body never
        // exceeds the cap. With a cap of 10 and 8 bytes kept, 2 more fit and 3 stop the transfer.
        if (bytes > active.maxBodyBytes - body.size()) {
            active.bodyTooLong = true;
            // A count other than the one offered makes libcurl end the transfer with a write
            // error; the flag tells complete() the real cause.
            return 0;
        }
        body.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient(World& world) : world_(world) {
    initialiseTransportOnce();
    multi_ = curl_multi_init();
    hookId_ = world_.addPhaseHook(FramePhase::Messages, [this] { advance(); });
}

HttpClient::~HttpClient() {
    world_.removePhaseHook(hookId_);
    for (auto& active : active_) {
        curl_multi_remove_handle(asMulti(multi_), active->easy);
        // Callers may still hold the transfer, and a routine waiting on finished() would otherwise
        // never wake.
        active->transfer->response_.networkError = true;
        active->transfer->response_.error = "the HTTP client was shut down";
        active->transfer->finished_ = true;
    }
    active_.clear();
    curl_multi_cleanup(asMulti(multi_));
}

std::shared_ptr<HttpTransfer> HttpClient::post(std::string url, std::string body,
                                               std::string contentType,
                                               std::chrono::milliseconds timeout) {
    auto active = std::make_unique<Active>();
    active->transfer = std::make_shared<HttpTransfer>();
    active->body = std::move(body);
    active->easy = curl_easy_init();
    std::shared_ptr<HttpTransfer> transfer = active->transfer;
    if (!active->easy) {
        transfer->response_ = {true, false, 0, "", "the HTTP transport could not be started"};
        transfer->finished_ = true;
        return transfer;
    }
    CURL* easy = active->easy;
    active->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    // No "Expect: 100-continue" round trip before larger bodies.
    active->headers = curl_slist_append(active->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The explicit size lets the body contain zero bytes. libcurl does not copy the data given
    // below, so it must be the body stored in the Active, not the parameter.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(active->body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, active->body.data());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headers);
    active->maxBodyBytes = maxBodyBytes_;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Active::appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
    // Ends the post early when the answer announces a length over the cap; appendBody catches
    // answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
    if (!authority_.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, authority_.c_str());
        // Clears the default certificate directory, so that only the given file is consulted.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorText);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps libcurl from using signals for time-outs, which would be unsuitable in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        transfer->response_ = {true, false, 0, "", "the HTTP transfer could not be queued"};
        transfer->finished_ = true;
        return transfer;
    }
    active_.push_back(std::move(active));
    return transfer;
}

void HttpClient::advance() {
    if (active_.empty()) {
        return;
    }
    int running = 0;
    // Does the work that is possible right now and returns without waiting for the network.
    curl_multi_perform(asMulti(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        auto it = std::find_if(active_.begin(), active_.end(), [message](const auto& active) {
            return active->easy == message->easy_handle;
        });
        if (it != active_.end()) {
            // The message is no longer valid once complete() removes the handle from the multi
            // handle, so its result is passed in beforehand. Erasing comes last because it frees
            // the easy handle.
            complete(**it, message->data.result);
            active_.erase(it);
        }
    }
}

void HttpClient::complete(Active& active, int result) {
    HttpResponse& response = active.transfer->response_;
    curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested first, since a transfer stopped by appendBody also carries a write error and would
    // otherwise be reported with libcurl's own text.
    if (active.bodyTooLong || result == CURLE_FILESIZE_EXCEEDED) {
        response.networkError = true;
        response.body.clear();
        response.error = "the answer's body is longer than the limit of " +
                         std::to_string(active.maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.networkError = true;
        // The buffer holds the detailed reason if libcurl wrote one; otherwise the general text
        // for the code is used.
        response.error = active.errorText[0] != '\0'
                             ? std::string(active.errorText)
                             : std::string(curl_easy_strerror(static_cast<CURLcode>(result)));
    } else if (response.status >= 400) {
        response.httpError = true;
        response.error = "HTTP " + std::to_string(response.status);
    }
    curl_multi_remove_handle(asMulti(multi_), active.easy);
    active.transfer->finished_ = true;
}

}  // namespace engine
