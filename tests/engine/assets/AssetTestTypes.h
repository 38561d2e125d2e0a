/*
 * Supplies the component types that asset tests load content into, and a world set up to load it.
 * Each describe() tells the type registry which names content files may use for fields and
 * methods, and registerAssetTestTypes enters the types in one world's registry. AssetWorld does
 * this first and then points its library at the test data, so a test can load straight away.
 */
#pragma once
// Component types of the asset tests (one with every field kind), registered per test World.

#include "engine/assets/AssetLibrary.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/TestData.h"
#include "tests/support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

enum class Mood { Calm, Happy, Angry };

// The methods differ by parameter: none, a float, a string, a vector and an object reference. Only
// hits is registered as a field; the others just record what a call delivered.
struct Target : Component {
    int hits = 0;
    float value = 0;
    std::string text;
    Vec3 point{0};
    Ref<SceneObject> picked;

    void hit() { ++hits; }
    void setValue(float v) { value = v; }
    void say(const std::string& t) { text = t; }
    void aim(Vec3 p) { point = p; }
    void pick(Ref<SceneObject> object) { picked = object; }

    static void describe(TypeBuilder<Target>& type) {
        type.field("hits", &Target::hits);
        type.method("hit", &Target::hit).method("setValue", &Target::setValue);
        type.method("say", &Target::say).method("aim", &Target::aim).method("pick", &Target::pick);
    }
};

// Describes only its own field. Target is named as its base at registration.
struct LoudTarget : Target {
    float volume = 1;
    static void describe(TypeBuilder<LoudTarget>& type) {
        type.field("volume", &LoudTarget::volume);
    }
};

// The defaults matter to the writer tests: a field equal to its default is left out, so an
// untouched Holder is written as just {"type": "Holder"}.
struct Holder : Behaviour {
    bool flag = false;
    int count = 0;
    float speed = 1;
    double precise = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Vec2 size{1, 1};
    Vec3 offset{0};
    Vec4 margin{0};
    Quat turn = math::kIdentity;
    Color tint = Color::white();
    Gradient shade;
    std::vector<float> weights;
    std::vector<std::string> names;
    std::vector<Mood> moods;
    Ref<SceneObject> other;
    Ref<Target> target;
    Ref<Transform> anchor;
    Ref<Component> any;
    std::vector<Ref<Target>> targets;
    Event<> onFire;
    Event<float> onValue;
    Event<std::string> onText;

    // The quoted names are the keys used in content files, where a key not listed here is an
    // unknown field.
    static void describe(TypeBuilder<Holder>& type) {
        type.field("flag", &Holder::flag).field("count", &Holder::count);
        type.field("speed", &Holder::speed).field("precise", &Holder::precise);
        type.field("label", &Holder::label).field("mood", &Holder::mood);
        type.field("size", &Holder::size).field("offset", &Holder::offset);
        type.field("margin", &Holder::margin).field("turn", &Holder::turn);
        type.field("tint", &Holder::tint).field("shade", &Holder::shade);
        type.field("weights", &Holder::weights);
        type.field("names", &Holder::names).field("moods", &Holder::moods);
        type.field("other", &Holder::other).field("target", &Holder::target);
        type.field("anchor", &Holder::anchor).field("any", &Holder::any);
        type.field("targets", &Holder::targets).field("onFire", &Holder::onFire);
        type.field("onValue", &Holder::onValue).field("onText", &Holder::onText);
    }
};

/// Records awake and onEnable, to show which trees ran their lifecycle.
struct Recorder : Component {
    // Shared by all Recorders in the process, so entries would carry over between tests if
    // AssetWorld did not clear it.
    static inline std::vector<std::string> journal;
    void awake() override { journal.push_back(name() + ".awake"); }
    void onEnable() override { journal.push_back(name() + ".onEnable"); }
};

inline void registerAssetTestTypes(TypeRegistry& types) {
    // Error messages list the values by these names, as in "(Calm, Happy, Angry)".
    types.addEnum<Mood>("Mood",
                        {{Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}, {Mood::Angry, "Angry"}});
    types.add<Target>("Target");
    types.add<LoudTarget, Target>("LoudTarget");
    types.add<Holder>("Holder");
    types.add<Recorder>("Recorder");
}

inline std::filesystem::path assetTestData() {
    return testData("assets");
}

/// A TestWorld whose AssetLibrary reads tests/data/assets with the test types registered.
struct AssetWorld : TestWorld {
    AssetWorld() {
        registerAssetTestTypes(service<TypeRegistry>());
        assets.setContentRoot(assetTestData());
        Recorder::journal.clear();
    }
    // Bound before the constructor body runs, although declared below it, so the body can use it.
    AssetLibrary& assets = service<AssetLibrary>();
};

}  // namespace engine::testing
