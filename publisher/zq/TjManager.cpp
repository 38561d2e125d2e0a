/*
 * Turns ids and attribute lists into what the platform object takes and forwards them through
 * platform(). Event attributes go as a Java map, while parameter, artifact and extra data go as
 * JSON text, both built by ToolManager's static helpers. init() creates the platform object once
 * and keeps it on later calls.
 */
#include "publisher/zq/TjManager.h"

#include "publisher/zq/Log.h"
#include "publisher/zq/TjAndroid.h"

#include <nlohmann/json.hpp>

namespace posegame::zq {

namespace {

constexpr std::string_view kTag = "TJ";

}  // namespace

void TjManager::init() {
    if (!mInterface) {
        mInterface = std::make_unique<TjAndroid>();
        mInterface->init();
    }
}

void TjManager::TJCustomEvent(const std::string& eventId, const Attributes& attributes) {
    platform().TJCustomEvent(eventId, ToolManager::DictionaryToJavaMap(attributes));
}

void TjManager::TJEventValue(const std::string& eventId, const Attributes& attributes,
                             int duration) {
    platform().TJEventValue(eventId, ToolManager::DictionaryToJavaMap(attributes), duration);
}

void TjManager::SetTjLevelId(const std::string& levelId) {
    platform().SetTjParameter(ToolManager::DictionaryToJson({{"level_id", levelId}}));
}

void TjManager::SetTjActivityProgress(const std::string& json) {
    // The text is pasted unescaped into the object below, so a malformed argument would spoil the
    // whole message. accept() checks syntax without throwing, and lets through any JSON value, not
    // just objects.
    if (!nlohmann::json::accept(json)) {
        Log::Error(kTag, "SetTjActivityProgress: not JSON, not sent: " + json);
        return;
    }
    // For [1,2] this sends {"activities":[1,2]}; DictionaryToJson would have turned the value into
    // a quoted string.
    platform().SetTjParameter(R"({"activities":)" + json + "}");
}

void TjManager::SetTjArtifact(const Attributes& attributes) {
    std::string json = ToolManager::DictionaryToJson(attributes);
    Log::Debug(kTag, "SetTjArtifact = " + json);
    platform().SetTjArtifact(json);
}

void TjManager::SetCommonParameter(const Attributes& dic) {
    platform().SetCommonParameter(ToolManager::DictionaryToJson(dic));
}

void TjManager::SetTjExtraData(const Attributes& attributes) {
    std::string json = ToolManager::DictionaryToJson(attributes);
    Log::Debug(kTag, "SetTjExtraData = " + json);
    platform().SetTjExtraData(json);
}

}  // namespace posegame::zq
