#pragma once
// Base of providers that combine child providers. When created it collects, unless its list was
// filled already, the providers on its own object and its direct children. Its list may instead
// be one shared with another component (shareProgressProviders). Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/ProgressProvider.h"

#include <vector>

namespace posegame {

class CompositeProgressProvider : public ProgressProvider {
public:
    std::vector<engine::Ref<ProgressProvider>> providers;

    /// Creation hook: fills `providers` when empty, then drops itself and ignored providers.
    void awake() override;

    /// Appends to the list in force.
    void addProvider(engine::Ref<ProgressProvider> provider) {
        providerList().push_back(std::move(provider));
    }
    /// Replaces `providers` with `list` and ends any sharing.
    void setProgressProviders(std::vector<engine::Ref<ProgressProvider>> list);
    /// Uses `list` itself, held by `owner`, as its providers from now on: later changes to it
    /// count, and additions go into it. Ends when `owner` dies or the list is set again.
    void shareProgressProviders(engine::Behaviour& owner,
                                std::vector<engine::Ref<ProgressProvider>>& list);
    /// The shared list while its owner lives, else `providers`.
    std::vector<engine::Ref<ProgressProvider>>& providerList();

    static void describe(engine::TypeBuilder<CompositeProgressProvider>& type);

private:
    engine::Ref<engine::Behaviour> sharedListOwner_;
    std::vector<engine::Ref<ProgressProvider>>* sharedList_ = nullptr;
};

}  // namespace posegame
