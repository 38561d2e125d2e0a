/*
 * Checks the world's lookups by component type against a slow reference that walks the whole scene
 * tree. A table of changes supplies the cases: each is applied to a newly built scene, and then
 * both the lookups and the cached activity of every object must agree with the walk. Each change
 * runs twice, with and without lookups made beforehand, because updating existing lists and
 * building new ones are different paths. Two further tests spell out the expected order by hand
 * and follow a detached tree until it is adopted.
 */
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::TestWorld;

struct Marker : Behaviour {};
// Derives from Marker, so a search for Marker has to return it too.
struct Special : Marker {};
// Not a Component itself: a search for it has to match by a second base class, which only Pad has
// here.
struct Touchable {
    virtual ~Touchable() = default;
};
struct Pad : Component, Touchable {};

/// Disables itself in onEnable.
struct Shy : Marker {
    // Switches the component off while the call that enables it is still running, so the lists
    // must cope with a change made in the middle of an enabling.
    void onEnable() override { setEnabled(false); }
};
/// Destroys itself at once in awake.
struct Doomed : Marker {
    // Awake runs inside addComponent when the object is active, so the reference that addComponent
    // returns must not be used afterwards.
    void awake() override { world().destroyImmediate(*this); }
};
/// While its tree is torn down, adds a Marker to its (still active) object.
struct Leaver : Behaviour {
    // The new Marker belongs to an object that is already going away, so it must not be left
    // behind in the lists.
    void onDestroy() override { sceneObject().addComponent<Marker>(); }
};

/// Own flag and every ancestor's, walked up each time.
bool activeByWalk(const SceneObject& object) {
    // Reads only the objects' own flags and never activeInHierarchy, since that cached value is
    // what expectCachedActivity compares with this result.
    for (const SceneObject* at = &object; at; at = at->parent()) {
        if (!at->activeSelf()) {
            return false;
        }
    }
    return true;
}

/// What the index must answer: a full walk in scene order of the enabled T of active objects.
template <class T>
void walk(const SceneObject& object, std::vector<T*>& out) {
    bool active = activeByWalk(object);
    for (const auto& component : object.components()) {
        // Matches derived types as well as bases outside the Component line, so the same walk
        // serves Marker and Touchable.
        auto* typed = dynamic_cast<T*>(component.get());
        if (typed && active && component->enabled()) {
            out.push_back(typed);
        }
    }
    // An object's own components come before its children's, and children follow in sibling order.
    // This is the order the index is held to. Children of an inactive object are visited too but
    // add nothing, as each finds the inactive ancestor itself.
    for (const auto& child : object.children()) {
        walk(*child, out);
    }
}

template <class T>
std::vector<T*> byWalk(const World& world) {
    std::vector<T*> out;
    for (const auto& root : world.roots()) {
        walk(*root, out);
    }
    return out;
}

// Goes through inactive branches as well, where an outdated flag would not show up in any search
// result.
void expectCachedActivity(const SceneObject& object) {
    EXPECT_EQ(object.activeInHierarchy(), activeByWalk(object)) << object.name();
    for (const auto& child : object.children()) {
        expectCachedActivity(*child);
    }
}

/// A scene of every kind of node: nested objects, an inactive root with children, disabled
/// components, several components on one object and components above and below each other.
struct Scene {
    // Has to come before the references, and each parent before its children, because members are
    // initialised in declaration order.
    TestWorld world;
    SceneObject& a = world.createObject("A");
    SceneObject& a1 = world.createObject("A1", &a.transform());
    SceneObject& a1x = world.createObject("A1x", &a1.transform());
    SceneObject& a2 = world.createObject("A2", &a.transform());
    SceneObject& b = world.createObject("B");
    SceneObject& b1 = world.createObject("B1", &b.transform());
    SceneObject& c = world.createObject("C");

    // Components are added in an order unlike the tree's, for example A1x before A, so a list kept
    // in order of adding would fail. Afterwards a search for Marker gives five results: the
    // Special on A, the Marker on A1x, the Marker and Special on A2 and the Marker on C.
    Scene() {
        a1x.addComponent<Marker>();
        a.addComponent<Special>();
        a1.addComponent<Pad>();
        a1.addComponent<Marker>().setEnabled(false);
        a2.addComponent<Marker>();
        a2.addComponent<Special>();
        b1.addComponent<Marker>();
        b.addComponent<Pad>();
        c.addComponent<Marker>();
        c.addComponent<Pad>();
        // Done after B and B1 got their components, so these were enabled once and then had to
        // drop out again.
        b.setActive(false);
        world.frame();
    }

    /// A detached template: a root with a Special, a disabled Marker, an inactive child
    /// with a Marker and an active child with a Pad.
    static std::unique_ptr<SceneObject> makeTemplate() {
        auto root = SceneObject::create("T");
        root->addComponent<Special>();
        root->addComponent<Marker>().setEnabled(false);
        auto hidden = SceneObject::create("T hidden");
        hidden->addComponent<Marker>();
        hidden->setActive(false);
        root->addChild(std::move(hidden));
        auto shown = SceneObject::create("T shown");
        shown->addComponent<Pad>();
        root->addChild(std::move(shown));
        return root;
    }

    void expectIndexMatchesWalk(const std::string& label) {
        SCOPED_TRACE(label);
        // Comparing whole vectors of pointers checks order and duplicates as well as membership.
        EXPECT_EQ(world.findObjectsOfType<Marker>(), byWalk<Marker>(world));
        EXPECT_EQ(world.findObjectsOfType<Special>(), byWalk<Special>(world));
        EXPECT_EQ(world.findObjectsOfType<Pad>(), byWalk<Pad>(world));
        EXPECT_EQ(world.findObjectsOfType<Touchable>(), byWalk<Touchable>(world));
        auto markers = byWalk<Marker>(world);
        // The single lookup must give the first entry of the full result, or null when there is
        // none.
        EXPECT_EQ(world.findObjectOfType<Marker>(), markers.empty() ? nullptr : markers.front());
        for (const auto& root : world.roots()) {
            expectCachedActivity(*root);
        }
    }
};

struct Change {
    const char* name;
    std::function<void(Scene&)> apply;
};

// Built once and shared by all runs. An entry may leave its scene in any state, since each run
// gets a scene of its own.
const std::vector<Change>& changes() {
    static const std::vector<Change> list = {
        {"nothing", [](Scene&) {}},
        {"add to an active object", [](Scene& s) { s.a2.addComponent<Marker>(); }},
        {"add to an inactive object", [](Scene& s) { s.b1.addComponent<Special>(); }},
        {"create under an inactive parent",
         [](Scene& s) { s.world.createObject("B2", &s.b.transform()).addComponent<Marker>(); }},
        {"enable", [](Scene& s) { s.a1.getComponents<Marker>()[0]->setEnabled(true); }},
        {"disable", [](Scene& s) { s.a2.getComponent<Marker>()->setEnabled(false); }},
        {"disable then enable again",
         [](Scene& s) {
             // Leaves the scene as it was, yet the Marker has to return to its old place between
             // A's and A2's, not to the end.
             auto* marker = s.a1x.getComponent<Marker>();
             marker->setEnabled(false);
             marker->setEnabled(true);
         }},
        {"deactivate a parent", [](Scene& s) { s.a1.setActive(false); }},
        {"activate an inactive root", [](Scene& s) { s.b.setActive(true); }},
        {"deactivate a child of an inactive root, then activate the root",
         [](Scene& s) {
             // B1 is switched off by its own flag before the root comes on, so activating B brings
             // back B's Pad but not B1's Marker.
             s.b1.setActive(false);
             s.b.setActive(true);
         }},
        {"destroy a component at the end of the frame",
         [](Scene& s) {
             s.world.destroy(*s.a2.getComponent<Special>());
             // The request takes effect at the end of a frame; without this the component would
             // still be there when the results are compared.
             s.world.frame();
         }},
        {"destroy a component at once",
         [](Scene& s) { s.world.destroyImmediate(*s.c.getComponent<Marker>()); }},
        {"destroy a subtree at the end of the frame",
         [](Scene& s) {
             // Takes A1x along, so the lists lose a component on a child that was never named in
             // the request.
             s.world.destroy(s.a1);
             s.world.frame();
         }},
        {"destroy a root at once", [](Scene& s) { s.world.destroyImmediate(s.a); }},
        {"re-parent under an inactive parent",
         [](Scene& s) { s.a1.transform().setParent(&s.b.transform()); }},
        {"re-parent out of an inactive parent",
         [](Scene& s) { s.b1.transform().setParent(&s.a2.transform()); }},
        {"re-parent to a scene root", [](Scene& s) { s.a1.transform().setParent(nullptr); }},
        {"move a root first", [](Scene& s) { s.c.transform().setAsFirstSibling(); }},
        {"move a child last", [](Scene& s) { s.a1.transform().setAsLastSibling(); }},
        {"instantiate a template under an active parent",
         [](Scene& s) { s.world.adopt(Scene::makeTemplate(), &s.a1.transform()); }},
        {"instantiate a template under an inactive parent",
         [](Scene& s) { s.world.adopt(Scene::makeTemplate(), &s.b.transform()); }},
        {"instantiate a template as a root, then activate its inactive child",
         [](Scene& s) {
             SceneObject& copy = s.world.adopt(Scene::makeTemplate());
             // Child 0 is the hidden one, as the template adds it first. Its Marker wakes only now
             // and must be placed after the Special of the new root.
             copy.transform().child(0)->sceneObject().setActive(true);
         }},
        {"unload the scene, keeping a root",
         [](Scene& s) {
             // Only C is marked, so A and B go with all their children and C's Marker is the last
             // one left.
             s.c.setKeepAcrossScenes(true);
             s.world.unloadScene();
         }},
        {"a component that disables itself in onEnable",
         [](Scene& s) { s.a2.addComponent<Shy>(); }},
        {"a component that destroys itself in awake",
         [](Scene& s) { s.a2.addComponent<Doomed>(); }},
        {"a component added while its tree is torn down",
         [](Scene& s) {
             // Tearing down A reaches A2, whose Leaver adds a Marker in the middle of it.
             // Afterwards only C's Marker may be found.
             s.a2.addComponent<Leaver>();
             s.world.destroyImmediate(s.a);
         }},
    };
    return list;
}

TEST(ComponentIndexTest, AgreesWithAFullWalkAfterEachChange) {
    // Each change once with the lists made before it (kept up to date along the way) and once
    // on a World that had not been asked yet (made from what is live afterwards).
    for (const Change& change : changes()) {
        for (bool askedBefore : {true, false}) {
            // Made anew for every run, so neither changes nor lists carry over from the one
            // before.
            Scene scene;
            std::string label =
                std::string(change.name) + (askedBefore ? " (lists made before)" : "");
            if (askedBefore) {
                scene.expectIndexMatchesWalk(label + ", before");
            }
            change.apply(scene);
            scene.expectIndexMatchesWalk(label);
        }
    }
}

TEST(ComponentIndexTest, ResultsComeInSceneOrder) {
    // Added in an order unlike the scene's: children before parents, later roots first, and
    // an object's components before its children's.
    TestWorld world;
    SceneObject& first = world.createObject("First");
    SceneObject& second = world.createObject("Second");
    SceneObject& inner = world.createObject("Inner", &first.transform());
    // Asking while the scene is empty means the lists exist already, so each component added below
    // has to be put in its right place.
    EXPECT_EQ(world.findObjectsOfType<Marker>(), std::vector<Marker*>{});
    Marker& deep = inner.addComponent<Marker>();
    Marker& late = second.addComponent<Marker>();
    Marker& top = first.addComponent<Marker>();
    // Same object as the Marker before it, so these two keep the order in which they were added.
    Marker& topToo = first.addComponent<Special>();
    EXPECT_EQ(world.findObjectsOfType<Marker>(),
              (std::vector<Marker*>{&top, &topToo, &deep, &late}));
    EXPECT_EQ(world.findObjectOfType<Marker>(), &top);

    // No component is added or removed here; moving the root alone has to reorder the results.
    second.transform().setAsFirstSibling();
    EXPECT_EQ(world.findObjectsOfType<Marker>(),
              (std::vector<Marker*>{&late, &top, &topToo, &deep}));
    // Inner now sits below Second, so its Marker moves from the end to just behind Second's own.
    inner.transform().setParent(&second.transform());
    EXPECT_EQ(world.findObjectsOfType<Marker>(),
              (std::vector<Marker*>{&late, &deep, &top, &topToo}));
}

TEST(ComponentIndexTest, DetachedTemplatesKnowTheirActivityAndStayOutOfTheIndex) {
    TestWorld world;
    std::unique_ptr<SceneObject> copy = Scene::makeTemplate();
    SceneObject& hidden = copy->transform().child(0)->sceneObject();
    auto below = SceneObject::create("below hidden");
    // Attached below an object that is already inactive, so its cached activity has to change on
    // attaching, without any setActive call.
    SceneObject& belowHidden = hidden.addChild(std::move(below));
    EXPECT_FALSE(belowHidden.activeInHierarchy());
    hidden.setActive(true);
    EXPECT_TRUE(belowHidden.activeInHierarchy());
    // Switches off the root, two levels above the object checked, so the change has to travel down
    // through T hidden.
    copy->setActive(false);
    EXPECT_FALSE(belowHidden.activeInHierarchy());
    EXPECT_EQ(world.findObjectsOfType<Marker>(), std::vector<Marker*>{});
    copy->setActive(true);
    // Two Markers count from here on: the root's Special and the one on T hidden, which was
    // switched on above.
    world.adopt(std::move(copy));
    EXPECT_EQ(world.findObjectsOfType<Marker>().size(), 2u);  // the disabled one stays out
}

}  // namespace
}  // namespace engine
