#pragma once
// Reads animation clips and animator controllers from JSON files (comments allowed). Bad
// content throws ContentError naming the file, the JSON path and the reason; the
// caller refuses the asset. Any thread; the results are immutable and may be shared.
//
// A clip file:
//   { "name": "Walk",           // default: the file name up to its first "."
//     "frameRate": 30,          // default 60
//     "length": 1.0,            // seconds; default: the last key's time (one frame if 0)
//     "loop": true,             // default false
//     "bones": [                // tracks of local values, keys in time order
//       { "path": "",           // "" is the animated object itself: root motion only
//         "position": [[0, 0, 0, 0], [1, 0, 0, 1.2]] },              // [time, x, y, z]
//       { "path": "Hips/Spine", // below the animated object, names joined by "/"
//         "rotation": [[0, 0, 0, 0, 1], [1, 0, 0.7071, 0, 0.7071]],  // [time, x, y, z, w]
//         "scale": [[0, 1, 1, 1]] },
//       { "path": "Hips/Head", "eulerAngles": [[0, 0, 0, 0], [1, 0, 90, 0]] } ], // degrees
//     "curves": [               // named float curves
//       { "name": "Blink", "preWrapMode": "clamp", "postWrapMode": "loop",  // or "pingPong"
//         "keys": [[0, 0], [0.5, 1, 0, 0]] } ] }  // [time, value] runs straight to the
//                                                  // neighbouring keys; else [t, v, in, out]
//
// A controller file:
//   { "name": "Girl",           // default: the file name up to its first "."
//     "parameters": [ { "name": "Speed", "type": "float", "default": 1 },  // float, int,
//                     { "name": "Wave", "type": "trigger" } ],              // bool, trigger
//     "layers": [ {
//       "name": "Base Layer",   // the default for the first layer; the others need one
//       "weight": 1,            // upper layers only; default 1
//       "defaultState": "Idle", // default: the first state
//       "states": [ {
//         "name": "Idle",
//         "clip": "clips/idle.json",  // a clip file beside this one, or a clip object
//                                     // inline; without a clip the state poses nothing
//                                     // and lasts 1 s
//         "speed": 1, "speedParameter": "Speed",  // a float parameter multiplying speed
//         "transitions": [ {
//           "to": "Wave",
//           "conditions": [ { "parameter": "Wave", "mode": "if" } ],  // if, ifNot (bools,
//                   // triggers), greater, less (floats, ints), equals, notEqual (ints),
//                   // the last four with a "threshold"
//           "exitTime": 0.9,    // present: also wait for this normalised time
//           "duration": 0.25,   // seconds (default 0.25), or "normalizedDuration": a
//                               // fraction of the source state's length
//           "offset": 0 } ] } ],  // normalised time the destination starts at
//       "anyStateTransitions": [ ... ] } ] }  // as above, checked first from every state
//                                              // but their own destination
// A transition needs conditions or an exit time. Every state, parameter and clip named must
// exist; unknown fields are errors. Error paths are JSON pointers ("/layers/0/states/1").

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class AnimationLoader {
public:
    static std::shared_ptr<const AnimationClip> loadClip(const std::filesystem::path& file);
    static std::shared_ptr<const AnimatorController> loadController(
        const std::filesystem::path& file);
    /// `text` read as if it were `file`; clip files it names are looked for beside `file`.
    static std::shared_ptr<const AnimationClip> parseClip(std::string_view text,
                                                          const std::filesystem::path& file);
    static std::shared_ptr<const AnimatorController> parseController(
        std::string_view text, const std::filesystem::path& file);
};

}  // namespace engine
