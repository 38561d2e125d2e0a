/*
 * Checks how SocialManager turns text messages from Java into answers for the callback waiting on
 * a login, a user info request or a customer service chat. Each test starts a request, plays
 * Java's reply through the bridge and looks at what the callback heard. An answered callback is
 * used up, while a malformed reply is logged as an error and leaves it waiting.
 */
#include "publisher/zq/SocialManager.h"

#include "tests/publisher/PublisherFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace posegame::zq {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class SocialManagerTest : public posegame::testing::PublisherFixture {
protected:
    // Messages are addressed by object name, so this relies on the singleton's object being called
    // "SocialManager". The frame gives the world a chance to handle the message before the test
    // looks.
    void answer(const std::string& method, const std::string& text) {
        bridge.sendMessage({"SocialManager", method, text});
        world.frame();
    }
    SocialManager& social = *SocialManager::Instance();
};

TEST_F(SocialManagerTest, LoginAnswersReachTheWaitingCallbackOnce) {
    std::vector<bool> logins;
    social.Login(LoginType::TYPE_Oppo, [&](bool ok) { logins.push_back(ok); });
    EXPECT_EQ(bridge.calls().back().method, "login");
    EXPECT_EQ(bridge.calls().back().args, std::vector<engine::JavaValue>{12});
    answer("LoginCallBack", "true");
    // Capturing starts after the first answer, so the one error counted belongs to the second.
    LogCapture log;
    answer("LoginCallBack", "true");  // nothing waits
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    social.Login(LoginType::TYPE_WX, [&](bool ok) { logins.push_back(ok); });
    // Any reply is an answer: "yes" isn't "true", so the callback hears false instead of waiting
    // on.
    answer("LoginCallBack", "yes");
    EXPECT_EQ(logins, (std::vector<bool>{true, false}));
}

TEST_F(SocialManagerTest, UserInfoAnswers) {
    struct Heard {
        bool ok;
        std::string openid, userInfo;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    auto ask = [&] {
        social.GetUserInfo(LoginType::TYPE_WX, [&](bool ok, SocialUserInfo info) {
            heard.push_back({ok, info.openid, info.userInfo});
        });
    };
    const std::string user = R"({"openid":"o1","accesstoken":"tok-99","nickname":"Ann"})";
    LogCapture log;
    ask();
    answer("GetUserInfoCallBack", user + "#true");
    ask();
    // The part after "#" is the success flag. On false the callback gets empty info, even though
    // the reply carried a full user.
    answer("GetUserInfoCallBack", user + "#false");
    ask();
    // Blank text with a true flag still counts as success: openid is empty and userInfo keeps the
    // single space.
    answer("GetUserInfoCallBack", " #true");
    ask();
    answer("GetUserInfoCallBack", R"({"openid":5}#true)");  // malformed: dropped, still waiting
    answer("GetUserInfoCallBack", "{oops#true");
    EXPECT_EQ(heard, (std::vector<Heard>{{true, "o1", user}, {false, "", ""}, {true, "", " "}}));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_FALSE(log.mentions("tok-99"));
    // No new request was made since the two malformed replies, so this fourth answer shows that
    // the callback survived them.
    answer("GetUserInfoCallBack", "#true");
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(SocialManagerTest, CustomerServiceAnswers) {
    std::vector<std::pair<int, std::string>> heard;
    auto open = [&] {
        social.OpenWxCustomer("c1", "https://kf",
                              [&](int code, std::string info) { heard.emplace_back(code, info); });
    };
    open();
    LogCapture log;
    // In turn: an empty code, no separator, and a code that is no number.
    for (const char* bad : {"#x", "x", "a#b"}) {
        answer("WxConsumerCallBack", bad);
    }
    EXPECT_EQ(log.count(LogLevel::Error), 3);
    // The split is at the first "#", so -2 is the code and "closed#now", with its own "#", is the
    // text.
    answer("WxConsumerCallBack", "-2#closed#now");
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{-2, "closed#now"}}));
}

TEST_F(SocialManagerTest, TheLoginTypeFollowsTheSocialModuleThere) {
    EXPECT_EQ(social.GetLoginType(), LoginType::TYPE_WX);  // Java: no module
    java.setAnswer("isExistModule", true);
    EXPECT_EQ(social.GetLoginType(), LoginType::TYPE_Xiaomi);
    EXPECT_EQ(bridge.calls().back().args,
              std::vector<engine::JavaValue>{std::string("com.tarquel.social:xiaomi")});
}

}  // namespace
}  // namespace posegame::zq
