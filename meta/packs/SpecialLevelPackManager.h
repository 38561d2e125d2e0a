#pragma once
// Base of a special level pack's state (pole dancing, love poses, the love story...): one
// scene component per pack, each subclass a single instance. Levels of a pack point back at
// their manager. This holds the pack's name and its notification mark. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class SpecialLevelPackManager : public engine::Behaviour {
public:
    /// The pack's name (set in the scene); prefix of its preference keys.
    std::string name;
    bool exclamationMark = false;
    bool everShowedExclamationMark = false;

    /// When not set yet: sets the mark and everShowedExclamationMark and saves them under
    /// name + "ExclamationMark" and name + "EverShowedExclamationMark".
    void addExclamationMark();

    static void describe(engine::TypeBuilder<SpecialLevelPackManager>& type) {
        type.field("name", &SpecialLevelPackManager::name);
    }
};

}  // namespace posegame
