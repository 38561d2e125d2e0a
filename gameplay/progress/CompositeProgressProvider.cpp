/*
 * Manages which child list a composite works on: its own `providers` or a vector borrowed from
 * another component, with providerList() choosing between them at each call.
 */
#include "gameplay/progress/CompositeProgressProvider.h"

#include "shell/utils/TransformUtils.h"

#include <algorithm>

namespace posegame {

void CompositeProgressProvider::awake() {
    if (providers.empty()) {
        std::vector<ProgressProvider*> found;
        TransformUtils::findAll<ProgressProvider>(&transform(), found, 1, false);
        providers.assign(found.begin(), found.end());
    }
    // Runs on a list filled in advance as well. The search can return this object itself, which a
    // subclass polling its children would then call without end; dead references stay in the list.
    std::erase_if(providers, [this](const engine::Ref<ProgressProvider>& provider) {
        ProgressProvider* target = provider.get();
        return target == this || (target && target->ignoredByParentCompositeProgressProvider);
    });
}

void CompositeProgressProvider::setProgressProviders(
    std::vector<engine::Ref<ProgressProvider>> list) {
    providers = std::move(list);
    sharedListOwner_.reset();
    sharedList_ = nullptr;
}

void CompositeProgressProvider::shareProgressProviders(
    engine::Behaviour& owner, std::vector<engine::Ref<ProgressProvider>>& list) {
    sharedListOwner_ = &owner;
    sharedList_ = &list;
}

std::vector<engine::Ref<ProgressProvider>>& CompositeProgressProvider::providerList() {
    // The owner is tested before the raw pointer is used, because the vector may die with it.
    return sharedListOwner_ && sharedList_ ? *sharedList_ : providers;
}

void CompositeProgressProvider::describe(engine::TypeBuilder<CompositeProgressProvider>& type) {
    type.field("providers", &CompositeProgressProvider::providers);
}

}  // namespace posegame
