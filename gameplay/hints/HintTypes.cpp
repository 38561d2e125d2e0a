/*
 * Makes the hint components and the hand's pose enum known to a type registry under fixed text
 * names, in a single call that keeps no state of its own.
 */
#include "gameplay/hints/HintTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/hints/ExclamationMarkSprite.h"
#include "gameplay/hints/FadeOutAfterFirstTouch.h"
#include "gameplay/hints/FingerHintUI.h"
#include "gameplay/hints/GuidePointSprite.h"
#include "gameplay/hints/Hand.h"
#include "gameplay/hints/LoadingProgressCircle.h"
#include "gameplay/hints/MoveHandAround.h"

namespace posegame {

void registerHintTypes(engine::TypeRegistry& types) {
    using Pose = Hand::Pose;
    // Each enumerator is paired by hand with its text, so a pose added to Hand::Pose has no name
    // in the registry until it gets a pair here.
    types.addEnum<Pose>("Hand.Pose", {{Pose::Hold, "Hold"},
                                      {Pose::Grab, "Grab"},
                                      {Pose::Fist, "Fist"},
                                      {Pose::Flat, "Flat"},
                                      {Pose::Pinch, "Pinch"},
                                      {Pose::ThumbsUp, "ThumbsUp"},
                                      {Pose::Scoop, "Scoop"},
                                      {Pose::Point, "Point"}});
    // Order matters when types are added: one that derives from another in this list has to come
    // after it.
    types.add<GuidePointSprite>("GuidePointSprite");
    types.add<FingerHintUI>("FingerHintUI");
    types.add<LoadingProgressCircle>("LoadingProgressCircle");
    types.add<FadeOutAfterFirstTouch>("FadeOutAfterFirstTouch");
    types.add<MoveHandAround>("MoveHandAround");
    types.add<Hand>("Hand");
    types.add<ExclamationMarkSprite>("ExclamationMarkSprite");
}

}  // namespace posegame
