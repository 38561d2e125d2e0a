#pragma once
// Kit component: a button's scene event sets the trigger `onPurchasedTrigger`
// on one of `characterAnimators`, chosen at random, so that one character
// celebrates. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace posegame {

class PlayCharacterAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> characterAnimators;
    std::string onPurchasedTrigger;

    /// Nothing without animators, or when the chosen entry is empty.
    void Button_PlayOnPurchasedAnimation();

    static void describe(engine::TypeBuilder<PlayCharacterAnimation>& type);
};

}  // namespace posegame
