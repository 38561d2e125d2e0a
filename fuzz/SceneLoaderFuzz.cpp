// The content loader on arbitrary bytes: read as a template (then instantiated and written
// back) and as a scene. Any outcome but a ContentError, or a crash or leak, is a bug.

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace engine;

// Registered with the names "Off" and "On", so content can set an enum field by name.
enum class Mode { Off, On };

// A component with fields of many kinds (numbers, text, an enum, vectors, a colour, lists,
// references and events), so that one type leads the loader through the reading and writing of
// each. The references can point at objects, at other parts or at this one, which lets an input
// build cycles.
struct FuzzPart : Behaviour {
    bool flag = false;
    int count = 0;
    float speed = 1;
    double precise = 0;
    std::string label;
    Mode mode = Mode::Off;
    Vec2 size{0};
    Vec3 offset{0};
    Vec4 margin{0};
    Quat turn = math::kIdentity;
    Color tint;
    std::vector<float> weights;
    std::vector<Mode> modes;
    Ref<SceneObject> other;
    Ref<FuzzPart> part;
    Ref<Transform> anchor;
    Ref<Component> any;
    std::vector<Ref<FuzzPart>> parts;
    Event<> onFire;
    Event<float> onValue;
    // This and the next three methods are targets for content's event listeners: no argument, a
    // number, a text and an object reference.
    void fire() {}
    void setSpeed(float value) { speed = value; }
    void say(const std::string& text) { label = text; }
    void pick(Ref<SceneObject> object) { other = object; }
    // The names given here are the ones content uses. A field or method left out cannot be reached
    // by any input.
    static void describe(TypeBuilder<FuzzPart>& type) {
        type.field("flag", &FuzzPart::flag).field("count", &FuzzPart::count);
        type.field("speed", &FuzzPart::speed).field("precise", &FuzzPart::precise);
        type.field("label", &FuzzPart::label).field("mode", &FuzzPart::mode);
        type.field("size", &FuzzPart::size).field("offset", &FuzzPart::offset);
        type.field("margin", &FuzzPart::margin).field("turn", &FuzzPart::turn);
        type.field("tint", &FuzzPart::tint).field("weights", &FuzzPart::weights);
        type.field("modes", &FuzzPart::modes).field("other", &FuzzPart::other);
        type.field("part", &FuzzPart::part).field("anchor", &FuzzPart::anchor);
        type.field("any", &FuzzPart::any).field("parts", &FuzzPart::parts);
        type.field("onFire", &FuzzPart::onFire).field("onValue", &FuzzPart::onValue);
        type.method("fire", &FuzzPart::fire).method("setSpeed", &FuzzPart::setSpeed);
        type.method("say", &FuzzPart::say).method("pick", &FuzzPart::pick);
    }
};

// Describes only its own field; the inherited ones come from FuzzPart, named as its base when the
// type is registered.
struct FuzzChild : FuzzPart {
    int extra = 0;
    static void describe(TypeBuilder<FuzzChild>& type) { type.field("extra", &FuzzChild::extra); }
};

/// A content root per process, holding the input as "fuzz.json" and "scenes/fuzz.json" while
/// one input runs.
const std::filesystem::path& contentRoot() {
    // The initialiser runs once per process. The process id in the folder name keeps fuzzers
    // running side by side from overwriting each other's input.
    static const std::filesystem::path root = [] {
        Log::setEnabled(false);
        return std::filesystem::temp_directory_path() /
               ("posegame-fuzz-" + std::to_string(::getpid()));
    }();
    return root;
}

// Writes the same bytes to both places, so one input serves as a template and as a scene. Each
// stream is a temporary that closes at the end of its statement, so the files are complete before
// loading starts.
void writeInput(const uint8_t* data, size_t size) {
    std::filesystem::create_directories(contentRoot() / "scenes");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(contentRoot() / "fuzz.json", std::ios::binary) << bytes;
    std::ofstream(contentRoot() / "scenes/fuzz.json", std::ios::binary) << bytes;
}

// Tries the input as a template and then as a scene, in one new World. A ContentError is an
// accepted refusal; other exceptions escape and end the run.
void loadInput() {
    World world;
    TypeRegistry& types = world.service<TypeRegistry>();
    // The enum comes before the part that has fields of it, and the base type before the derived
    // one.
    types.addEnum<Mode>("Mode", {{Mode::Off, "Off"}, {Mode::On, "On"}});
    types.add<FuzzPart>("FuzzPart");
    types.add<FuzzChild, FuzzPart>("FuzzChild");
    AssetLibrary& assets = world.service<AssetLibrary>();
    assets.setContentRoot(contentRoot());
    try {
        SceneObject& loaded = assets.loadTemplate("fuzz");
        SceneObject& copy = assets.instantiate(loaded);
        // The input may describe an object without this component. When there is one, firing its
        // event runs whatever listeners the content attached.
        if (FuzzPart* part = copy.getComponent<FuzzPart>()) {
            part->onValue.invoke(1);
        }
        assets.write(loaded);
    } catch (const ContentError&) {
    }
    // A try block of its own, so bytes refused as a template are still tried as a scene.
    try {
        assets.loadScene("fuzz");
        // One frame, so that the components of a scene that loaded get to run.
        world.step(1.0f / 60.0f);
    } catch (const ContentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeInput(data, size);
    loadInput();
    // The folder lasts for one input; writeInput() creates it again for the next.
    std::filesystem::remove_all(contentRoot());
    return 0;
}
