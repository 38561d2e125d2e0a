#pragma once
// The blend-shape tests' fixture: the guide-point level with a face mesh whose shapes are
// "Smile_Pos", "Smile_Neg", "Brow" (one shape for both sides) and "Cheek_Pos" (no negative
// side), mapped by a BlendShapeMap, and blend-shape points with their lines built in code.

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/blendshapes/BlendShapeMap.h"
#include "gameplay/guidepoints/BlendShapeGuideLine.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <memory>
#include <string>

namespace posegame::testing {

class BlendShapeFixture : public GuidePointFixture {
protected:
    BlendShapeFixture() {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->setVertices({engine::Vec3(0)});
        for (const char* shape : {"Smile_Pos", "Smile_Neg", "Brow", "Cheek_Pos"}) {
            mesh->addBlendShape(shape, {engine::Vec3(0, 0.1f, 0)});
        }
        engine::SceneObject& faceObject = world.createObject("Face", &levelObject->transform());
        face = &faceObject.addComponent<engine::SkinnedMeshRenderer>();
        face->setSharedMesh(mesh);
        map = &faceObject.addComponent<BlendShapeMap>();
    }

    float weight(const std::string& shape) const {
        return face->getBlendShapeWeight(face->blendShapeIndex(shape));
    }
    void setWeight(const std::string& shape, float value) {
        face->setBlendShapeWeight(face->blendShapeIndex(shape), value);
    }

    /// A blend-shape point at `position` under the touch plane.
    BlendShapeGuidePoint& addFacePoint(const std::string& name,
                                       engine::Vec3 position = engine::Vec3(0)) {
        return addPoint<BlendShapeGuidePoint>(name, position);
    }
    /// A line under `point`, centred on it along its x axis turned by `degreesAboutZ`, driving
    /// `shape` of the face (no renderer of its own).
    BlendShapeGuideLine& addLine(BlendShapeGuidePoint& point, const std::string& shape,
                                 float degreesAboutZ = 0) {
        engine::SceneObject& object = world.createObject(shape + " Line", &point.transform());
        object.transform().setLocalEulerAngles({0, 0, degreesAboutZ});
        auto& line = object.addComponent<BlendShapeGuideLine>();
        line.skinnedMeshRenderer = face;
        line.blendShapeName = shape;
        return line;
    }
    /// Puts the control point at `local` in its point's space and runs a frame.
    void placeHandle(BlendShapeGuidePoint& point, engine::Vec3 local) {
        point.controlPoint->setLocalPosition(local);
        world.frame();
    }

    engine::SkinnedMeshRenderer* face = nullptr;
    BlendShapeMap* map = nullptr;
};

}  // namespace posegame::testing
