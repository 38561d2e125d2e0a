/*
 * Builds the whole layout as boxes in five vectors and only then instantiates cubes from them.
 * Ground boxes come first, because the guides, floating platforms and markers are derived from
 * them; collectibles come last, since they lie on ground and floating platforms alike. Floating
 * candidates are drawn at random and kept only when the spacing and reachability tests pass, so a
 * run may place fewer than ten.
 */
#include "authoring/platforms/PlatformRandomGenerator.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "shell/utils/RandomUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace posegame {

using engine::Bounds;
using engine::Vec2;
using engine::Vec3;

namespace {

// Bounds the search for floating platforms: 100 passes of at most 5 attempts end it even when ten
// never fit.
constexpr int kPasses = 100;
constexpr int kAttempts = 5;
constexpr size_t kMaxFloating = 10;
constexpr float kSkipWhenStuck = 10;
constexpr float kRestartBeforeEnd = 20;
constexpr float kMarkerInset = 3;
constexpr float kCollectibleSize = 0.5f;
constexpr float kCollectibleEdgeClearance = 3;

// Drops fractions towards zero, so a bound of -2.5 becomes -2.
IntVec2 toRange(Vec2 range) {
    return {static_cast<int>(range.x), static_cast<int>(range.y)};
}

Vec2 xInterval(const Bounds& box) {
    return {box.min().x, box.max().x};
}
Vec2 yInterval(const Bounds& box) {
    return {box.min().y, box.max().y};
}

Bounds boxAt(float centreX, float centreY, float width, float height) {
    return Bounds(Vec3(centreX, centreY, 0), Vec3(width, height, PlatformRandomGenerator::kDepth));
}

}  // namespace

// The test has a direction: the target must start more than 5 units right of the source's start. A
// target with a lower top then passes whatever the gap.
bool PlatformRandomGenerator::isAccessible(const Bounds& from, const Bounds& to,
                                           int accessibleUnitsCount, int maxAccessibleDeltaY) {
    if (to.min().x <= from.min().x + 5) {
        return false;
    }
    if (to.max().y < from.max().y) {
        return true;
    }
    // Rise and gap share one budget. With the default limits 12 and 6, a rise of 3.5 and a gap of
    // 4 use 7.5; the target must also start more than 3 * 3 + 5 = 14 units right of the source's
    // start.
    float rise = to.max().y - from.max().y;
    // The inner min makes the gap 0 instead of negative when the two overlap along x.
    float gap = to.min().x - std::min(from.max().x, to.min().x);
    return rise <= static_cast<float>(maxAccessibleDeltaY) &&
           gap + rise < static_cast<float>(accessibleUnitsCount) &&
           to.min().x > from.min().x + static_cast<float>(static_cast<int>(rise) * 3 + 5);
}

// The comparisons are strict, so equal intervals fail here; isOneLineInsideOfAnother() catches
// them, which is why tooClose() needs both.
bool PlatformRandomGenerator::isOneLineIntersectingAnother(Vec2 a, Vec2 b) {
    return (b.x < a.x && a.x < b.y) || (b.x < a.y && a.y < b.y);
}

bool PlatformRandomGenerator::isOneLineInsideOfAnother(Vec2 a, Vec2 b) {
    return (a.x <= b.x && b.y <= a.y) || (b.x <= a.x && a.y <= b.y);
}

bool PlatformRandomGenerator::isOneLineCloseToAnotherByDistance(Vec2 a, Vec2 b, float distance) {
    return (a.x >= b.y && a.x - b.y <= distance) || (a.y <= b.x && b.x - a.y <= distance);
}

// Both axes must be close, so a platform may hang right above another if the vertical gap is large
// enough. With the default of 2, a gap of exactly 2 is still rejected.
bool PlatformRandomGenerator::tooClose(const Bounds& from, const Bounds& to) const {
    auto close = [](Vec2 a, Vec2 b, float gap) {
        return isOneLineInsideOfAnother(a, b) || isOneLineIntersectingAnother(a, b) ||
               isOneLineCloseToAnotherByDistance(a, b, gap);
    };
    return close(xInterval(from), xInterval(to), minDeltaBetweenPlatforms.x) &&
           close(yInterval(from), yInterval(to), minDeltaBetweenPlatforms.y);
}

bool PlatformRandomGenerator::tooCloseToOtherPlatforms(
    const GeneratedPlatform& platform, const std::vector<GeneratedPlatform>& others) const {
    return std::any_of(others.begin(), others.end(), [&](const GeneratedPlatform& other) {
        return tooClose(platform.bounds, other.bounds);
    });
}

// The order of `others` picks the origin: allPlatforms() lists ground before floating boxes, so
// ground wins when both would do. The stored box later positions the guide.
bool PlatformRandomGenerator::isAccessibleFromAnyOtherPlatform(
    GeneratedPlatform& platform, const std::vector<GeneratedPlatform>& others) const {
    for (const GeneratedPlatform& other : others) {
        if (isAccessible(other.bounds, platform.bounds, accessibleUnitsCount,
                         maxAccessibleDeltaY)) {
            platform.accessibleFrom = other.bounds;
            return true;
        }
    }
    return false;
}

std::optional<engine::Texture2D> PlatformRandomGenerator::cropTexture(
    const engine::Texture2D& original) {
    // Opaque white alone counts as background; a white pixel with alpha below 255 counts as
    // colour.
    auto columnHasColour = [&](int x) {
        for (int y = 0; y < original.height(); ++y) {
            const uint8_t* p =
                &original.pixels()[(static_cast<size_t>(y) * original.width() + x) * 4];
            if (p[0] != 255 || p[1] != 255 || p[2] != 255 || p[3] != 255) {
                return true;
            }
        }
        return false;
    };
    int first = 0, last = original.width() - 1;
    while (first <= last && !columnHasColour(first)) {
        ++first;
    }
    if (first > last) {
        return std::nullopt;
    }
    // Needs no bounds check, because column `first` holds colour and stops the loop there at the
    // latest.
    while (!columnHasColour(last)) {
        --last;
    }
    int width = last - first + 1;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * original.height() * 4);
    for (int y = 0; y < original.height(); ++y) {
        auto from =
            original.pixels().begin() +
            static_cast<std::ptrdiff_t>((static_cast<size_t>(y) * original.width() + first) * 4);
        std::copy(from, from + width * 4,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 4);
    }
    return engine::Texture2D(width, original.height(), std::move(pixels), original.name());
}

// The box is centred on the origin and callers move it. With an odd width and a whole-numbered
// centre both ends fall on halves, which lets ground platforms abut exactly.
PlatformRandomGenerator::GeneratedPlatform PlatformRandomGenerator::generatedPlatform(
    Vec2 range, engine::Color color) const {
    int width = RandomUtils::getRange(toRange(range));
    int height = RandomUtils::getRange(toRange(heightRange));
    return {boxAt(0, 0, static_cast<float>(makeOdd(width)), static_cast<float>(height)), color, {}};
}

void PlatformRandomGenerator::generateGroundPlatforms() {
    const auto& colours = colorConfig->groundPlatforms;
    for (int i = 0; i < numberOfGroundLevelChanges; ++i) {
        GeneratedPlatform platform =
            generatedPlatform(xDeltaBetweenGroundPlatformsRange, colours[i % colours.size()]);
        if (i > 0) {
            const Bounds& previous = groundPlatforms.back().bounds;
            int previousTop = static_cast<int>(previous.max().y);
            // The minimum of 1 keeps the box height positive when the level descends. From a top
            // of 3 with the default change, the draw is 1 to 6, and makeOdd() turns that into 1,
            // 3, 5 or 7.
            int low = std::max(1, previousTop + static_cast<int>(elevationChangeRange.x));
            int top = makeOdd(
                RandomUtils::getRange(low, previousTop + static_cast<int>(elevationChangeRange.y)));
            float width = platform.bounds.size().x;
            // The sum is already whole for odd widths, so no gap opens: a previous end of 10.5 and
            // a width of 25 give centre 23 and left edge 10.5.
            float centreX = std::ceil(previous.max().x + width / 2);
            platform.bounds =
                boxAt(centreX, static_cast<float>(top) / 2, width, static_cast<float>(top));
        }
        groundPlatforms.push_back(platform);
    }
}

// Up to a rise of 10 the box stands on originTop: from a top of 3, a rise of 4 gives width 11 and
// y from 3 to 11. Beyond that the height stays 20 and the bottom lifts off.
PlatformRandomGenerator::GeneratedPlatform PlatformRandomGenerator::guide(float centreX,
                                                                          float originTop,
                                                                          float rise) const {
    return {boxAt(centreX, originTop + rise, guideWidth(rise), std::min(20.0f, 2 * rise)),
            colorConfig->aiControlGuideColor,
            {}};
}

void PlatformRandomGenerator::addRiseGuides() {
    for (size_t i = 1; i < groundPlatforms.size(); ++i) {
        const Bounds& lower = groundPlatforms[i - 1].bounds;
        const Bounds& higher = groundPlatforms[i].bounds;
        float rise = higher.max().y - lower.max().y;
        if (rise > 0) {
            guides.push_back(guide(higher.min().x - guideWidth(rise) / 2, lower.max().y, rise));
        }
    }
}

// Works from left to right in chains. With `streak` at 0 a candidate goes above the ground near
// `position`; otherwise it goes off the end of the last floating platform, and `position` only
// decides when to start over.
void PlatformRandomGenerator::generateFloatingPlatforms() {
    Bounds all = groundPlatforms.front().bounds;
    for (const GeneratedPlatform& ground : groundPlatforms) {
        all.encapsulate(ground.bounds);
    }
    const float end = all.max().x;
    float position = 0;
    int streak = 0;
    for (int pass = 0; pass < kPasses && floatingPlatforms.size() < kMaxFloating; ++pass) {
        bool pastEnd = position > end - kRestartBeforeEnd;
        // The default limit of 4 allows five platforms in a chain, as the streak must exceed it.
        // Near the end the search returns to x = 0 to try again there.
        if (streak > maxStepStreakCount || pastEnd) {
            streak = 0;
            position = pastEnd ? 0 : position;
        }
        bool placed = false;
        for (int attempt = 0; attempt < kAttempts && !placed; ++attempt) {
            int dx = RandomUtils::getRange(toRange(xDeltaBetweenPlatformsRange));
            int dy = RandomUtils::getRange(toRange(yDeltaBetweenPlatformsRange));
            engine::Log::info(fmt::format("Attempting {}, {}", dx, dy));
            GeneratedPlatform candidate =
                generatedPlatform(widthRange, colorConfig->groundPlatforms[0]);
            Vec3 size = candidate.bounds.size();
            float centreX = 0, centreY = 0;
            if (streak > 0) {
                // The streak is above 0 only after a push, so back() has an element.
                const Bounds& previous = floatingPlatforms.back().bounds;
                centreX = previous.max().x + static_cast<float>(dx) + size.x / 2;
                centreY = std::ceil(previous.max().y) + static_cast<float>(dy);
            } else {
                centreX = position + static_cast<float>(dx);
                Vec2 span{centreX - size.x / 2, centreX + size.x / 2};
                // The leftmost ground platform under the span sets the height; the spacing test
                // below still checks the candidate against its neighbours.
                for (const GeneratedPlatform& ground : groundPlatforms) {
                    Vec2 groundSpan = xInterval(ground.bounds);
                    if (isOneLineIntersectingAnother(span, groundSpan) ||
                        isOneLineInsideOfAnother(span, groundSpan)) {
                        centreY = std::ceil(ground.bounds.max().y) + static_cast<float>(dy);
                        break;
                    }
                }
            }
            candidate.bounds = boxAt(centreX, centreY, size.x, size.y);
            std::vector<GeneratedPlatform> others = allPlatforms();
            // The reachability test fills accessibleFrom when it succeeds, so it must pass before
            // the push. The last condition keeps the platform short of the ground's right end.
            if (!tooCloseToOtherPlatforms(candidate, others) &&
                isAccessibleFromAnyOtherPlatform(candidate, others) &&
                candidate.bounds.max().x < end) {
                floatingPlatforms.push_back(candidate);
                ++streak;
                position = candidate.bounds.max().x;
                placed = true;
            }
        }
        if (!placed) {
            // Repeated failures thus carry `position` to the end, which breaks off a chain that
            // cannot continue.
            position += kSkipWhenStuck;
        }
    }
    for (const GeneratedPlatform& platform : floatingPlatforms) {
        // Has a value here, because only candidates that passed the reachability test were pushed.
        const Bounds& origin = *platform.accessibleFrom;
        float rise = platform.bounds.max().y - origin.max().y;
        if (rise > 0) {
            float width = guideWidth(rise);
            // Takes the further left of two places: ending at the platform, or starting a quarter
            // width before the origin's right edge. For a rise of 4, a platform starting at 20 and
            // an origin ending at 10, that is min(14.5, 12.75) = 12.75.
            float centreX =
                std::min(platform.bounds.min().x - width / 2, origin.max().x + width / 4);
            guides.push_back(guide(centreX, origin.max().y, rise));
        }
    }
}

void PlatformRandomGenerator::addMarkers() {
    auto marker = [&](float x, float y, engine::Color color) {
        markers.push_back({boxAt(x, y, 1, 1), color, {}});
    };
    for (size_t i = 1; i < groundPlatforms.size(); ++i) {
        const Bounds& lower = groundPlatforms[i - 1].bounds;
        if (groundPlatforms[i].bounds.max().y > lower.max().y) {
            // Ground platforms end on halves, so rounding down sets the marker flush against the
            // rise: an end of 10.5 gives a box from 9.5 to 10.5.
            marker(std::floor(lower.max().x), std::floor(lower.max().y) + 1,
                   colorConfig->stairsColor);
        }
    }
    const Bounds& first = groundPlatforms.front().bounds;
    const Bounds& last = groundPlatforms.back().bounds;
    marker(first.min().x + kMarkerInset, first.max().y + 1, colorConfig->carColor);
    marker(last.max().x - kMarkerInset, last.max().y + 1, colorConfig->finishRampColor);
}

void PlatformRandomGenerator::generateCollectibles() {
    std::vector<GeneratedPlatform> platforms = allPlatforms();
    auto nearAnEdge = [&](float x) {
        return std::any_of(platforms.begin(), platforms.end(), [x](const GeneratedPlatform& p) {
            return std::abs(x - p.bounds.min().x) < kCollectibleEdgeClearance ||
                   std::abs(x - p.bounds.max().x) < kCollectibleEdgeClearance;
        });
    };
    for (const GeneratedPlatform& platform : platforms) {
        const Bounds& box = platform.bounds;
        float top = std::floor(box.max().y) + 1;
        // Later steps are at least 1, since a draw of 0 would leave `walked` in place and the loop
        // might not end.
        for (float walked = static_cast<float>(
                 RandomUtils::getRange(toRange(distanceBetweenCollectiblesRange)));
             walked < box.size().x;
             walked += static_cast<float>(
                 std::max(1, RandomUtils::getRange(toRange(distanceBetweenCollectiblesRange))))) {
            float x = box.min().x + walked;
            if (!nearAnEdge(x)) {
                collectibles.push_back({boxAt(x, top, kCollectibleSize, kCollectibleSize),
                                        colorConfig->collectibleStackColor,
                                        {}});
            }
        }
    }
}

std::vector<PlatformRandomGenerator::GeneratedPlatform> PlatformRandomGenerator::allPlatforms()
    const {
    std::vector<GeneratedPlatform> all = groundPlatforms;
    all.insert(all.end(), floatingPlatforms.begin(), floatingPlatforms.end());
    return all;
}

// Checks the inputs before clearing anything, so a call that throws leaves the previous layout in
// place. The steps rely on these checks: they index the ground colours by modulo and read
// groundPlatforms.front().
void PlatformRandomGenerator::generate() {
    if (!colorConfig.get() || colorConfig->groundPlatforms.empty()) {
        throw std::runtime_error(
            fmt::format("'{}' needs a colorConfig with a ground colour", name()));
    }
    if (!cubePrefab.get()) {
        throw std::runtime_error(fmt::format("'{}' has no cubePrefab", name()));
    }
    if (numberOfGroundLevelChanges < 1) {
        throw std::runtime_error(
            fmt::format("'{}' asks for {} ground platforms", name(), numberOfGroundLevelChanges));
    }
    groundPlatforms.clear();
    floatingPlatforms.clear();
    guides.clear();
    markers.clear();
    collectibles.clear();
    generateGroundPlatforms();
    addRiseGuides();
    generateFloatingPlatforms();
    addMarkers();
    generateCollectibles();
    showPreview();
}

void PlatformRandomGenerator::showPreview() {
    auto& assets = world().service<engine::AssetLibrary>();
    for (const auto* list :
         {&groundPlatforms, &floatingPlatforms, &guides, &markers, &collectibles}) {
        for (const GeneratedPlatform& box : *list) {
            engine::SceneObject& cube = assets.instantiate(*cubePrefab, &transform());
            cube.setTag(kPreviewTag);
            // Position and scale are local, so the preview follows the generator's transform. A
            // cube matches its box only if the template measures one unit per side.
            cube.transform().setLocalPosition(box.bounds.center);
            cube.transform().setLocalScale(box.bounds.size());
            for (engine::Renderer* renderer :
                 cube.getComponentsInChildren<engine::Renderer>(true)) {
                renderer->setDescribedColor(box.color);
            }
        }
    }
}

// Relies on the tag showPreview() sets on each cube; the layout vectors keep their contents.
void PlatformRandomGenerator::clearGenerated() {
    destroyChildrenTagged(kPreviewTag);
}

void PlatformRandomGenerator::describe(engine::TypeBuilder<PlatformRandomGenerator>& type) {
    using P = PlatformRandomGenerator;
    type.field("colorConfig", &P::colorConfig)
        .field("cubePrefab", &P::cubePrefab)
        .field("widthRange", &P::widthRange)
        .field("heightRange", &P::heightRange)
        .field("yDeltaBetweenPlatformsRange", &P::yDeltaBetweenPlatformsRange)
        .field("xDeltaBetweenPlatformsRange", &P::xDeltaBetweenPlatformsRange)
        .field("minDeltaBetweenPlatforms", &P::minDeltaBetweenPlatforms)
        .field("xDeltaBetweenGroundPlatformsRange", &P::xDeltaBetweenGroundPlatformsRange)
        .field("elevationChangeRange", &P::elevationChangeRange)
        .field("distanceBetweenCollectiblesRange", &P::distanceBetweenCollectiblesRange)
        .field("accessibleUnitsCount", &P::accessibleUnitsCount)
        .field("maxAccessibleDeltaY", &P::maxAccessibleDeltaY)
        .field("numberOfGroundLevelChanges", &P::numberOfGroundLevelChanges)
        .field("maxStepStreakCount", &P::maxStepStreakCount);
}

}  // namespace posegame
