/*
 * Builds and takes apart the tree of scene nodes, in which a node owns its children and
 * components. appendTo, takeFrom and renumber keep siblingIndex_ equal to the place in the list,
 * so a node is found there without a search. A change of flag or parent flows down through
 * updateActiveInHierarchy, and setActive calls the World only after those flags have settled.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform_ = transform.get();
    // Stored first so that the destructor, popping from the back, reaches it last. transform_
    // stays valid as the vector grows, because only the owning pointer moves.
    components_.push_back(std::move(transform));
}

std::unique_ptr<SceneObject> SceneObject::create(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject::~SceneObject() {
    // Children first, then components in reverse order, the Transform last.
    children_.clear();
    while (!components_.empty()) {
        components_.pop_back();
    }
}

SceneObject& SceneObject::appendTo(Siblings& siblings, std::unique_ptr<SceneObject> object) {
    SceneObject& appended = *object;
    appended.siblingIndex_ = static_cast<int>(siblings.size());
    siblings.push_back(std::move(object));
    return appended;
}

std::unique_ptr<SceneObject> SceneObject::takeFrom(Siblings& siblings, SceneObject& object) {
    size_t at = static_cast<size_t>(object.siblingIndex_);
    // A number that does not lead back to this very object yields nullptr and leaves the list
    // untouched.
    if (at >= siblings.size() || siblings[at].get() != &object) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> taken = std::move(siblings[at]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
    // Taking index 1 out of four siblings moves the last two to 1 and 2; index 0 keeps its number.
    renumber(siblings, at);
    return taken;
}

void SceneObject::renumber(Siblings& siblings, size_t from) {
    for (size_t i = from; i < siblings.size(); ++i) {
        siblings[i]->siblingIndex_ = static_cast<int>(i);
    }
}

void SceneObject::updateActiveInHierarchy() {
    bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) {
        return;  // the objects below depend only on this answer and their own flags
    }
    activeInHierarchy_ = active;
    for (const auto& child : children_) {
        child->updateActiveInHierarchy();
    }
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    updateActiveInHierarchy();
    // Under an inactive parent the own flag changes but the effective state does not, so the World
    // has nothing to run.
    if (!world_ || wasActive == activeInHierarchy()) {
        return;
    }
    if (active) {
        world_->activateTree(*this);
    } else {
        world_->deactivateTree(*this);
    }
}

SceneObject& SceneObject::addChild(std::unique_ptr<SceneObject> child) {
    if (world_ || child->world_ || child->parent_) {
        throw std::logic_error("addChild: '" + child->name_ + "' and '" + name_ +
                               "' must be detached, the child a root");
    }
    // A parentless child can still be the top of the tree this object sits in; attaching it would
    // make that tree own itself.
    for (const SceneObject* above = this; above; above = above->parent_) {
        if (above == child.get()) {
            throw std::logic_error("addChild: '" + name_ + "' is inside '" + child->name_ + "'");
        }
    }
    SceneObject& result = appendTo(children_, std::move(child));
    result.parent_ = this;
    // Needs parent_ set first, since the result depends on the parent's state.
    result.updateActiveInHierarchy();
    result.transform().markDirty();
    return result;
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    Component& result = *component;
    result.owner_ = this;
    components_.push_back(std::move(component));
    // Owner and list entry are in place by now, so the hooks run on a fully attached component.
    if (world_ && activeInHierarchy()) {
        world_->activateComponent(result);
    }
    return result;
}

}  // namespace engine
