#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets an environment variable (nullopt unsets it) for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        apply(value);
    }
    ~ScopedVariable() { apply(old_); }

private:
    void apply(const std::optional<std::string>& value) {
        value ? setenv(name_, value->c_str(), 1) : unsetenv(name_);
    }

    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, XdgDataHomeWhenAbsoluteElseHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/posegame"},
        {std::nullopt, "/home/player/.local/share/posegame"},
        {"", "/home/player/.local/share/posegame"},
        {"relative/xdg", "/home/player/.local/share/posegame"},
    };
    ScopedVariable home("HOME", "/home/player");
    for (const Case& c : cases) {
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(defaultDataFolder(), c.expected) << c.xdg.value_or("(unset)");
    }
}

}  // namespace
}  // namespace engine
