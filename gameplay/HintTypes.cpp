/*
 * Fills the registry with one enum and seven component types, each under the text name given here.
 * It keeps no state, so the registry passed in carries the whole result. None of the add calls
 * names a base class, so no type here has to wait for another one to be registered as its base.
 */
#include "gameplay/HintTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/ExclamationMarkSprite.h"
#include "gameplay/FadeOutAfterFirstTouch.h"
#include "gameplay/FingerHintUI.h"
#include "gameplay/GuidePointSprite.h"
#include "gameplay/Hand.h"
#include "gameplay/LoadingProgressCircle.h"
#include "gameplay/MoveHandAround.h"

namespace posegame {

void registerHintTypes(engine::TypeRegistry& types) {
    using Pose = Hand::Pose;
    // The table is written by hand: a pose added to Hand::Pose needs its own pair here to get a
    // text name.
    types.addEnum<Pose>("Hand.Pose", {{Pose::Hold, "Hold"},
                                      {Pose::Grab, "Grab"},
                                      {Pose::Fist, "Fist"},
                                      {Pose::Flat, "Flat"},
                                      {Pose::Pinch, "Pinch"},
                                      {Pose::ThumbsUp, "ThumbsUp"},
                                      {Pose::Scoop, "Scoop"},
                                      {Pose::Point, "Point"}});
    types.add<GuidePointSprite>("GuidePointSprite");
    types.add<FingerHintUI>("FingerHintUI");
    types.add<LoadingProgressCircle>("LoadingProgressCircle");
    types.add<FadeOutAfterFirstTouch>("FadeOutAfterFirstTouch");
    types.add<MoveHandAround>("MoveHandAround");
    types.add<Hand>("Hand");
    types.add<ExclamationMarkSprite>("ExclamationMarkSprite");
}

}  // namespace posegame
