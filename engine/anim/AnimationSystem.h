#pragma once
// The World's animation service: steps every enabled Animator, then every enabled Animation,
// by the frame's scaled delta in FramePhase::Animate (before IK). Components add and remove
// themselves as they are enabled and disabled. Also holds the controllers and clips that
// content names, each read once. Main thread.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animation;
class Animator;

class AnimationSystem final : public WorldService {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;

    void add(Animator& animator);
    void remove(Animator& animator);
    void add(Animation& animation);
    void remove(Animation& animation);

    /// The controller file `name` under the AssetLibrary's content root, without ".json"
    /// ("anim/girl"), read on first use. Bad content throws ContentError.
    std::shared_ptr<const AnimatorController> loadController(std::string_view name);
    /// The clip file `name` under the content root, the same way.
    std::shared_ptr<const AnimationClip> loadClip(std::string_view name);

private:
    void step(float deltaSeconds);
    template <class Asset, class Load>
    std::shared_ptr<const Asset> loadOnce(
        std::map<std::string, std::shared_ptr<const Asset>, std::less<>>& cache,
        std::string_view name, Load load);
    template <class T>
    void stepAll(const std::vector<Ref<T>>& list, float deltaSeconds);

    World& world_;
    int hookId_ = 0;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace engine
