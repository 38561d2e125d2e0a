/*
 * Turns box, sphere, capsule and mesh colliders into Bullet shapes with the object's scale baked
 * in, and works out the inertia of a body made of several of them. buildShape() picks a builder by
 * the collider's concrete type; the builder returns the shape and records a volume in the proxy.
 * bodyInertia() splits the mass by those volumes, so the shapes must be built before it runs. A
 * triangle mesh shape points into storage held by the proxy, which must outlive the shape.
 */
#include "engine/physics/ShapeBuilder.h"

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

// Signs are dropped, so a mirrored axis counts by its size: -3 and 2 give 3.
float largest(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

std::unique_ptr<btCollisionShape> boxShape(const BoxCollider& box, Vec3 scale, float& volume) {
    // The absolute value keeps the extents positive under a mirroring scale: size (2, 1, 4) at
    // scale (1, -2, 1) gives halves (1, 1, 2) and a volume of 16.
    Vec3 half = glm::abs(box.size() * scale) * 0.5f;
    volume = 8 * half.x * half.y * half.z;
    auto shape = std::make_unique<btBoxShape>(toBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    float smallest = std::min({half.x, half.y, half.z});
    // A box 0.02 thick has a half extent of 0.01 and so gets a margin of 0.005 instead of 0.04.
    shape->setMargin(std::min(kBoxMargin, smallest * 0.5f));
    return shape;
}

std::unique_ptr<btCollisionShape> sphereShape(const SphereCollider& sphere, Vec3 scale,
                                              float& volume) {
    float radius = std::abs(sphere.radius()) * largest(largest(scale.x, scale.y), scale.z);
    volume = 4.0f / 3.0f * math::kPi * radius * radius * radius;
    return std::make_unique<btSphereShape>(radius);
}

std::unique_ptr<btCollisionShape> capsuleShape(const CapsuleCollider& capsule, Vec3 scale,
                                               float& volume) {
    int axis = capsule.direction();
    // The modulo picks the two axes across the capsule: for axis 2 they are 0 and 1.
    float across = largest(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float radius = std::abs(capsule.radius()) * across;
    float height = std::abs(capsule.height() * scale[axis]);
    // The collider's height includes both caps, but Bullet wants only the part between them.
    // Height 2 with radius 0.5 leaves 1; height 0.5 with the same radius is clamped to 0, which
    // makes a sphere.
    float cylinder = std::max(0.0f, height - 2 * radius);
    volume = math::kPi * radius * radius * (cylinder + 4.0f / 3.0f * radius);
    if (axis == 0) {
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    }
    if (axis == 2) {
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    }
    // Bullet's plain capsule runs along y.
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> meshShape(const MeshCollider& meshCollider, Vec3 scale,
                                            bool forBody, ColliderProxy& proxy) {
    const Mesh* source = meshCollider.sharedMesh().get();
    if (!source) {
        return nullptr;
    }
    auto mesh = std::make_unique<MeshData>();
    for (int subMesh = 0; subMesh < source->subMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = source->triangles(subMesh);
        // Sub-meshes share one vertex list, so their indices can be joined without an offset.
        mesh->indices.insert(mesh->indices.end(), triangles.begin(), triangles.end());
    }
    if (mesh->indices.empty()) {
        return nullptr;
    }
    // The bounds start inside out, so the first vertex sets both corners.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 high = -low;
    mesh->vertices.reserve(source->vertices().size());
    for (size_t i = 0; i < source->vertices().size(); ++i) {
        Vec3 vertex = source->vertices()[i] * scale;
        if (!math::isFinite(vertex)) {
            Log::error(
                fmt::format("MeshCollider on '{}': vertex {} of mesh '{}' is not finite; "
                            "the collider has no shape",
                            meshCollider.name(), i, source->name()));
            return nullptr;
        }
        btVector3 scaled = toBt(vertex);
        low.setMin(scaled);
        high.setMax(scaled);
        mesh->vertices.push_back(scaled);
    }
    btVector3 extent = high - low;
    // This is the volume of the bounding box, not of the mesh, and it is 0 for a mesh lying flat
    // in an axis plane.
    proxy.volume = extent.x() * extent.y() * extent.z();
    std::unique_ptr<btCollisionShape> shape;
    // Bullet's BVH triangle mesh is meant for objects that do not move, so a body gets a convex
    // hull. The hull copies its points; the triangle array keeps pointers to the vertices and
    // indices, which must not be resized after this.
    if (forBody) {
        auto hull = std::make_unique<btConvexHullShape>(
            &mesh->vertices[0][0], static_cast<int>(mesh->vertices.size()), sizeof(btVector3));
        hull->setMargin(kHullMargin);
        shape = std::move(hull);
    } else {
        mesh->array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh->indices.size() / 3), mesh->indices.data(), 3 * sizeof(int),
            static_cast<int>(mesh->vertices.size()), &mesh->vertices[0][0], sizeof(btVector3));
        shape = std::make_unique<btBvhTriangleMeshShape>(mesh->array.get(), true);
    }
    // Moving the owning pointer leaves the MeshData where it is, so the shape's pointers into it
    // stay valid.
    proxy.mesh = std::move(mesh);
    return shape;
}

}  // namespace

Vec3 colliderCenter(const Collider& collider) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        return box->center();
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return sphere->center();
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        return capsule->center();
    }
    return Vec3(0);
}

void buildShape(ColliderProxy& proxy, Vec3 scale, bool forBody) {
    // The shape goes before the mesh storage because it may still point into it.
    proxy.shape.reset();
    proxy.mesh.reset();
    proxy.volume = 0;
    const Collider& collider = *proxy.collider;
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        proxy.shape = boxShape(*box, scale, proxy.volume);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        proxy.shape = sphereShape(*sphere, scale, proxy.volume);
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        proxy.shape = capsuleShape(*capsule, scale, proxy.volume);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        proxy.shape = meshShape(*mesh, scale, forBody, proxy);
    }
    // Recorded even when no shape came out, so an empty mesh also counts as built.
    proxy.shapeScale = scale;
    proxy.shapeBuiltForBody = forBody;
    proxy.shapeDirty = false;
}

btVector3 bodyInertia(const std::vector<ColliderProxy*>& solids, float mass, float totalVolume) {
    if (solids.empty()) {
        // A unit cube has m / 12 × (1 + 1) = m / 6 about each axis.
        return btVector3(1, 1, 1) * (mass / 6);
    }
    btVector3 total(0, 0, 0);
    for (const ColliderProxy* solid : solids) {
        // For shares that add up to the mass, totalVolume must be the sum over these solids. Mass
        // 10 over volumes 1 and 4 gives 2 and 8; if the total is 0, the solids share equally.
        float share = totalVolume > 0 ? mass * solid->volume / totalVolume
                                      : mass / static_cast<float>(solids.size());
        btVector3 local(0, 0, 0);
        solid->shape->calculateLocalInertia(share, local);
        // Turn the child's diagonal into the body frame (keeping the diagonal only), then move
        // it to the centre of mass.
        const btMatrix3x3& basis = solid->inBody.getBasis();
        btMatrix3x3 turned = basis.scaled(local) * basis.transpose();
        btVector3 offset = solid->inBody.getOrigin();
        total += btVector3(turned[0][0], turned[1][1], turned[2][2]);
        // Parallel axis theorem: a share of 2 at offset (0, 3, 0) adds (18, 0, 18). It relies on
        // the body frame's origin being the centre of mass.
        total += share * btVector3(offset.y() * offset.y() + offset.z() * offset.z(),
                                   offset.x() * offset.x() + offset.z() * offset.z(),
                                   offset.x() * offset.x() + offset.y() * offset.y());
    }
    return total;
}

}  // namespace engine::detail
