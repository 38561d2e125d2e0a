#pragma once
// The World's IK service: in FramePhase::SolveIk (after animation, before puppets) it solves
// every enabled IkBody, in the order they were enabled, with the first enabled IkHeadEffector
// that names it. Bodies and head effectors add and remove themselves as they are enabled and
// disabled. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <vector>

namespace engine {

class IkBody;
class IkHeadEffector;

class IkSystem final : public WorldService {
public:
    explicit IkSystem(World& world);
    ~IkSystem() override;

    void add(IkBody& body);
    void remove(IkBody& body);
    void add(IkHeadEffector& head);
    void remove(IkHeadEffector& head);

    /// Solves every enabled body once (the SolveIk phase calls it each frame).
    void solveAll();
    /// The head effector that drives `body`, or nullptr.
    const IkHeadEffector* headEffectorOf(const IkBody& body) const;

private:
    World& world_;
    int hookId_ = 0;
    std::vector<Ref<IkBody>> bodies_;
    std::vector<Ref<IkHeadEffector>> heads_;
};

}  // namespace engine
