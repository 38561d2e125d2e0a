/*
 * Curves mesh points and normals round a circular arc. deform() measures the mesh once and passes
 * that length to bend() for each vertex, so all vertices share one radius.
 */
#include "engine/render/BendDeformer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

namespace {

// Below this many radians over the whole length the mesh counts as straight.
constexpr float kStraight = 1e-6f;

}  // namespace

void BendDeformer::describe(TypeBuilder<BendDeformer>& type) {
    type.field("angle", &BendDeformer::angle)
        .field("axis", &BendDeformer::axis)
        .field("offset", &BendDeformer::offset);
}

Vec3 BendDeformer::bend(Vec3 point, float length, Vec3* normal) const {
    float total = glm::radians(angle);
    // Written as negated comparisons so that NaN also returns the point unbent; a zero angle would
    // otherwise divide by zero below.
    if (!(std::abs(total) > kStraight) || !(length > 0) || !std::isfinite(total)) {
        return point;
    }
    int about = static_cast<int>(axis);
    // For Z (2), along is 0 (x) and towards is 1 (y).
    int along = (about + 1) % 3, towards = (about + 2) % 3;
    // The arc's centre lies `radius` from the bend's start, on the side it curves to.
    float radius = length / total;
    Vec3 local = point - offset;
    // Distance along the mesh becomes an angle: length 2 bent by 90 degrees gives radius 1.273,
    // and a point 2 along turns the full 90 degrees, landing at (1.273, 1.273).
    float turn = local[along] / radius;
    float fromCentre = radius - local[towards];
    float c = std::cos(turn), s = std::sin(turn);
    local[along] = fromCentre * s;
    local[towards] = radius - fromCentre * c;
    if (normal) {
        // Copied because both assignments read the old components.
        Vec3 n = *normal;
        (*normal)[along] = n[along] * c - n[towards] * s;
        (*normal)[towards] = n[along] * s + n[towards] * c;
    }
    return local + offset;
}

void BendDeformer::deform(const Mesh& mesh, std::vector<Vec3>& vertices,
                          std::vector<Vec3>& normals) const {
    float length = mesh.bounds().size()[(static_cast<int>(axis) + 1) % 3];
    vertices = mesh.vertices();
    normals = mesh.normals();
    // With a differing normal count the vertices still bend and the normals stay as copied.
    bool withNormals = normals.size() == vertices.size();
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = bend(vertices[i], length, withNormals ? &normals[i] : nullptr);
    }
}

}  // namespace engine
