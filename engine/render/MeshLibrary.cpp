/*
 * Turns a mesh name into a shared Mesh. load() answers from its cache or calls read(), which tries
 * the primitive table first and then a JSON file under the content root. MeshReader feeds that
 * file's values to the Mesh setters and turns value errors and the setters' complaints into
 * ContentErrors with the file and JSON path. A mesh enters the cache only after it has been read
 * completely.
 */
#include "engine/render/MeshLibrary.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/JsonValues.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/PrimitiveMeshes.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

using Json = nlohmann::json;

// Names match exactly, including case. kPrimitiveNames repeats them for the error messages, so the
// two change together.
constexpr std::array<std::pair<std::string_view, PrimitiveType>, 6> kPrimitives = {{
    {"Cube", PrimitiveType::Cube},
    {"Sphere", PrimitiveType::Sphere},
    {"Capsule", PrimitiveType::Capsule},
    {"Cylinder", PrimitiveType::Cylinder},
    {"Plane", PrimitiveType::Plane},
    {"Quad", PrimitiveType::Quad},
}};

/// Reads one mesh file's JSON into a Mesh, failing with the file, the JSON path and the reason.
class MeshReader {
public:
    MeshReader(std::string file, const TypeRegistry& types)
        : file_(std::move(file)), types_(types) {}

    std::shared_ptr<Mesh> read(const Json& document, const std::string& name) {
        if (!document.is_object()) {
            fail("", "expected a mesh {\"vertices\": [...], \"triangles\": [...]}");
        }
        // Rejecting unknown keys means a misspelt optional key such as "normal" is reported
        // instead of silently leaving the mesh without normals.
        for (const auto& [key, value] : document.items()) {
            if (key != "vertices" && key != "triangles" && key != "normals" && key != "uv" &&
                key != "colors" && key != "blendShapes") {
                fail("/" + key, "unknown key '" + key +
                                    "' (expected vertices, triangles, normals, uv, colors, "
                                    "blendShapes)");
            }
        }
        auto mesh = std::make_shared<Mesh>(name);
        // Vertices come first because the setters below check against their count. This call needs
        // no apply(): a new mesh has no triangles, attributes or shapes that a count could fail to
        // fit.
        mesh->setVertices(values<Vec3>(document, "vertices", true));
        // A missing optional key yields an empty vector, which the setter accepts as no attribute.
        apply("/normals", [&] { mesh->setNormals(values<Vec3>(document, "normals", false)); });
        apply("/uv", [&] { mesh->setUv(values<Vec2>(document, "uv", false)); });
        apply("/colors", [&] { mesh->setColors(values<Color>(document, "colors", false)); });
        // Submesh 0 is the only one a new mesh has, so a file's triangles all land there.
        apply("/triangles",
              [&] { mesh->setTriangles(values<int>(document, "triangles", true), 0); });
        if (auto shapes = document.find("blendShapes"); shapes != document.end()) {
            readBlendShapes(*shapes, *mesh);
        }
        return mesh;
    }

private:
    [[noreturn]] void fail(const std::string& path, const std::string& reason) const {
        throw ContentError(file_, path, reason);
    }

    /// Runs a Mesh setter, turning its complaint about the data into a content error at `path`.
    template <class Set>
    void apply(const std::string& path, Set set) const {
        try {
            set();
        } catch (const std::invalid_argument& error) {
            fail(path, error.what());
        }
    }

    template <class T>
    std::vector<T> values(const Json& object, const char* key, bool required) const {
        std::vector<T> result;
        auto found = object.find(key);
        if (found == object.end()) {
            // A missing key has no JSON path of its own, so the error points at the document root.
            if (required) {
                fail("", std::string("missing '") + key + "'");
            }
            return result;
        }
        read(*found, "/" + std::string(key), result);
        return result;
    }

    template <class T>
    void read(const Json& json, const std::string& path, std::vector<T>& out) const {
        try {
            readPlainValue(json, valueTypeOf<std::vector<T>>(), &out, types_);
        } catch (const ValueError& error) {
            // The error's sub-path is appended to the path of the array, so the message leads to
            // the element inside it and not just to the key.
            fail(path + error.subPath, error.reason);
        }
    }

    void readBlendShapes(const Json& shapes, Mesh& mesh) const {
        if (!shapes.is_array()) {
            fail("/blendShapes", "expected an array of {\"name\", \"deltas\"}");
        }
        for (size_t i = 0; i < shapes.size(); ++i) {
            const Json& shape = shapes[i];
            std::string path = "/blendShapes/" + std::to_string(i);
            // The order matters: reading "name" from a const object needs the key to exist. Size 2
            // together with both keys also rules out extra keys.
            if (!shape.is_object() || shape.size() != 2 || !shape.contains("name") ||
                !shape.contains("deltas") || !shape["name"].is_string()) {
                fail(path, "expected {\"name\": \"...\", \"deltas\": [[x, y, z], ...]}");
            }
            std::vector<Vec3> deltas;
            read(shape["deltas"], path + "/deltas", deltas);
            // A wrong number of deltas in the second shape is reported at "/blendShapes/1/deltas".
            apply(path + "/deltas",
                  [&] { mesh.addBlendShape(shape["name"].get<std::string>(), std::move(deltas)); });
        }
    }

    std::string file_;
    const TypeRegistry& types_;
};

constexpr const char* kPrimitiveNames = "Cube, Sphere, Capsule, Cylinder, Plane, Quad";

std::string readText(const std::filesystem::path& file, const std::string& name) {
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be examined ends in
    // the same message as a missing file.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw ContentError(
            file.string(), "",
            "file not found, and '" + name + "' names no primitive (" + kPrimitiveNames + ")");
    }
    return readContentFile(file);
}

}  // namespace

std::shared_ptr<Mesh> MeshLibrary::load(std::string_view name) {
    // The map's transparent comparator lets the string_view be looked up without building a
    // std::string.
    if (auto found = meshes_.find(name); found != meshes_.end()) {
        return found->second;
    }
    // When read() throws, nothing is stored, so the next load of that name tries the file again.
    auto mesh = read(std::string(name));
    meshes_.emplace(std::string(name), mesh);
    return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::read(const std::string& name) const {
    // Primitives are tried before files, so a file "Cube.json" directly under the content root is
    // not reached by the name "Cube".
    for (const auto& [primitiveName, type] : kPrimitives) {
        if (primitiveName == name) {
            return PrimitiveMeshes::create(type);
        }
    }
    // Checked before the join below, because a std::filesystem path drops its left side when the
    // right side is absolute.
    if (!isContentName(name)) {
        throw ContentError(name, "",
                           std::string("a mesh is a primitive (") + kPrimitiveNames +
                               ") or a relative path under the content root, like "
                               "\"meshes/face\"");
    }
    // "meshes/face" becomes "meshes/face.json" under the content root.
    std::filesystem::path file = world_.service<AssetLibrary>().contentRoot() / (name + ".json");
    std::string text = readText(file, name);
    Json document = parseContentJson(text, file.string());
    return MeshReader(file.string(), world_.service<TypeRegistry>()).read(document, name);
}

}  // namespace engine
