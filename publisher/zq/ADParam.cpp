/*
 * Turns the JSON object of an ad answer into an ADParam and its number into an ADResult.
 */
#include "publisher/zq/ADParam.h"

#include "publisher/zq/ADResult.h"
#include "publisher/zq/AnswerText.h"

namespace posegame::zq {

ADResult ADParam::GetResult() const {
    switch (adResult) {
        case 0:
            return ADResult::Success;
        case 1:
            return ADResult::Failed;
        // A plain cast would let a number such as 5 through as an ADResult that has no name.
        default:
            return ADResult::NotReady;
    }
}

// The first bad value ends the reading: if ecpm is wrong, adName to adResult are already set,
// while isPlayAgain and the fields after it keep what out held before.
bool ADParam::FromJson(const nlohmann::json& json, ADParam& out) {
    try {
        AnswerText::read(json, "adName", out.adName);
        AnswerText::read(json, "palatformName", out.palatformName);
        AnswerText::read(json, "msg", out.msg);
        AnswerText::read(json, "adPos", out.adPos);
        AnswerText::read(json, "adType", out.adType);
        AnswerText::read(json, "adSourceType", out.adSourceType);
        AnswerText::read(json, "adResult", out.adResult);
        AnswerText::read(json, "ecpm", out.ecpm);
        AnswerText::read(json, "isPlayAgain", out.isPlayAgain);
        AnswerText::read(json, "tradeId", out.tradeId);
        AnswerText::read(json, "sid", out.sid);
        AnswerText::read(json, "openType", out.openType);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

}  // namespace posegame::zq
