/*
 * A phase hook registered with the World drives step, which drops refs to destroyed components and
 * then updates the animators before the animations. Components sit in two ref lists that add and
 * remove edit, possibly from inside an update while a list is being stepped. Separately, two maps
 * keep loaded controllers and clips by name, and both load calls go through loadOnce.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationLoader.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/RefList.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    hookId_ = world_.addPhaseHook(FramePhase::Animate, [this] { step(world_.time().deltaTime()); });
}

AnimationSystem::~AnimationSystem() {
    // The hook's lambda holds this, so it must be gone before the object is.
    world_.removePhaseHook(hookId_);
}

void AnimationSystem::add(Animator& animator) {
    addOnce(animators_, animator);
}
void AnimationSystem::remove(Animator& animator) {
    removeFrom(animators_, animator);
}
void AnimationSystem::add(Animation& animation) {
    addOnce(animations_, animation);
}
void AnimationSystem::remove(Animation& animation) {
    removeFrom(animations_, animation);
}

std::shared_ptr<const AnimatorController> AnimationSystem::loadController(std::string_view name) {
    return loadOnce(controllers_, name, &AnimationLoader::loadController);
}

std::shared_ptr<const AnimationClip> AnimationSystem::loadClip(std::string_view name) {
    return loadOnce(clips_, name, &AnimationLoader::loadClip);
}

// Reads the file only on a miss: "anim/girl" becomes anim/girl.json under the content root. The
// entry is added after load returns, so a load that throws caches nothing and the next call tries
// again.
template <class Asset, class Load>
std::shared_ptr<const Asset> AnimationSystem::loadOnce(
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>>& cache, std::string_view name,
    Load load) {
    auto found = cache.find(name);
    if (found != cache.end()) {
        return found->second;
    }
    auto asset = load(world_.service<AssetLibrary>().contentRoot() / (std::string(name) + ".json"));
    cache.emplace(std::string(name), asset);
    return asset;
}

template <class T>
void AnimationSystem::stepAll(const std::vector<Ref<T>>& list, float deltaSeconds) {
    // A step may enable, disable or destroy other components: walk a copy, skip the gone.
    std::vector<Ref<T>> snapshot = list;
    for (const Ref<T>& ref : snapshot) {
        T* item = ref.get();
        if (!item || !item->isActiveAndEnabled()) {
            continue;
        }
        // One component's exception is logged here and the rest still get their step.
        try {
            item->update(deltaSeconds);
        } catch (const std::exception& error) {
            Log::error(fmt::format("Exception in {}.update on '{}': {}", item->typeName(),
                                   item->name(), error.what()));
        }
    }
}

void AnimationSystem::step(float deltaSeconds) {
    // Dead refs are erased before any update runs, while nothing is walking the lists.
    std::erase_if(animators_, [](const Ref<Animator>& ref) { return ref == nullptr; });
    std::erase_if(animations_, [](const Ref<Animation>& ref) { return ref == nullptr; });
    stepAll(animators_, deltaSeconds);
    stepAll(animations_, deltaSeconds);
}

}  // namespace engine
