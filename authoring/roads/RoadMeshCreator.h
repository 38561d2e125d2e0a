#pragma once
// The run-time road of generated platforms: a box `roadWidth` wide and `thickness` deep along
// the stretch of its path, rebuilt (holder, materials, mesh) after every change of the path,
// also while the game runs. Each ring has 8 vertices (the top's, the bottom's and each side's
// two edges, so every face has its own normals); 4 more close the start. Main thread.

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

    static void describe(engine::TypeBuilder<RoadMeshCreator>& type) {}

private:
    struct Arrays;
    void populateRing(Arrays& arrays, const RingFrame& frame, int ring) const;
    void populateCap(Arrays& arrays, const RingFrame& frame, int first) const;
};

}  // namespace posegame
