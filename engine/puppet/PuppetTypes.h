#pragma once
// Registers the puppet folder's enums (PuppetMode, PuppetState, PuppetBehaviourState) and
// component types (Puppet, PuppetStartupRule, PuppetBehaviour) with a World's type registry;
// called once at start-up, before any type with a field of those enums or a startup rule.

namespace engine {

class TypeRegistry;

void registerPuppetTypes(TypeRegistry& types);

}  // namespace engine
