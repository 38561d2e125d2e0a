#pragma once
// Content of one World: loads JSON templates and scenes from the content root, keeps each
// template (a detached, never-adopted tree) for the World's life, instantiates copies of trees
// and writes trees back as JSON. world.service<AssetLibrary>(); main thread only.
//
// Templates stay mutable: values code writes on a template (e.g. through a Ref to one of its
// components) show in every later instance. Bad content throws ContentError naming the file,
// the JSON path and the reason; nothing of a failed file reaches the World.

#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class TypeRegistry;

class AssetLibrary : public WorldService {
public:
    explicit AssetLibrary(World& world);
    ~AssetLibrary() override;

    /// The folder holding templates ("<root>/levels/level-001.json") and scenes
    /// ("<root>/scenes/<name>.json"); "content" under the working directory by default.
    /// Templates loaded from an earlier root stay loaded.
    void setContentRoot(std::filesystem::path root);
    const std::filesystem::path& contentRoot() const { return root_; }

    /// The template `name` ("characters/humanoid": a path under the root without ".json"),
    /// read on first use and kept, detached and inactive, for the library's life.
    SceneObject& loadTemplate(std::string_view name);
    /// The name `root` was loaded under, or nullptr when it is not a loaded template's root.
    const std::string* templateName(const SceneObject& root) const;

    /// Copies `original` (a template or any object) with its subtree, re-points references
    /// inside it at the copy, names the copy "<name>(Clone)" and adopts it under `parent`
    /// (nullptr: a scene root), which runs awake and onEnable for the new tree.
    SceneObject& instantiate(const SceneObject& original, Transform* parent = nullptr);
    /// The same, placed at a world `position` and `rotation`.
    SceneObject& instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                             Transform* parent = nullptr);
    /// Instantiates the object of `component` and returns the copy's counterpart of it.
    template <class T>
    requires std::is_base_of_v<Component, T> T& instantiate(const T& component,
                                                            Transform* parent = nullptr) {
        return static_cast<T&>(instantiateComponent(component, parent));
    }

    /// Reads "<root>/scenes/<name>.json" ({"roots": [objects...]}), then unloads the current
    /// scene (World::unloadScene keeps objects marked keepAcrossScenes) and adopts a copy of
    /// each root, under its own name. A bad file throws before anything is unloaded.
    void loadScene(std::string_view name);

    /// `root` and its subtree in the content format, fields equal to a default-constructed
    /// component left out. Nested templates read from content are written back as instances
    /// with their overrides. Throws std::logic_error for what the format cannot express
    /// (a reference to an object outside the tree that is no template root, ambiguous names).
    std::string write(const SceneObject& root) const;

private:
    friend class ContentReader;
    friend class ContentWriter;

    struct Loaded {
        std::string name;
        std::unique_ptr<SceneObject> root;
    };

    Component& instantiateComponent(const Component& component, Transform* parent);
    const SceneObject& sceneTree(std::string_view name);
    /// Why `name` cannot name a template (absolute, "..", empty parts), or nullptr.
    static const char* nameProblem(std::string_view name);
    std::filesystem::path fileOf(std::string_view name) const;
    Loaded& read(std::map<std::string, Loaded, std::less<>>& cache, std::string_view name,
                 const std::filesystem::path& file, bool isScene);
    bool isLoading(std::string_view file) const;
    const SceneObject* instanceOrigin(const SceneObject& object) const;

    World& world_;
    TypeRegistry& types_;
    std::filesystem::path root_ = "content";
    std::map<std::string, Loaded, std::less<>> templates_;  // by file path
    std::map<std::string, Loaded, std::less<>> scenes_;
    std::vector<std::string> loading_;  // files being read, outermost first
    // Roots of nested instances inside loaded trees, and the template each was copied from.
    std::unordered_map<uint64_t, const SceneObject*> instanceOrigins_;
};

}  // namespace engine
