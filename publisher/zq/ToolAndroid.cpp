/*
 * Carries out device actions as calls by name on AndroidBridge, and HTTP posts as a coroutine.
 * Request() only builds that coroutine: once run, it posts, suspends until the transfer has
 * finished, then hands the response to report(), which runs at most one of the two callbacks.
 */
#include "publisher/zq/ToolAndroid.h"

#include "engine/net/HttpClient.h"
#include "engine/routine/Waits.h"
#include "publisher/zq/AndroidBridge.h"
#include "publisher/zq/Log.h"

#include <memory>

namespace posegame::zq {

namespace {

constexpr std::string_view kTag = "HttpRequest";

void report(const engine::HttpResponse& response, const ToolBase::TextCallback& onSuccess,
            const ToolBase::TextCallback& onError) {
    // Error flags are tested before the status, so a response with either flag set reaches onError
    // with the error text whatever its body holds.
    if (response.networkError || response.httpError) {
        Log::Error(kTag, "HttpRequest NetworkError response: " + response.error +
                             ", isHttpError: " + (response.httpError ? "True" : "False"));
        if (onError) {
            onError(response.error);
        }
        return;
    }
    Log::Debug(kTag, "HttpRequest responseCode:" + std::to_string(response.status) +
                         "   response: " + response.body);
    // A 200 with an empty body counts as a failure here, and onError then receives an empty text.
    const ToolBase::TextCallback& callback =
        response.status == 200 && !response.body.empty() ? onSuccess : onError;
    // Callers may leave a callback empty; calling an empty std::function would throw.
    if (callback) {
        callback(response.body);
    }
}

// Texts and callbacks are taken by value because the coroutine outlives the call that made it, and
// references to the caller's strings could dangle across the wait. The client is held by
// reference, so it must still exist when the routine runs.
engine::Routine post(engine::HttpClient& client, std::string url, std::string requestParams,
                     ToolBase::TextCallback onSuccess, ToolBase::TextCallback onError) {
    Log::Debug(kTag, "HttpRequest url = " + url + "     requestParams = " + requestParams);
    // Chosen before the post below, which moves url away.
    std::string contentType = url.find("postLittleGameData") != std::string::npos
                                  ? "application/octet-stream"
                                  : "application/x-www-form-urlencoded";
    std::shared_ptr<engine::HttpTransfer> transfer =
        client.post(std::move(url), std::move(requestParams), std::move(contentType));
    // The lambda holds its own shared_ptr, so the transfer stays alive as long as the wait
    // condition does.
    std::function<bool()> answered = [transfer] { return transfer->finished(); };
    co_await engine::until(std::move(answered));
    report(transfer->response(), onSuccess, onError);
}

}  // namespace

void ToolAndroid::ShockPhone() {
    AndroidBridge::Instance().CallFun("shockPhone");
}

void ToolAndroid::ShockPhoneTime(int64_t millseconds) {
    AndroidBridge::Instance().CallFun("shockPhoneTime", {millseconds});
}

void ToolAndroid::ApplicationExit() {
    AndroidBridge::Instance().CallFun("applicationExit");
}

void ToolAndroid::SetKeyEnable() {
    AndroidBridge::Instance().CallFun("setKeyEnable");
}

void ToolAndroid::ShowToast(const std::string& str) {
    AndroidBridge::Instance().CallFun("showToast", {str});
}

std::optional<engine::Routine> ToolAndroid::Request(std::string url, std::string requestParams,
                                                    TextCallback onSuccess, TextCallback onError) {
    return post(world_.service<engine::HttpClient>(), std::move(url), std::move(requestParams),
                std::move(onSuccess), std::move(onError));
}

}  // namespace posegame::zq
