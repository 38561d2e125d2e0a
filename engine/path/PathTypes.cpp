/*
 * Ties each path enum value to its text name in the type registry, then adds the component types.
 * The names are spelled out separately from the enumerators, so renaming one in code leaves its
 * text unchanged, while a new enumerator needs an entry here.
 */
#include "engine/path/PathTypes.h"

#include "engine/path/EndOfPathInstruction.h"
#include "engine/path/PathCreator.h"
#include "engine/path/PathSceneTool.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void registerPathTypes(TypeRegistry& types) {
    types.addEnum<PathSpace>("PathSpace", {{PathSpace::Xyz, "xyz"}, {PathSpace::Xz, "xz"}});
    types.addEnum<BezierControlMode>(
        "BezierControlMode",
        {{BezierControlMode::Automatic, "Automatic"}, {BezierControlMode::Free, "Free"}});
    types.addEnum<EndOfPathInstruction>("EndOfPathInstruction",
                                        {{EndOfPathInstruction::Loop, "Loop"},
                                         {EndOfPathInstruction::Reverse, "Reverse"},
                                         {EndOfPathInstruction::Stop, "Stop"}});
    types.add<PathCreator>("PathCreator");
    types.add<PathSceneTool>("PathSceneTool");
}

}  // namespace engine
