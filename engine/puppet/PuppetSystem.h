#pragma once
// The World's puppet service: runs every enabled Puppet in FramePhase::Puppets and puts its
// animated bone values back in the next FramePhase::Animate (see Puppet). Puppets add and
// remove themselves as they are enabled and disabled, and run in that order. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <vector>

namespace engine {

class Puppet;

class PuppetSystem final : public WorldService {
public:
    explicit PuppetSystem(World& world);
    ~PuppetSystem() override;

    void add(Puppet& puppet);
    void remove(Puppet& puppet);

    /// Each enabled puppet's Puppets-phase work, with this frame's scaled delta time.
    void updateAll();
    /// Puts back every puppet's animated bone values (FramePhase::Animate calls it).
    void restoreAll();

private:
    World& world_;
    int updateHook_ = 0;
    int restoreHook_ = 0;
    std::vector<Ref<Puppet>> puppets_;
};

}  // namespace engine
