#pragma once
// The run-time road of generated platforms and level roads: a box `roadWidth` wide and
// `thickness` deep along the stretch of its path, built (holder, materials, mesh) when it
// starts and rebuilt after every change of the path, also while the game runs. Each ring has
// 8 vertices (the top's, the bottom's and each side's two edges, so every face has its own
// normals); 4 more close the start. Main thread.

#include "authoring/roads/CurvedRoadMeshCreator.h"

namespace posegame {

class RoadMeshCreator : public CurvedRoadMeshCreator {
public:
    static constexpr int kRingVertexCount = 8;
    static constexpr int kCapVertexCount = 4;

    /// Builds the box section; no surface definition is needed.
    void CreateRoadMesh() override;
    /// With a path creator: AssignMeshComponents, AssignMaterials, then CreateRoadMesh.
    void PathUpdated() override;
    /// Builds the road from the path as it is, as a change of the path would.
    void start() override { PathUpdated(); }

    static void describe(engine::TypeBuilder<RoadMeshCreator>& type) {}

private:
    struct Arrays;
    void populateRing(Arrays& arrays, const RingFrame& frame, int ring) const;
    void populateCap(Arrays& arrays, const RingFrame& frame, int first) const;
};

}  // namespace posegame
