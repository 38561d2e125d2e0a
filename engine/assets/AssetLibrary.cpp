/*
 * Turns names into files, files into cached trees, and cached trees into live copies in the World.
 * Loading passes through read, which checks the name, consults the cache, marks the file in
 * loading_ and hands the text to a ContentReader. That reader calls back into loadTemplate for
 * nested templates, so read is re-entrant and loading_ works as a stack. Instantiating clones a
 * tree with a TreeCloner, finishes the cloner, sets name and placement, and adopts the copy last,
 * because adoption runs awake and onEnable.
 */
#include "engine/assets/AssetLibrary.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/ContentWriter.h"
#include "engine/assets/TreeCloner.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {

// Packs both parts of the id into one map key: index 3 with generation 2 gives 0x0000000300000002.
// Keeping the generation stops a reused index from matching an older object's entry.
uint64_t keyOf(ObjectId id) {
    return (uint64_t(id.index) << 32) | id.generation;
}

}  // namespace

AssetLibrary::AssetLibrary(World& world) : world_(world), types_(world.service<TypeRegistry>()) {}

AssetLibrary::~AssetLibrary() = default;

void AssetLibrary::setContentRoot(std::filesystem::path root) {
    root_ = std::move(root);
}

const char* AssetLibrary::nameProblem(std::string_view name) {
    return isContentName(name) ? nullptr
                               : "a template name is a relative path under the content root, "
                                 "like \"levels/level-001\"";
}

std::filesystem::path AssetLibrary::fileOf(std::string_view name) const {
    return root_ / (std::string(name) + ".json");
}

bool AssetLibrary::isLoading(std::string_view file) const {
    return std::find(loading_.begin(), loading_.end(), file) != loading_.end();
}

// The returned reference stays valid while later files are added, since std::map does not move its
// nodes. The cache is keyed by path, root included, so the same name under another content root is
// a different entry.
AssetLibrary::Loaded& AssetLibrary::read(std::map<std::string, Loaded, std::less<>>& cache,
                                         std::string_view name, const std::filesystem::path& file,
                                         bool isScene) {
    if (const char* problem = nameProblem(name)) {
        throw ContentError(std::string(name), "", problem);
    }
    std::string key = file.string();
    if (auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    if (isLoading(key)) {
        throw ContentError(key, "", "the file includes itself");
    }
    std::string text = readContentFile(file);
    // Marked only once the text is read, so a file that cannot be opened leaves no mark behind.
    // Unmark pops the entry on return and on a throw alike; nested reads pop theirs first, so the
    // last entry is this file's.
    loading_.push_back(key);
    struct Unmark {
        std::vector<std::string>& loading;
        ~Unmark() { loading.pop_back(); }
    } unmark{loading_};
    ContentReader reader(*this, key);
    auto tree = isScene ? reader.readScene(text, std::string(name)) : reader.readTemplate(text);
    // Reached only when the whole file was read, so a failed file adds no origins. The pointers
    // refer to template roots owned by templates_.
    for (const auto& [id, origin] : reader.instanceOrigins()) {
        instanceOrigins_[keyOf(id)] = origin;
    }
    return cache.emplace(key, Loaded{std::string(name), std::move(tree)}).first->second;
}

SceneObject& AssetLibrary::loadTemplate(std::string_view name) {
    return *read(templates_, name, fileOf(name), false).root;
}

const SceneObject& AssetLibrary::sceneTree(std::string_view name) {
    return *read(scenes_, name, root_ / "scenes" / (std::string(name) + ".json"), true).root;
}

// Compares addresses, so a copy of a template or an object below its root yields nullptr.
const std::string* AssetLibrary::templateName(const SceneObject& root) const {
    for (const auto& [file, loaded] : templates_) {
        if (loaded.root.get() == &root) {
            return &loaded.name;
        }
    }
    return nullptr;
}

const SceneObject* AssetLibrary::instanceOrigin(const SceneObject& object) const {
    auto found = instanceOrigins_.find(keyOf(object.id()));
    return found == instanceOrigins_.end() ? nullptr : found->second;
}

SceneObject& AssetLibrary::instantiate(const SceneObject& original, Transform* parent) {
    TreeCloner cloner(types_);
    auto copy = cloner.clone(original);
    cloner.finish();
    copy->setName(original.name() + "(Clone)");
    return world_.adopt(std::move(copy), parent);
}

SceneObject& AssetLibrary::instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                       Transform* parent) {
    TreeCloner cloner(types_);
    auto copy = cloner.clone(original);
    cloner.finish();
    copy->setName(original.name() + "(Clone)");
    // The caller gives world values but the transform stores local ones. Under an unrotated,
    // unscaled parent at (10, 0, 0), a world position of (12, 0, 0) becomes (2, 0, 0). Normalizing
    // keeps rounding errors out of the stored rotation.
    if (parent) {
        position = parent->inverseTransformPoint(position);
        rotation = glm::normalize(glm::inverse(parent->rotation()) * rotation);
    }
    copy->transform().setLocalPositionAndRotation(position, rotation);
    return world_.adopt(std::move(copy), parent);
}

Component& AssetLibrary::instantiateComponent(const Component& component, Transform* parent) {
    TreeCloner cloner(types_);
    auto copy = cloner.clone(component.sceneObject());
    cloner.finish();
    // The pointer outlives the move below: only ownership of the tree passes to the World, the
    // objects keep their addresses.
    auto* counterpart = static_cast<Component*>(cloner.copyOf(component));
    copy->setName(component.sceneObject().name() + "(Clone)");
    world_.adopt(std::move(copy), parent);
    return *counterpart;
}

void AssetLibrary::loadScene(std::string_view name) {
    const SceneObject& scene = sceneTree(name);
    TreeCloner cloner(types_);
    std::vector<std::unique_ptr<SceneObject>> roots;
    for (const auto& root : scene.children()) {
        roots.push_back(cloner.clone(*root));
    }
    // One cloner serves all roots and is finished once, after the last of them. Reading and
    // cloning come before unloadScene, so an exception in either leaves the current scene in
    // place.
    cloner.finish();
    world_.unloadScene();
    world_.setActiveSceneName(std::string(name));
    for (auto& root : roots) {
        world_.adopt(std::move(root));
    }
}

std::string AssetLibrary::write(const SceneObject& root) const {
    return ContentWriter(*this).write(root);
}

}  // namespace engine
