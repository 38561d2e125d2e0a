/*
 * Builds the standard shapes by collecting vertex grids in a Builder. addGrid makes the vertices
 * and triangles; faces, surfaces of revolution and discs only supply it with position and normal
 * functions. Each shape function fills a fresh Builder and calls build() last, since that moves
 * the arrays out. Grids share no vertices with one another, so edges where two of them meet can
 * keep separate normals.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// Steps around a full turn. A grid has 25 vertex columns for them, the last at the position of the
// first.
constexpr int kSegments = 24;

// Vertices, normals and uv grow in step, one entry each per vertex; triangles index into them.
struct Builder {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<int> triangles;

    // A grid of (columns + 1) × (rows + 1) vertices; seen from the side the normals point to,
    // column i runs to the right and row j upwards, so the corners of each cell run clockwise.
    void addGrid(int columns, int rows, const std::function<Vec3(int, int)>& position,
                 const std::function<Vec3(int, int)>& normal) {
        // Offsets the indices past earlier grids: the second face of the cube starts at vertex 4.
        int first = static_cast<int>(vertices.size());
        for (int j = 0; j <= rows; ++j) {
            // Both ends are included, so a closed surface has a seam column with u = 1 beside the
            // one with u = 0, and the texture does not run backwards across the last cell.
            for (int i = 0; i <= columns; ++i) {
                vertices.push_back(position(i, j));
                normals.push_back(normal(i, j));
                uv.emplace_back(static_cast<float>(i) / columns, static_cast<float>(j) / rows);
            }
        }
        auto at = [&](int i, int j) { return first + j * (columns + 1) + i; };
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) {
                // For a single cell the corners are 2, 3, 1 and 0, giving the triangles 2, 3, 1
                // and 2, 1, 0.
                int topLeft = at(i, j + 1), topRight = at(i + 1, j + 1);
                int bottomRight = at(i + 1, j), bottomLeft = at(i, j);
                triangles.insert(triangles.end(), {topLeft, topRight, bottomRight, topLeft,
                                                   bottomRight, bottomLeft});
            }
        }
    }

    // A square face of side `size` centred at `center`, facing `normal`, with `up` upwards.
    void addFace(Vec3 center, Vec3 normal, Vec3 up, Vec2 size) {
        // Both vectors must be unit length and perpendicular, or the face is skewed or scaled. A
        // normal of -Z with up +Y gives right = +X.
        Vec3 right = glm::cross(up, -normal);
        addGrid(
            1, 1,
            [&](int i, int j) {
                return center + right * ((i - 0.5f) * size.x) + up * ((j - 0.5f) * size.y);
            },
            [&](int, int) { return normal; });
    }

    // A surface of revolution about Y through `rings` (radius, height) with profile normals
    // (radial, vertical), listed from the bottom up.
    void addRevolution(const std::vector<Vec2>& rings, const std::vector<Vec2>& ringNormals) {
        // Column 0 lies at +Z and column 6, a quarter turn on, at -X. The same rotation serves
        // positions and normals.
        auto around = [](int i, Vec2 radialAndY) {
            float angle = 2 * math::kPi * i / kSegments;
            return Vec3(-std::sin(angle) * radialAndY.x, radialAndY.y,
                        std::cos(angle) * radialAndY.x);
        };
        addGrid(
            kSegments, static_cast<int>(rings.size()) - 1,
            [&](int i, int j) { return around(i, rings[j]); },
            [&](int i, int j) { return around(i, ringNormals[j]); });
    }

    // A disc of radius 0.5 at height y facing up (+Y) or down.
    void addDisc(float y, bool facingUp) {
        // Seen from above and from below the same turn runs in opposite directions, so the sign
        // flips to keep both discs clockwise from their visible side.
        float turn = facingUp ? -1.0f : 1.0f;
        auto rim = [&](int i, int j) {
            // Row 0 multiplies the radius by 0, so that whole row sits at the centre and one
            // triangle of each cell has no area.
            float angle = turn * 2 * math::kPi * i / kSegments;
            return Vec3(-std::sin(angle) * 0.5f * j, y, std::cos(angle) * 0.5f * j);
        };
        Vec3 normal(0, facingUp ? 1.0f : -1.0f, 0);
        addGrid(kSegments, 1, rim, [&](int, int) { return normal; });
    }

    // Rings of a hemisphere of radius 0.5 centred at height y, from its equator (upper) or its
    // pole (lower), `steps` + 1 of them.
    void appendHemisphere(std::vector<Vec2>& rings, std::vector<Vec2>& ringNormals, float y,
                          bool upper, int steps) {
        // The lower half runs from -90 to 0 degrees, the upper from 0 to 90, so rings are listed
        // bottom up as addRevolution expects. Each ring is the centre plus half its unit normal.
        for (int k = 0; k <= steps; ++k) {
            float t = static_cast<float>(k) / steps;
            float angle = (upper ? t : t - 1.0f) * math::kPi / 2;
            ringNormals.emplace_back(std::cos(angle), std::sin(angle));
            rings.push_back(Vec2(0, y) + ringNormals.back() * 0.5f);
        }
    }

    std::shared_ptr<Mesh> build(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        // Vertices must go in first: the setters after it check against their count.
        mesh->setVertices(std::move(vertices));
        mesh->setNormals(std::move(normals));
        mesh->setUv(std::move(uv));
        mesh->setTriangles(std::move(triangles), 0);
        return mesh;
    }
};

std::shared_ptr<Mesh> cube() {
    Builder b;
    const Vec3 x = math::kRight, y = math::kUp, z = math::kForward;
    for (Vec3 n : {x, -x, z, -z}) {
        b.addFace(n * 0.5f, n, y, {1, 1});
    }
    // Top and bottom need another up vector, since one parallel to the normal would make the cross
    // product in addFace zero. Six faces give 24 vertices and 12 triangles.
    b.addFace(y * 0.5f, y, z, {1, 1});
    b.addFace(-y * 0.5f, -y, -z, {1, 1});
    return b.build("Cube");
}

std::shared_ptr<Mesh> sphere() {
    Builder b;
    std::vector<Vec2> rings, normals;
    b.appendHemisphere(rings, normals, 0, false, 8);
    // The lower half ends on the equator where the upper one begins. Dropping one copy leaves 17
    // rings and avoids a band of zero height.
    rings.pop_back();
    normals.pop_back();
    b.appendHemisphere(rings, normals, 0, true, 8);
    b.addRevolution(rings, normals);
    return b.build("Sphere");
}

std::shared_ptr<Mesh> capsule() {
    Builder b;
    std::vector<Vec2> rings, normals;
    // Here both equators stay, at -0.5 and 0.5, and the band between them forms the straight wall.
    // With the caps the height is 2.
    b.appendHemisphere(rings, normals, -0.5f, false, 8);
    b.appendHemisphere(rings, normals, 0.5f, true, 8);
    b.addRevolution(rings, normals);
    return b.build("Capsule");
}

std::shared_ptr<Mesh> cylinder() {
    Builder b;
    // The wall's normals are horizontal at both rings, while the discs bring their own rim
    // vertices with vertical normals, so the edges stay sharp.
    b.addRevolution({{0.5f, -1}, {0.5f, 1}}, {{1, 0}, {1, 0}});
    b.addDisc(1, true);
    b.addDisc(-1, false);
    return b.build("Cylinder");
}

std::shared_ptr<Mesh> plane() {
    Builder b;
    constexpr int kCells = 10;
    // 11 by 11 vertices one unit apart, from -5 to 5 on X and Z, give 200 triangles.
    b.addGrid(
        kCells, kCells, [](int i, int j) { return Vec3(i - 5.0f, 0, j - 5.0f); },
        [](int, int) { return math::kUp; });
    return b.build("Plane");
}

std::shared_ptr<Mesh> quad() {
    Builder b;
    // A single face, with triangles wound for one side only.
    b.addFace(Vec3(0), -math::kForward, math::kUp, {1, 1});
    return b.build("Quad");
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::create(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return sphere();
        case PrimitiveType::Capsule:
            return capsule();
        case PrimitiveType::Cylinder:
            return cylinder();
        case PrimitiveType::Cube:
            return cube();
        case PrimitiveType::Plane:
            return plane();
        case PrimitiveType::Quad:
            return quad();
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    throw std::invalid_argument("Unknown primitive type");
}

}  // namespace engine
