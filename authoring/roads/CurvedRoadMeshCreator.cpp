/*
 * Builds the road mesh as a row of rings, one per vertex of the chosen path stretch, and joins
 * neighbouring rings with triangles. AssignMeshComponents provides the holder, mesh and renderer
 * that the other two steps need. CreateRoadMesh takes a frame for each ring from the path, lets
 * the surface definition fill the shared arrays and hands them to applyToMesh. AssignMaterials
 * must list its materials in the same order as the submeshes set there, so both depend on
 * createMeshTop and createMeshBottom.
 */
#include "authoring/roads/CurvedRoadMeshCreator.h"

#include "authoring/roads/PathCreatorHolder.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/utils/TransformUtils.h"

#include <cmath>

namespace posegame {

void CurvedRoadMeshCreator::describe(engine::TypeBuilder<CurvedRoadMeshCreator>& type) {
    type.field("fadeZonePrefab", &CurvedRoadMeshCreator::fadeZonePrefab)
        .field("MeshHolderName", &CurvedRoadMeshCreator::MeshHolderName)
        .field("roadWidth", &CurvedRoadMeshCreator::roadWidth)
        .field("thickness", &CurvedRoadMeshCreator::thickness)
        .field("flattenSurface", &CurvedRoadMeshCreator::flattenSurface)
        .field("curveSurface", &CurvedRoadMeshCreator::curveSurface)
        .field("roadMaterial", &CurvedRoadMeshCreator::roadMaterial)
        .field("undersideMaterial", &CurvedRoadMeshCreator::undersideMaterial)
        .field("textureTiling", &CurvedRoadMeshCreator::textureTiling)
        .field("createMeshTop", &CurvedRoadMeshCreator::createMeshTop)
        .field("createMeshBottom", &CurvedRoadMeshCreator::createMeshBottom)
        .field("meshFilter", &CurvedRoadMeshCreator::meshFilter)
        .field("meshRenderer", &CurvedRoadMeshCreator::meshRenderer)
        .field("startIndex", &CurvedRoadMeshCreator::startIndex)
        .field("endIndex", &CurvedRoadMeshCreator::endIndex)
        .field("surfaceDefinition", &CurvedRoadMeshCreator::surfaceDefinition);
    type.method("AssignMeshComponents", &CurvedRoadMeshCreator::AssignMeshComponents)
        .method("AssignMaterials", &CurvedRoadMeshCreator::AssignMaterials)
        .method("CreateRoadMesh", &CurvedRoadMeshCreator::CreateRoadMesh);
}

// An endIndex of 0 stands for the end of the path. With 10 path vertices, endIndex 4 gives 5,
// while 0 and 12 both give 10.
int CurvedRoadMeshCreator::getEndIndexExclusive() const {
    const engine::PathCreator* creator = pathCreator().get();
    const int count = creator ? creator->vertexPath()->numPoints() : 0;
    return endIndex > 0 && endIndex < count ? endIndex + 1 : count;
}

engine::SceneObject* CurvedRoadMeshCreator::meshHolder() const {
    const engine::Transform* parent = transform().parent();
    auto* holder =
        TransformUtils::find<engine::Transform>(parent ? parent : &transform(), MeshHolderName, 2);
    return holder ? &holder->sceneObject() : nullptr;
}

engine::SceneObject& CurvedRoadMeshCreator::findOrCreateHolder() {
    if (engine::SceneObject* holder = meshHolder()) {
        return *holder;
    }
    engine::SceneObject& made = world().createObject(MeshHolderName, transform().parent());
    // Only a newly made holder receives the path creator; one that already exists is returned
    // untouched.
    made.addComponent<PathCreatorHolder>().pathCreator = pathCreator();
    return made;
}

void CurvedRoadMeshCreator::AssignMeshComponents() {
    engine::Log::info("AssignMeshComponents");
    engine::SceneObject& holder = findOrCreateHolder();
    engine::Transform& placed = holder.transform();
    // Ring positions go into the mesh without conversion to the holder's space, so the holder is
    // put at the world origin with no rotation.
    placed.setRotation(engine::math::kIdentity);
    placed.setPosition(engine::Vec3(0));
    placed.setLocalScale(engine::Vec3(1));
    auto* filter = holder.getComponent<engine::MeshFilter>();
    // Existing components are reused, so running this step again does not add a second filter or
    // renderer.
    meshFilter = filter ? filter : &holder.addComponent<engine::MeshFilter>();
    auto* renderer = holder.getComponent<engine::MeshRenderer>();
    meshRenderer = renderer ? renderer : &holder.addComponent<engine::MeshRenderer>();
    // The mesh object is kept across runs. CreateRoadMesh refills it in place, so the filter does
    // not have to be assigned again after a rebuild.
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>(MeshHolderName);
    }
    meshFilter->setSharedMesh(mesh);
}

void CurvedRoadMeshCreator::AssignMaterials() {
    const engine::Renderer* road = roadMaterial.get();
    const engine::Renderer* underside = undersideMaterial.get();
    // Both source materials are required, even when createMeshTop is off, and this case returns
    // without a warning.
    if (!road || !underside || !road->sharedMaterial() || !underside->sharedMaterial()) {
        return;
    }
    engine::MeshRenderer* renderer = meshRenderer.get();
    std::shared_ptr<const engine::VertexPath> path = pathOrWarn();
    // The return waits until after this check, so a missing path and a missing renderer are both
    // reported in one run.
    if (!renderer) {
        warn("no mesh renderer (run AssignMeshComponents)");
    }
    if (!renderer || !path) {
        return;
    }
    std::vector<std::shared_ptr<engine::Material>> materials;
    if (createMeshTop) {
        std::shared_ptr<engine::Material> top = road->sharedMaterial()->copy();
        // A stretch 100 units long with textureTiling 1 gets 2 repeats. The length is read only
        // here, so a rebuild over a different stretch needs this step again to keep the texture's
        // density.
        top->setMainTextureScale({1, stretchLength(*path) * textureTiling / 50});
        materials.push_back(std::move(top));
    }
    std::shared_ptr<engine::Material> below = underside->sharedMaterial()->copy();
    // Half the thickness sets the horizontal scale, and its fractional part the offset: thickness
    // 5 gives scale 2.5 and offset 0.5. The vertical scale of 0 makes every v coordinate sample
    // the same texture row.
    float half = thickness / 2;
    below->setMainTextureOffset({half - std::floor(half), 0});
    below->setMainTextureScale({half, 0});
    if (createMeshBottom) {
        materials.push_back(below);
    }
    // The side is always built and shares the bottom's material, so the list holds one to three
    // entries, with the side last as in applyToMesh.
    materials.push_back(below);
    renderer->setSharedMaterials(std::move(materials));
}

void CurvedRoadMeshCreator::CreateRoadMesh() {
    std::shared_ptr<const engine::VertexPath> path = pathOrWarn();
    RoadSurfaceDefinition* surface = surfaceDefinition.get();
    const int rings = path ? ringCountOrWarn(*path) : 0;
    if (!surface || surface->points.empty()) {
        warn("no surface definition points");
    }
    // Checked before the empty case below because applyToMesh dereferences the mesh.
    if (!mesh) {
        warn("no mesh (run AssignMeshComponents)");
        return;
    }
    // Applying empty arrays removes the road of an earlier run, so a failed build does not leave
    // an outdated one in place.
    if (!surface || surface->points.empty() || rings == 0) {
        applyToMesh({}, {}, {}, {}, {}, {});
        return;
    }
    const int ringVertices = surface->ringVertexCount();
    const int vertexCount = rings * ringVertices;
    // Three indices per triangle. With 3 rings of 8 vertices and 6 triangles per gap, there are 24
    // vertices, 18 entries per gap and 36 entries for the 2 gaps.
    const int gapEntries = surface->gapTriangleCount() * 3;
    std::vector<engine::Vec3> verts(vertexCount), normals(vertexCount);
    std::vector<engine::Vec2> uvs(vertexCount);
    std::vector<int> top(gapEntries * (rings - 1)), bottom(top.size());
    std::vector<int> side(RoadSurfaceDefinition::kGapSideTriangleCount * 3 * (rings - 1));
    // Rings are placed by offset, not appended, so the arrays must have their full size before the
    // context is made.
    RoadVertexContext context{verts, normals, uvs, top, bottom, side};
    for (int i = 0; i < rings; ++i) {
        RingFrame frame = ringFrame(*path, startIndex + i);
        context.offset = i * ringVertices;
        context.triOffset = i * gapEntries;
        context.sideTriOffset = i * RoadSurfaceDefinition::kGapSideTriangleCount * 3;
        context.localRight = frame.right;
        context.localUp = frame.up;
        context.pathPointPosition = frame.point;
        context.alongPath = frame.along;
        surface->populateVertices(context);
        // The last ring has no following ring to join, and its triangle offset already equals the
        // array size. A stretch of one ring therefore yields vertices but no triangles.
        if (i < rings - 1) {
            surface->populateTriangles(context);
        }
    }
    applyToMesh(std::move(verts), std::move(normals), std::move(uvs), std::move(top),
                std::move(bottom), std::move(side));
}

std::shared_ptr<const engine::VertexPath> CurvedRoadMeshCreator::pathOrWarn() const {
    if (const engine::PathCreator* creator = pathCreator().get()) {
        return creator->vertexPath();
    }
    warn("no path creator");
    return nullptr;
}

int CurvedRoadMeshCreator::ringCountOrWarn(const engine::VertexPath& path) const {
    // startIndex 3 with endIndex 6 on a longer path gives 7 - 3 = 4 rings, at indices 3, 4, 5 and
    // 6.
    const int rings = getEndIndexExclusive() - startIndex;
    if (startIndex < 0 || rings <= 0) {
        warn("startIndex " + std::to_string(startIndex) + " leaves no vertices before index " +
             std::to_string(getEndIndexExclusive()) + "; nothing is built");
        return 0;
    }
    return rings;
}

CurvedRoadMeshCreator::RingFrame CurvedRoadMeshCreator::ringFrame(const engine::VertexPath& path,
                                                                  int index) const {
    RingFrame frame;
    frame.point = path.point(index);
    // Flattening gives all rings the path's single up vector, so the road does not bank. Otherwise
    // each ring takes its right from the path normal and its up from tangent and normal, and
    // follows the path's twist.
    if (path.space() == engine::PathSpace::Xyz && flattenSurface) {
        frame.up = path.up();
        frame.right = glm::cross(frame.up, path.tangent(index));
    } else {
        frame.up = glm::cross(path.tangent(index), path.normal(index));
        frame.right = path.normal(index);
    }
    float length = stretchLength(path);
    // Measured from the stretch's start, not the path's: for a stretch from distance 10 to 30, a
    // ring at 15 gets 0.25. A stretch without length gives 0 instead of dividing by zero.
    frame.along = length > 0 ? (path.distance(index) - path.distance(startIndex)) / length : 0;
    return frame;
}

float CurvedRoadMeshCreator::stretchLength(const engine::VertexPath& path) const {
    if (startIndex == 0 && endIndex == 0) {
        return path.length();
    }
    const int last = getEndIndexExclusive() - 1;
    // The same empty-stretch test as in ringCountOrWarn, but silent. AssignMaterials comes here
    // without counting rings, so this keeps the distance lookups below within the path.
    if (startIndex < 0 || last < startIndex) {
        return 0;
    }
    return path.distance(last) - path.distance(startIndex);
}

void CurvedRoadMeshCreator::applyToMesh(std::vector<engine::Vec3> verts,
                                        std::vector<engine::Vec3> normals,
                                        std::vector<engine::Vec2> uvs, std::vector<int> top,
                                        std::vector<int> bottom, std::vector<int> side) {
    // Cleared first, so that no triangles of the previous road are left pointing at vertices the
    // new arrays may lack.
    mesh->clear();
    mesh->setVertices(std::move(verts));
    mesh->setUv(std::move(uvs));
    mesh->setNormals(std::move(normals));
    // The index advances only for submeshes that are built: without a bottom, the top is 0 and the
    // side is 1. Arrays of parts that are switched off are dropped.
    int subMesh = 0;
    mesh->setSubMeshCount((createMeshTop ? 1 : 0) + (createMeshBottom ? 1 : 0) + 1);
    if (createMeshTop) {
        mesh->setTriangles(std::move(top), subMesh++);
    }
    if (createMeshBottom) {
        mesh->setTriangles(std::move(bottom), subMesh++);
    }
    mesh->setTriangles(std::move(side), subMesh);
    mesh->recalculateBounds();
}

void CurvedRoadMeshCreator::warn(const std::string& what) const {
    engine::Log::warning(std::string(typeName()) + " on '" + name() + "': " + what);
}

}  // namespace posegame
