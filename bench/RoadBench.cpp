// Building a road mesh from a path of 1,000 vertices (CurvedRoadMeshCreator::CreateRoadMesh,
// a profile of three points) against copying the finished road's vertex, normal, texture and
// index arrays into a mesh, the least any build must do. Both run side by side in each
// iteration; the counter "ratio" is the figure to watch (at most 3).

#include "authoring/roads/CurvedRoadMeshCreator.h"
#include "authoring/roads/RoadSurfaceDefinition.h"
#include "bench/BenchTiming.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using engine::Vec3;

constexpr int kPathVertices = 1000;

/// A winding path with at least kPathVertices vertices.
engine::PathCreator& windingPath(engine::World& world) {
    auto& creator = world.createObject("Path").addComponent<engine::PathCreator>();
    for (int anchors = 8;; anchors *= 2) {
        std::vector<Vec3> points;
        for (int i = 0; i < anchors; ++i) {
            points.push_back({3 * std::sin(i * 0.7f), 0.5f * std::sin(i * 0.3f), 2.0f * i});
        }
        creator.bezierPath() = engine::BezierPath(points);
        if (creator.vertexPath()->numPoints() >= kPathVertices) {
            return creator;
        }
    }
}

void BM_RoadAgainstCopyingItsArrays(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::World world;
    engine::PathCreator& path = windingPath(world);
    engine::SceneObject& tool =
        world.createObject("Road", &world.createObject("Level").transform());
    auto& surface = tool.addComponent<posegame::RoadSurfaceDefinition>();
    surface.points = {{0.05f, 0}, {0.4f, 0}, {0.45f, -0.05f}};
    surface.height = 0.1f;
    auto& road = tool.addComponent<posegame::CurvedRoadMeshCreator>();
    road.surfaceDefinition = &surface;
    road.setPathCreator(&path);
    road.endIndex = kPathVertices - 1;
    road.AssignMeshComponents();
    road.CreateRoadMesh();
    const engine::Mesh built = *road.mesh;
    if (built.vertexCount() != kPathVertices * surface.ringVertexCount()) {
        throw std::logic_error("the road does not cover the path's first 1,000 vertices");
    }
    engine::Mesh copy;
    bench::compareInterleaved(
        state, [&] { road.CreateRoadMesh(); },
        [&] {
            copy.clear();
            copy.setVertices(built.vertices());
            copy.setUv(built.uv());
            copy.setNormals(built.normals());
            copy.setSubMeshCount(3);
            for (int sub = 0; sub < 3; ++sub) {
                copy.setTriangles(built.triangles(sub), sub);
            }
            copy.recalculateBounds();
        },
        "road", "copy");
}

}  // namespace

BENCHMARK(BM_RoadAgainstCopyingItsArrays)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
