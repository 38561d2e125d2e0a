#pragma once
// A Java side scripted by tests and the demo: classes can be made missing, the activity
// absent, and each Java method name given a result and reply messages. Unscripted calls
// answer the defaults like the desktop. Main thread only.

#include "engine/android/JavaRuntime.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class ScriptedJavaRuntime final : public JavaRuntime {
public:
    bool hasClass(std::string_view className) const override;
    /// Every class exists unless made missing here.
    void setClassAvailable(std::string className, bool available);
    bool hasCurrentActivity() const override { return activity_; }
    void setCurrentActivity(bool present) { activity_ = present; }

    /// Every later call of `method` (static or on the activity) returns `result`.
    void setAnswer(std::string method, JavaValue result);
    /// Every later call of `method` also sends `message` back (delivered in a later frame).
    void addReply(std::string method, AndroidMessage message);

    JavaAnswer answer(const AndroidCall& call) override;

private:
    std::set<std::string, std::less<>> missingClasses_;
    bool activity_ = true;
    std::map<std::string, JavaAnswer, std::less<>> answers_;
};

}  // namespace engine
