#pragma once
// A start-up rule a Puppet runs once, at the very beginning of its start (before it builds its
// muscles): the game's way to change how a character's ragdoll comes up. The puppet's
// `initConfig` refers to it; it lives on an object of its own. Main thread.

#include "engine/core/Behaviour.h"

namespace engine {

class Puppet;

class PuppetStartupRule : public Behaviour {
public:
    /// Called once by `puppet` from its start. Routines the rule needs must be started on the
    /// puppet (they then stop with the puppet's object, not with the rule's).
    virtual void initialize(Puppet& puppet) = 0;
};

}  // namespace engine
