#pragma once
// Lays out a random side-view platform level as coloured boxes (x along the level, y up,
// depth 3): abutting ground platforms at changing heights, floating platforms reachable from
// another platform, guide boxes before each rise, marker boxes at the rises, the start (car)
// and the end (finish ramp), and collectibles along the ground-coloured platforms. generate()
// shows them as scaled copies of `cubePrefab` below it, coloured by `colorConfig`. Draws from
// the shared random generator (RandomUtils). Called from the tools; main thread.

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "shell/generators/Generator.h"
#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/utils/IntVec2.h"

#include <optional>
#include <vector>

namespace posegame {

class PlatformRandomGenerator : public Generator {
public:
    static constexpr const char* kPreviewTag = "PlatformRandomGenerator";
    static constexpr float kDepth = 3;

    struct GeneratedPlatform {
        engine::Bounds bounds;
        engine::Color color;
        /// The box of the platform it is reached from, when it was placed as reachable.
        std::optional<engine::Bounds> accessibleFrom;
    };

    engine::Ref<LevelGeneratorColorConfig> colorConfig;
    engine::Ref<engine::SceneObject> cubePrefab;
    /// Ranges: whole numbers, lower bound included, upper bound excluded.
    engine::Vec2 widthRange{5, 15};
    engine::Vec2 heightRange{1, 2};
    engine::Vec2 yDeltaBetweenPlatformsRange{2, 4};
    engine::Vec2 xDeltaBetweenPlatformsRange{3, 6};
    /// The smallest gaps kept between platforms: x, then y.
    engine::Vec2 minDeltaBetweenPlatforms{2, 2};
    engine::Vec2 xDeltaBetweenGroundPlatformsRange{20, 40};
    engine::Vec2 elevationChangeRange{-2, 4};
    engine::Vec2 distanceBetweenCollectiblesRange{2, 4};
    int accessibleUnitsCount = 12;
    int maxAccessibleDeltaY = 6;
    int numberOfGroundLevelChanges = 8;
    int maxStepStreakCount = 4;

    /// Filled by generate().
    std::vector<GeneratedPlatform> groundPlatforms;
    std::vector<GeneratedPlatform> floatingPlatforms;
    std::vector<GeneratedPlatform> guides;
    std::vector<GeneratedPlatform> markers;
    std::vector<GeneratedPlatform> collectibles;

    /// Draws a new layout and shows it; throws std::runtime_error without a colour key (with
    /// at least one ground colour) or a cube template.
    void generate() override;
    /// Removes the preview boxes.
    void clearGenerated() override;

    /// `i` when odd, else i + 1.
    static int makeOdd(int i) { return i % 2 != 0 ? i : i + 1; }
    /// Whether a car on `from` can reach `to`.
    static bool isAccessible(const engine::Bounds& from, const engine::Bounds& to,
                             int accessibleUnitsCount, int maxAccessibleDeltaY);
    /// An end of [a0, a1] lies strictly inside [b0, b1].
    static bool isOneLineIntersectingAnother(engine::Vec2 a, engine::Vec2 b);
    /// One of the two contains the other (bounds included).
    static bool isOneLineInsideOfAnother(engine::Vec2 a, engine::Vec2 b);
    /// The two do not overlap and the gap between them is at most `distance`.
    static bool isOneLineCloseToAnotherByDistance(engine::Vec2 a, engine::Vec2 b, float distance);
    /// `original` without its all-white columns at the left and right; nothing when every
    /// pixel is white.
    static std::optional<engine::Texture2D> cropTexture(const engine::Texture2D& original);

    bool tooClose(const engine::Bounds& from, const engine::Bounds& to) const;

    static void describe(engine::TypeBuilder<PlatformRandomGenerator>& type);

private:
    GeneratedPlatform generatedPlatform(engine::Vec2 widthRange, engine::Color color) const;
    void generateGroundPlatforms();
    void addRiseGuides();
    void generateFloatingPlatforms();
    void addMarkers();
    void generateCollectibles();
    /// The first of `others` from which `platform` is accessible, recorded in it.
    bool isAccessibleFromAnyOtherPlatform(GeneratedPlatform& platform,
                                          const std::vector<GeneratedPlatform>& others) const;
    bool tooCloseToOtherPlatforms(const GeneratedPlatform& platform,
                                  const std::vector<GeneratedPlatform>& others) const;
    /// A guide box for a rise of `rise` above `originTop`, centred at `centreX`.
    GeneratedPlatform guide(float centreX, float originTop, float rise) const;
    static float guideWidth(float rise) { return 1.5f * rise + 5; }
    std::vector<GeneratedPlatform> allPlatforms() const;
    void showPreview();
};

}  // namespace posegame
