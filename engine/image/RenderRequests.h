#pragma once
// Pictures of a World (a camera's view with the overlay UI on top): renderToImage draws one at
// once; RenderRequests, a WorldService, takes queued ones in FramePhase::Render and does no
// work while none is queued. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// `camera`'s view with the overlay canvases on top, `width` × `height` pixels. Throws
/// std::invalid_argument for a size outside 1..Texture2D::kMaxSize.
Texture2D renderToImage(World& world, const Camera& camera, int width, int height);

/// One picture to take in the render phase; `onRendered` receives it there.
struct RenderRequest {
    Ref<Camera> camera;
    int width = 0;
    int height = 0;
    std::function<void(const Texture2D&)> onRendered;
};

class RenderRequests : public WorldService {
public:
    explicit RenderRequests(World& world);

    /// Queues a picture for the next render phase: this frame's when asked before it, the next
    /// frame's when asked during it. Throws std::invalid_argument for a size outside
    /// 1..Texture2D::kMaxSize, no camera or no callback.
    void request(RenderRequest request);
    int pendingCount() const { return static_cast<int>(pending_.size()); }
    /// Pictures rendered since the World began.
    int renderedCount() const { return renderedCount_; }

private:
    void renderPending();
    void render(const RenderRequest& request);

    World& world_;
    std::vector<RenderRequest> pending_;
    std::vector<RenderRequest> rendering_;
    Rasterizer rasterizer_;
    std::optional<FrameBuffer> target_;
    int renderedCount_ = 0;
};

}  // namespace engine
