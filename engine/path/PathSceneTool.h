#pragma once
// Base of components that build something from a PathCreator's path (road meshes and the
// like): while enabled it calls PathUpdated() after every change of that path, as long as
// `autoUpdate` is set. A derived type that overrides onEnable or onDisable calls these first.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/path/PathCreator.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class PathSceneTool : public Component {
public:
    const Ref<PathCreator>& pathCreator() const { return pathCreator_; }
    /// Follows `creator` from now on (an empty Ref follows none).
    void setPathCreator(Ref<PathCreator> creator);
    bool autoUpdate() const { return autoUpdate_; }
    void setAutoUpdate(bool autoUpdate) { autoUpdate_ = autoUpdate; }

    /// The hook: the followed path has changed.
    virtual void PathUpdated() = 0;

    static void describe(TypeBuilder<PathSceneTool>& type);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void follow();
    void unfollow();

    Ref<PathCreator> pathCreator_;
    bool autoUpdate_ = true;
    bool enabledInWorld_ = false;  // between onEnable and onDisable
    Ref<PathCreator> followed_;
    int listenerId_ = 0;
};

}  // namespace engine
