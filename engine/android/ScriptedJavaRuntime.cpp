/*
 * Answers Java calls from a table keyed by method name, which setAnswer and addReply fill in
 * either order.
 */
#include "engine/android/ScriptedJavaRuntime.h"

namespace engine {

bool ScriptedJavaRuntime::hasClass(std::string_view className) const {
    return missingClasses_.find(className) == missingClasses_.end();
}

void ScriptedJavaRuntime::setClassAvailable(std::string className, bool available) {
    if (available) {
        missingClasses_.erase(className);
    } else {
        missingClasses_.insert(std::move(className));
    }
}

void ScriptedJavaRuntime::setAnswer(std::string method, JavaValue result) {
    // Indexing creates a missing entry, and replies already added to it stay.
    answers_[std::move(method)].result = std::move(result);
}

void ScriptedJavaRuntime::addReply(std::string method, AndroidMessage message) {
    answers_[std::move(method)].messages.push_back(std::move(message));
}

// Returns a copy of the entry, so its replies go out again on every call.
JavaAnswer ScriptedJavaRuntime::answer(const AndroidCall& call) {
    auto it = answers_.find(call.method);
    return it == answers_.end() ? JavaAnswer{} : it->second;
}

}  // namespace engine
