/*
 * Carries a Java call from the typed templates in the header to the current runtime and brings the
 * answer back. invoke records the call, hands that record to the runtime, forwards the messages
 * that came with the answer, and then fits the result to the requested type. The templates unpack
 * it with std::get, so each path out of invoke has to yield the matching alternative.
 */
#include "engine/android/AndroidBridge.h"

#include "engine/android/DesktopJavaRuntime.h"
#include "engine/log/Log.h"
#include "engine/reflect/MessageQueue.h"

#include <limits>

namespace engine {

namespace {

std::string_view returnName(JavaReturn returns) {
    switch (returns) {
        case JavaReturn::Void:
            return "nothing";
        case JavaReturn::Bool:
            return "bool";
        case JavaReturn::Int:
            return "int";
        case JavaReturn::Long:
            return "long";
        case JavaReturn::String:
            return "string";
    }
    return "?";
}

// The explicit types pick the variant alternative; returning an int32_t for Long would make
// std::get<int64_t> in the caller throw.
JavaValue defaultOf(JavaReturn returns) {
    switch (returns) {
        case JavaReturn::Void:
            return {};
        case JavaReturn::Bool:
            return false;
        case JavaReturn::Int:
            return int32_t{0};
        case JavaReturn::Long:
            return int64_t{0};
        case JavaReturn::String:
            return std::string();
    }
    return {};
}

// The answer as the caller's type, when Java's answer is one (an int widens to a long, a
// long that fits narrows to an int).
std::optional<JavaValue> asReturn(const JavaValue& answer, JavaReturn returns) {
    switch (returns) {
        case JavaReturn::Void:
            // A void call accepts whatever Java answered and drops it, so it cannot end in a type
            // error.
            return JavaValue{};
        case JavaReturn::Bool:
            if (std::holds_alternative<bool>(answer))
                return answer;
            break;
        case JavaReturn::Int:
            if (std::holds_alternative<int32_t>(answer))
                return answer;
            // A long of 42 becomes an int, but 3000000000 is above the int maximum of 2147483647
            // and counts as a mismatch instead of being cut off.
            if (auto* wide = std::get_if<int64_t>(&answer);
                wide && *wide >= std::numeric_limits<int32_t>::min() &&
                *wide <= std::numeric_limits<int32_t>::max()) {
                return JavaValue{static_cast<int32_t>(*wide)};
            }
            break;
        case JavaReturn::Long:
            if (std::holds_alternative<int64_t>(answer))
                return answer;
            if (auto* narrow = std::get_if<int32_t>(&answer))
                return JavaValue{int64_t{*narrow}};
            break;
        case JavaReturn::String:
            if (std::holds_alternative<std::string>(answer))
                return answer;
            break;
    }
    return std::nullopt;
}

}  // namespace

AndroidBridge::AndroidBridge(World& world)
    : world_(world), runtime_(std::make_unique<DesktopJavaRuntime>()) {}

std::optional<JavaClass> AndroidBridge::findClass(std::string_view className) const {
    if (className.empty() || !runtime_->hasClass(className)) {
        return std::nullopt;
    }
    return JavaClass(std::string(className));
}

std::optional<JavaObject> AndroidBridge::currentActivity() const {
    // The activity is a static field of the player class, so the class has to exist before the
    // field is asked for.
    if (!runtime_->hasClass(kPlayerClass) || !runtime_->hasCurrentActivity()) {
        return std::nullopt;
    }
    // The object carries the player class's name, so calls on the activity are recorded under that
    // name.
    return JavaObject(std::string(kPlayerClass));
}

JavaValue AndroidBridge::invoke(AndroidCallKind kind, const std::string& className,
                                std::string_view method, std::vector<JavaValue> args,
                                JavaReturn returns) {
    // The arguments are moved into the record, so the runtime reads them from there. Recording
    // first also keeps calls whose answer turns out to have the wrong type.
    calls_.push_back(
        {kind, className, std::string(method), std::move(args), returns, world_.time().time()});
    JavaAnswer answer = runtime_->answer(calls_.back());
    // Messages are forwarded before the result is checked, so a mismatched answer does not hold
    // them back.
    for (AndroidMessage& message : answer.messages) {
        sendMessage(std::move(message));
    }
    // An empty result means Java gave no answer, which yields the default without an error, unlike
    // an answer of the wrong type.
    if (std::holds_alternative<std::monostate>(answer.result)) {
        return defaultOf(returns);
    }
    if (auto converted = asReturn(answer.result, returns)) {
        return *std::move(converted);
    }
    Log::error("AndroidBridge: " + className + "." + std::string(method) +
               " answered a value of type " + std::string(javaTypeName(answer.result)) + " where " +
               std::string(returnName(returns)) + " was expected; using the default");
    return defaultOf(returns);
}

void AndroidBridge::sendMessage(AndroidMessage message) {
    // The record is a copy made first, because the next statement moves the strings out of the
    // message.
    messages_.push_back(message);
    world_.service<MessageQueue>().sendMessage(std::move(message.objectName),
                                               std::move(message.method), std::move(message.text));
}

// Clears the records only; messages already handed to the MessageQueue are not withdrawn.
void AndroidBridge::clearRecords() {
    calls_.clear();
    messages_.clear();
}

}  // namespace engine
