#pragma once
// Base of providers that combine child providers. When created it collects, unless its list was
// filled already, the providers on its own object and its direct children. Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/ProgressProvider.h"

#include <vector>

namespace posegame {

class CompositeProgressProvider : public ProgressProvider {
public:
    std::vector<engine::Ref<ProgressProvider>> providers;

    /// Creation hook: fills `providers` when empty, then drops itself and ignored providers.
    void awake() override;

    void addProvider(engine::Ref<ProgressProvider> provider) { providers.push_back(provider); }
    void setProgressProviders(std::vector<engine::Ref<ProgressProvider>> list) {
        providers = std::move(list);
    }

    static void describe(engine::TypeBuilder<CompositeProgressProvider>& type);
};

}  // namespace posegame
