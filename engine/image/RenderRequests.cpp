/*
 * Draws a camera's view into a FrameBuffer, paints the canvases over it and hands the result out
 * as a texture. renderToImage does so with temporary objects, while RenderRequests checks and
 * queues requests, then works through them in a render phase hook, reusing one rasterizer and one
 * target.
 */
#include "engine/image/RenderRequests.h"

#include "engine/image/CanvasPainter.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

Texture2D renderToImage(World& world, const Camera& camera, int width, int height) {
    FrameBuffer target(width, height);
    Rasterizer rasterizer;
    rasterizer.render(world, camera, target);
    CanvasPainter::paint(world, target);
    return target.toTexture();
}

RenderRequests::RenderRequests(World& world) : world_(world) {
    world.addPhaseHook(FramePhase::Render, [this] { renderPending(); });
}

void RenderRequests::request(RenderRequest request) {
    if (request.width < 1 || request.height < 1 || request.width > Texture2D::kMaxSize ||
        request.height > Texture2D::kMaxSize) {
        throw std::invalid_argument(fmt::format("Picture size {}x{} is outside 1..{}",
                                                request.width, request.height,
                                                Texture2D::kMaxSize));
    }
    // Refused here, so the mistake surfaces at the caller and not later inside the frame.
    if (request.camera == nullptr || !request.onRendered) {
        throw std::invalid_argument("A render request needs a camera and a callback");
    }
    pending_.push_back(std::move(request));
}

void RenderRequests::renderPending() {
    if (pending_.empty()) {
        return;
    }
    // Requests made by the callbacks below wait for the next frame.
    rendering_.swap(pending_);
    // The try sits inside the loop, so a picture or callback that throws is logged and the rest
    // are still taken.
    for (const RenderRequest& request : rendering_) {
        try {
            render(request);
        } catch (const std::exception& error) {
            Log::error(fmt::format("A requested picture failed: {}", error.what()));
        }
    }
    // Must end up empty: the next swap makes this vector the pending queue, and leftovers would be
    // rendered again.
    rendering_.clear();
}

void RenderRequests::render(const RenderRequest& request) {
    // Looked up only now, because the camera may have gone since the request was queued.
    const Camera* camera = request.camera.get();
    if (!camera) {
        Log::warning("A requested picture was not taken: its camera was destroyed");
        return;
    }
    if (target_) {
        target_->resize(request.width, request.height);
    } else {
        target_.emplace(request.width, request.height);
    }
    rasterizer_.render(world_, *camera, *target_);
    CanvasPainter::paint(world_, *target_);
    // Counted before the callback, so the callback sees its own picture included and a throwing
    // one still counts.
    ++renderedCount_;
    request.onRendered(target_->toTexture());
}

}  // namespace engine
