/*
 * Shared helpers for the concrete providers: one replaces a reading that isn't finite, the other
 * logs a bad template value.
 */
#include "gameplay/progress/ProgressProvider.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <cmath>

namespace posegame {

float ProgressProvider::finiteOrOne(float progress) {
    // Infinities are replaced as well as NaN; finite values pass through unclamped, even below 0
    // or above 1.
    return std::isfinite(progress) ? progress : 1.0f;
}

void ProgressProvider::warnNotPositive(std::string_view field, float value) {
    if (warnedNotPositive_) {
        return;
    }
    // One flag covers all fields, so after the first warning this provider logs no other, which
    // keeps per-frame readings from flooding the log.
    warnedNotPositive_ = true;
    engine::Log::warning(fmt::format("{} '{}': {} is {}, but it must be positive; progress stays 1",
                                     typeName(), name(), field, value));
}

void ProgressProvider::describe(engine::TypeBuilder<ProgressProvider>& type) {
    type.field("delayBeforeFinish", &ProgressProvider::delayBeforeFinish)
        .field("ignoredByParentCompositeProgressProvider",
               &ProgressProvider::ignoredByParentCompositeProgressProvider);
}

}  // namespace posegame
