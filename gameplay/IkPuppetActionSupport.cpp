/*
 * Builds one warning from the action's type name, its own name and the field, then returns without
 * throwing.
 */
#include "gameplay/IkPuppetActionSupport.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace posegame {

void reportMissing(const engine::Component& action, const char* field) {
    engine::Log::warning(fmt::format("{} on \"{}\": no {} is set; it does nothing",
                                     action.typeName(), action.name(), field));
}

}  // namespace posegame
