#pragma once
// The Java side on a desktop: every class and the activity are there and every call answers
// the Java defaults (nothing, false, 0, ""), sending no message back.

#include "engine/android/JavaRuntime.h"

namespace engine {

class DesktopJavaRuntime final : public JavaRuntime {
public:
    bool hasClass(std::string_view) const override { return true; }
    bool hasCurrentActivity() const override { return true; }
    JavaAnswer answer(const AndroidCall&) override { return {}; }
};

}  // namespace engine
