#pragma once
// What the Java side reports about one shown advertisement (a JSON object whose keys are the
// field names), as the ad manager's result callbacks receive it. Plain value.

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace posegame::zq {

enum class ADResult;

struct ADParam {
    std::string palatformName;
    std::string msg;
    std::string adName;  ///< the placement
    std::string adPos;
    std::string adType;
    std::string adSourceType;
    int adResult = 0;
    int ecpm = 0;
    int isPlayAgain = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;

    const std::string& GetPositionName() const { return adName; }
    /// adResult 0 is Success, 1 Failed, any other value NotReady.
    ADResult GetResult() const;
    int GetEcpm() const { return ecpm; }
    const std::string& GetOpenType() const { return openType; }

    /// Reads the keys present in `json`: false when one holds a value of the wrong kind (the
    /// fields read before it stay set; adName is read first).
    static bool FromJson(const nlohmann::json& json, ADParam& out);
};

}  // namespace posegame::zq
