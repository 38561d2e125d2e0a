/*
 * Draws one picture in stages that must keep their order: lights are gathered first because mesh
 * vertices are lit while the draw items are being collected, then the items are sorted and drawn,
 * and a blur may rework the finished target. Each vertex's clip position, world position and light
 * sit at the same index in three parallel arrays, and a prepared mesh remembers where its run
 * begins. Draw items hold plain pointers to renderers and materials, so the scene must not change
 * until the picture is done. The arrays are emptied for each picture, not freed, so their memory
 * is reused.
 */
#include "engine/render/Rasterizer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/BendDeformer.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

// What a renderer without a material draws with.
const Material& defaultMaterial() {
    // Built on first use and kept until the program ends, so draw items can hold its address.
    static const Material material;
    return material;
}

// Submesh i draws with material i; submeshes past the last material reuse the last one.
const Material* materialFor(const Renderer& renderer, int subMesh) {
    // Null comes back both for an empty list and for an empty slot; addMeshItems then falls back
    // to the default material.
    const auto& materials = renderer.sharedMaterials();
    if (materials.empty()) {
        return nullptr;
    }
    // The index is clamped to the last slot: with 2 materials, submesh 3 takes min(3, 1) = 1. The
    // empty list has to be ruled out first, as size() - 1 would wrap round to a huge number.
    const auto& chosen = materials[std::min<size_t>(subMesh, materials.size() - 1)];
    return chosen.get();
}

// Either condition is enough. A material with alpha 0.5 left in an opaque queue is still blended,
// but keeps its own queue number when sorted among the transparent items.
bool isTransparent(const Material& material) {
    return material.renderQueue() >= Material::kTransparentQueue || material.color().a < 1;
}

Vec4 toVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// A colour in 0..1 channels as raster channels 0..255.
Vec4 toRaster(Vec4 color) {
    return color * 255.0f;
}

// White leaves the colours of lines, trails and particles unchanged when they have no material.
Vec4 tintOf(const Material* material) {
    return material ? toVec4(material->color()) : Vec4(1);
}

}  // namespace

void Rasterizer::render(const World& world, const Camera& camera, FrameBuffer& target) {
    target.clear(camera.backgroundColor());
    Mat4 projection = camera.projectionMatrix();
    viewProjection_ = projection * camera.worldToCameraMatrix();
    cameraPosition_ = camera.transform().position();
    // The projection's y scale turns one unit of height into clip units, and half of it gives the
    // reach to either side of a centre. With a y scale of 2 this is 1, so a width of 0.5 reaches
    // 0.5 clip units each way before the division by w.
    widthScale_ = 0.5f * projection[1][1];
    // Clip x and y both span the whole target, so equal clip offsets would look stretched on a
    // wide one. At 1920 × 1080 x offsets are multiplied by 0.5625 to cover as many pixels as y
    // offsets.
    aspectFix_ = static_cast<float>(target.height()) / static_cast<float>(target.width());
    strokes_.setView(viewProjection_, widthScale_, aspectFix_);

    // Must come before collectItems: prepareMesh reads the lights, and whether there are any, as
    // it works out each vertex.
    collectLights(world);
    collectItems(world, camera);
    sortItems();
    TriangleRasterizer triangles(target);
    for (const DrawItem& item : items_) {
        draw(item, triangles);
    }
    const auto* blur = camera.sceneObject().getComponent<BlurEffect>();
    if (blur && blur->isActiveAndEnabled()) {
        blur->apply(target);
    }
}

void Rasterizer::collectLights(const World& world) {
    lights_.clear();
    for (const Light* light : world.findObjectsOfType<Light>()) {
        if (!light->enabled()) {
            continue;
        }
        const Transform& t = light->transform();
        Color c = light->color();
        // The direction is the light's forward axis negated, so that it points from a surface back
        // to the light and its dot product with a normal is positive on lit sides.
        lights_.push_back({light->type() == LightType::Directional, -t.forward(), t.position(),
                           Vec3(c.r, c.g, c.b) * light->intensity(), light->range()});
    }
}

void Rasterizer::collectItems(const World& world, const Camera& camera) {
    items_.clear();
    prepared_.clear();
    clip_.clear();
    world_.clear();
    light_.clear();
    uint32_t mask = camera.cullingMask();
    for (const Renderer* renderer : world.findObjectsOfType<Renderer>()) {
        int layer = renderer->layer();
        // The range is tested before the shift because shifting a 32-bit value by a negative
        // amount or by 32 and more is undefined. A mask of 5 (binary 101) shows layers 0 and 2.
        bool shown = layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
        if (!renderer->enabled() || !shown) {
            continue;
        }
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
            const Mesh* mesh = meshRenderer->mesh();
            const auto* bend = renderer->getComponent<BendDeformer>();
            if (mesh && bend && bend->enabled()) {
                // The deformed arrays are scratch space that the next deformed renderer
                // overwrites. That works because addMeshItems transforms the vertices at once and
                // keeps no pointer to them.
                bend->deform(*mesh, deformed_, deformedNormals_);
                addMeshItems(*renderer, *mesh, deformed_.data(), deformedNormals_.data());
            } else if (mesh) {
                addMeshItems(*renderer, *mesh, mesh->vertices().data());
            }
        } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            if (const Mesh* mesh = skinned->sharedMesh().get()) {
                deformed_ = skinned->deformedVertices();
                // No normals are passed, so the deformed shape is lit with the mesh's own.
                addMeshItems(*renderer, *mesh, deformed_.data());
            }
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
            addShapeItem(ItemKind::Line, *renderer, line->hasTranslucentColor());
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            addShapeItem(ItemKind::Trail, *renderer,
                         trail->startColor().a < 1 || trail->endColor().a < 1);
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(renderer)) {
            const auto& living = particles->particles();
            // One translucent particle moves the whole system into the blended pass, since
            // blending is chosen per draw item.
            bool translucent = std::any_of(living.begin(), living.end(),
                                           [](const auto& p) { return p.color.a < 1; });
            addShapeItem(ItemKind::Particles, *renderer, translucent);
        }
    }
}

void Rasterizer::addMeshItems(const Renderer& renderer, const Mesh& mesh, const Vec3* localVertices,
                              const Vec3* localNormals) {
    // The box below starts from the mesh's first vertex, which must therefore exist.
    if (mesh.vertexCount() == 0) {
        return;
    }
    // The vertices have just been appended at the end of the arrays, so everything from p.first
    // onwards belongs to this mesh. The reference p stays valid because prepared_ doesn't grow
    // again in this method.
    int prepared = prepareMesh(renderer, mesh, localVertices, localNormals);
    // The middle of the world-space box around the vertices, for back-to-front sorting.
    const PreparedMesh& p = prepared_[prepared];
    Vec3 low = world_[p.first], high = world_[p.first];
    for (size_t i = p.first; i < world_.size(); ++i) {
        low = glm::min(low, world_[i]);
        high = glm::max(high, world_[i]);
    }
    // All submeshes share this one distance, so where their queues and transparency are equal too,
    // the stable sort leaves them in submesh order.
    float distance = distanceTo((low + high) * 0.5f);
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const Material* material = materialFor(renderer, subMesh);
        const Material& used = material ? *material : defaultMaterial();
        items_.push_back({ItemKind::Mesh, &renderer, &used, subMesh, prepared, used.renderQueue(),
                          isTransparent(used), distance});
    }
}

int Rasterizer::prepareMesh(const Renderer& renderer, const Mesh& mesh, const Vec3* localVertices,
                            const Vec3* localNormals) {
    const Mat4& model = renderer.transform().localToWorldMatrix();
    glm::mat3 linear(model);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    // Stretching x by 2 turns the normal (1, 1, 0) into (0.5, 1, 0), still perpendicular to the
    // surface direction (1, -1, 0), which has become (2, -1, 0).
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const Vec3* normals = localNormals ? localNormals : mesh.normals().data();
    // The mesh's own normals decide this, even when deformed ones are passed in. Without them
    // drawMesh works out one normal per triangle, and without lights no normals are needed.
    bool smooth = !mesh.normals().empty() && !lights_.empty();
    size_t first = clip_.size();
    int count = mesh.vertexCount();
    for (int i = 0; i < count; ++i) {
        Vec3 position = Vec3(model * Vec4(localVertices[i], 1));
        world_.push_back(position);
        clip_.push_back(viewProjection_ * Vec4(position, 1));
        if (smooth) {
            Vec3 normal = math::normalizedOrZero(normalMatrix * normals[i]);
            light_.push_back(lightAt(position, normal));
        }
    }
    if (!smooth) {
        // White is also the light that drawMesh applies when the scene has no lights, showing the
        // colours as they are. For a mesh lit per face these entries are only padding.
        light_.resize(clip_.size(), Vec3(1));  // keeps the arrays parallel
    }
    // A negative determinant means an odd number of flipped axes: a scale of (-1, 1, 1) mirrors,
    // while (-1, -1, 1) is merely a half turn.
    prepared_.push_back({&mesh, first, glm::determinant(linear) < 0, smooth});
    return static_cast<int>(prepared_.size()) - 1;
}

void Rasterizer::addShapeItem(ItemKind kind, const Renderer& renderer, bool colorsTranslucent) {
    // The plain pointer outlives this temporary shared one because the renderer's list still holds
    // the material. It may stay null, which the drawing methods treat as a white tint.
    const Material* material = renderer.sharedMaterial().get();
    bool transparent = colorsTranslucent || (material && isTransparent(*material));
    // A material's queue wins even when the colours are translucent; only without one does the
    // queue follow the transparency.
    int queue = material ? material->renderQueue()
                         : (transparent ? Material::kTransparentQueue : Material::kGeometryQueue);
    float distance = distanceTo(renderer.bounds().center);
    items_.push_back({kind, &renderer, material, 0, -1, queue, transparent, distance});
}

void Rasterizer::sortItems() {
    // Opaque first by queue and sorting order (the depth test does the rest), then transparent
    // surfaces by queue and sorting order, farthest first. Ties keep the hierarchy's order.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.transparent != b.transparent) {
            return b.transparent;
        }
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        int orderA = a.renderer->sortingOrder(), orderB = b.renderer->sortingOrder();
        if (orderA != orderB) {
            return orderA < orderB;
        }
        return a.transparent && a.distance > b.distance;
    });
}

// The static casts rely on collectItems having set the kind after a successful dynamic_cast to the
// same type.
void Rasterizer::draw(const DrawItem& item, TriangleRasterizer& triangles) {
    triangles.setBlendMode(item.transparent ? BlendMode::Alpha : BlendMode::Opaque);
    switch (item.kind) {
        case ItemKind::Mesh:
            drawMesh(item, triangles);
            break;
        case ItemKind::Line:
            drawLine(static_cast<const LineRenderer&>(*item.renderer), item.material, triangles);
            break;
        case ItemKind::Trail:
            drawTrail(static_cast<const TrailRenderer&>(*item.renderer), item.material, triangles);
            break;
        case ItemKind::Particles:
            drawParticles(static_cast<const ParticleSystem&>(*item.renderer), item.material,
                          item.transparent, triangles);
            break;
    }
}

void Rasterizer::drawMesh(const DrawItem& item, TriangleRasterizer& triangles) {
    const PreparedMesh& p = prepared_[item.prepared];
    const Mesh& mesh = *p.mesh;
    const auto& colors = mesh.colors();
    Vec4 tint = toVec4(item.material->color());
    // The surface colour at vertex i, lit by `light`; opaque surfaces are wholly opaque.
    auto colorAt = [&](int i, Vec3 light) {
        Vec4 color = colors.empty() ? tint : toVec4(colors[i]) * tint;
        return toRaster(Vec4(Vec3(color) * light, item.transparent ? color.a : 1.0f));
    };
    bool faceLit = !p.smooth && !lights_.empty();
    if (!faceLit) {  // every corner of a vertex looks the same: work each vertex out once
        corners_.resize(mesh.vertexCount());
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            corners_[i] = {clip_[p.first + i], colorAt(i, light_[p.first + i])};
        }
    }
    const auto& indices = mesh.triangles(item.subMesh);
    triangles.setCulling(FaceCulling::Back);
    // Written as t + 2 < size so that leftover indices are ignored and a short list can't
    // underflow: with 7 indices t takes 0 and 3, then stops at 6.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int corner[3] = {indices[t], indices[t + 1], indices[t + 2]};
        if (p.mirrored) {
            // Done before the face normal is computed, so that both the culling and the cross
            // product see the corrected order.
            std::swap(corner[1], corner[2]);  // a mirroring transform turns the winding round
        }
        if (!faceLit) {
            triangles.drawTriangle(corners_[corner[0]], corners_[corner[1]], corners_[corner[2]]);
            continue;
        }
        const Vec3& w0 = world_[p.first + corner[0]];
        Vec3 normal = math::normalizedOrZero(
            glm::cross(world_[p.first + corner[1]] - w0, world_[p.first + corner[2]] - w0));
        // The whole face takes the light at its first corner, giving a flat look. A triangle
        // without area has a zero normal and so gets the ambient light alone.
        Vec3 faceLight = lightAt(w0, normal);
        RasterVertex v[3];
        for (int k = 0; k < 3; ++k) {
            v[k] = {clip_[p.first + corner[k]], colorAt(corner[k], faceLight)};
        }
        triangles.drawTriangle(v[0], v[1], v[2]);
    }
}

// A NaN compares false with everything, so it would seem tied with both 5 and 9 although those two
// differ, and std::stable_sort requires consistent ties.
float Rasterizer::distanceTo(Vec3 point) const {
    float distance = glm::distance(point, cameraPosition_);
    return std::isfinite(distance) ? distance : 0.0f;  // keeps the sort's order strict
}

// Adds up ambient and diffuse light without an upper limit, so several lights can push a channel
// past 1. Surfaces turned away from a light get nothing from it, not a negative share.
Vec3 Rasterizer::lightAt(Vec3 position, Vec3 normal) const {
    Vec3 sum(kAmbient);
    for (const LightSource& light : lights_) {
        if (light.directional) {
            sum += light.color * std::max(0.0f, glm::dot(normal, light.direction));
            continue;
        }
        Vec3 toLight = light.position - position;
        float distance = glm::length(toLight);
        // Beyond the range the falloff would turn negative, and at distance zero the division
        // below would fail.
        if (distance >= light.range || distance <= 0) {
            continue;
        }
        // Fades linearly to zero at the range. A white light of intensity 1 and range 10, 4 units
        // away, leaves 0.6; with a dot product of 0.5 it adds 0.3 to the ambient 0.25, making
        // 0.55.
        float falloff = 1 - distance / light.range;
        sum += light.color * (falloff * std::max(0.0f, glm::dot(normal, toLight / distance)));
    }
    return sum;
}

void Rasterizer::drawLine(const LineRenderer& line, const Material* material,
                          TriangleRasterizer& triangles) {
    Vec4 tint = tintOf(material);
    points_ = line.worldPositions();
    StrokeStyle style{line.startWidth(), line.endWidth(), toVec4(line.startColor()) * tint,
                      toVec4(line.endColor()) * tint};
    if (!line.colorGradient().keys().empty()) {
        // With gradient keys present the plain tint replaces the start colour, so the line's own
        // start colour doesn't colour the gradient.
        style.startColor = tint;
        style.gradient = &line.colorGradient();
    }
    strokes_.draw(points_, line.loop(), style, triangles);
}

void Rasterizer::drawTrail(const TrailRenderer& trail, const Material* material,
                           TriangleRasterizer& triangles) {
    // The start values belong to the newest point, at the object; the end ones to the tail.
    Vec4 tint = tintOf(material);
    // Copied back to front, so the newest point comes first and meets the start width and colour.
    points_.assign(trail.positions().rbegin(), trail.positions().rend());
    strokes_.draw(points_, false,
                  {trail.startWidth(), trail.endWidth(), toVec4(trail.startColor()) * tint,
                   toVec4(trail.endColor()) * tint},
                  triangles);
}

void Rasterizer::drawParticles(const ParticleSystem& system, const Material* material,
                               bool transparent, TriangleRasterizer& triangles) {
    const auto& particles = system.particles();
    centres_.clear();
    for (const auto& particle : particles) {
        centres_.push_back(viewProjection_ * Vec4(particle.position, 1));
    }
    order_.resize(particles.size());
    // Indices are sorted in place of the particles, which are read-only here, and the same index
    // finds the clip-space centre.
    std::iota(order_.begin(), order_.end(), 0u);
    if (transparent) {  // farthest first
        std::stable_sort(order_.begin(), order_.end(),
                         [&](uint32_t a, uint32_t b) { return centres_[a].w > centres_[b].w; });
    }
    Vec4 tint = tintOf(material);
    triangles.setCulling(FaceCulling::None);
    for (uint32_t index : order_) {
        const Vec4 centre = centres_[index];
        // Judged by the centre alone: such a particle is dropped whole.
        if (centre.z < 0) {
            continue;
        }
        const auto& particle = particles[index];
        float half = particle.size * widthScale_;
        // Offsets are added in clip space and leave z and w alone, so the quad faces the camera at
        // a single depth and the division by w shrinks it with distance. With half = 0.5 and an
        // aspect factor of 0.5, the corners lie 0.25 across and 0.5 up from the centre.
        Vec4 dx(half * aspectFix_, 0, 0, 0), dy(0, half, 0, 0);
        Color c = particle.color;
        Vec4 color = toRaster(Vec4(c.r, c.g, c.b, transparent ? c.a : 1.0f) * tint);
        if (!transparent) {
            // The multiplication by the tint touched alpha as well, so an opaque particle gets
            // exactly full alpha again.
            color.a = 255;
        }
        RasterVertex a{centre - dx - dy, color}, b{centre - dx + dy, color};
        RasterVertex d{centre + dx + dy, color}, e{centre + dx - dy, color};
        // The two triangles share the diagonal from a to d, which closes the square.
        triangles.drawTriangle(a, b, d);
        triangles.drawTriangle(a, d, e);
    }
}

}  // namespace engine
