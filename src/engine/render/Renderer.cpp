// The frame's camera loop, manual camera renders and command lists, shared by every backend.
#include "engine/render/Renderer.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RendererComponent.h"

#include <algorithm>
#include <type_traits>

namespace {
// Turns cameras and command lists into batched draws made through the virtual backend calls. A
// frame runs in two steps: the first collects the draw items of the cameras and the overlay and
// digests them, the second draws what was collected, so the digests can be compared before
// anything is drawn. A manual camera render collects and draws at once. Cameras, overlay and
// command lists all end in the same batching step, which shares scratch buffers and the draw call
// counter, so these paths must not be nested inside one another's batching.
Renderer* g_current = nullptr;
// Half the z span of the pixel projections: overlay and command list meshes are clipped beyond
// 100000 units either side of zero.
constexpr float kOverlayDepthRange = 100000.0f;

/// The part of a copy that lies inside both textures; moves the destination corner with it.
RectInt ClipCopy(const Texture& source, RectInt block, const Texture& destination, int& destX, int& destY) {
    // Works on one axis. The skip is the larger overhang below zero of the two starts, and both
    // move by it so the texels still line up. With start -2, length 10, dest 3, a source of 16 and
    // a destination of 8, skip is 2, giving start 0, dest 5 and length min(8, 16, 3) = 3. Blocks
    // that miss a texture come out with a zero or negative length, which the caller has to test.
    const auto clipAxis = [](int& start, int& length, int& dest, int sourceSize, int destSize) {
        const int skip = std::max({0, -start, -dest});
        start += skip;
        dest += skip;
        length -= skip;
        length = std::min({length, sourceSize - start, destSize - dest});
    };
    clipAxis(block.x, block.width, destX, source.width(), destination.width());
    clipAxis(block.y, block.height, destY, source.height(), destination.height());
    return block;
}
} // namespace

// Until the first frame says otherwise, the framebuffer is the screen's size.
Renderer::Renderer() : framebufferWidth_(Screen::width()), framebufferHeight_(Screen::height()) {}

Renderer::~Renderer() {
    // Another renderer may have become current since, and that one must stay set.
    if (g_current == this) {
        g_current = nullptr;
    }
}

Renderer* Renderer::current() {
    return g_current;
}
// Only the pointer is kept; ownership stays with the caller, and null is allowed.
void Renderer::SetCurrent(Renderer* renderer) {
    g_current = renderer;
}

void Renderer::ExecuteCommandBuffer(const CommandBuffer& commands) {
    if (g_current == nullptr) {
        Log::Warning("Command list " + commands.name() + " skipped: no renderer");
        return;
    }
    g_current->Execute(commands);
    FrameScheduler::RequestRedraw(); // the commands drew outside the frame: what they drew into changed
}

// The result always starts at the origin. For the screen it uses the size given to the latest
// frame, so manual renders between frames follow that size too.
RectInt Renderer::TargetSize(const RenderTexture* target) const {
    if (target != nullptr) {
        return {0, 0, target->width(), target->height()};
    }
    return {0, 0, framebufferWidth_, framebufferHeight_};
}

void Renderer::RenderFrame(int framebufferWidth, int framebufferHeight) {
    lastDrawnSignature_ = PrepareFrame(framebufferWidth, framebufferHeight);
    DrawPreparedFrame();
}

// The return value tells whether the digest differed, not whether anything was drawn: a forced
// redraw of an identical frame returns false. Before the first drawn frame the stored digest is
// empty, which compares unequal to any value, so that frame is drawn.
bool Renderer::RenderFrameIfChanged(int framebufferWidth, int framebufferHeight, bool force) {
    const std::uint64_t signature = PrepareFrame(framebufferWidth, framebufferHeight);
    const bool changed = lastDrawnSignature_ != signature;
    if (changed || force) {
        lastDrawnSignature_ = signature;
        DrawPreparedFrame();
    }
    return changed;
}

std::uint64_t Renderer::PrepareFrame(int framebufferWidth, int framebufferHeight) {
    // A zero or negative size becomes 1, which keeps the overlay's orthographic projection from
    // dividing by a zero width or height.
    framebufferWidth_ = framebufferWidth > 0 ? framebufferWidth : 1;
    framebufferHeight_ = framebufferHeight > 0 ? framebufferHeight : 1;
    FrameSignature signature;
    signature.AddFramebuffer(framebufferWidth_, framebufferHeight_);
    preparedCount_ = 0;
    for (const Camera* camera : Camera::allCameras()) {
        const RectInt size = TargetSize(camera->targetTexture().get());
        const RectInt viewport = camera->PixelRectIn(size.width, size.height);
        // A camera without visible pixels is left out of both the drawing and the digest, so
        // changes to what it sees cause no redraw.
        if (viewport.width <= 0 || viewport.height <= 0) {
            continue;
        }
        // Entries past the count are leftovers of frames with more cameras. They are reused rather
        // than erased, so loops must stop at preparedCount_ and not at the vector's size.
        if (preparedCount_ == prepared_.size()) {
            prepared_.emplace_back();
        }
        PreparedCamera& entry = prepared_[preparedCount_++];
        drawList_.Collect(*camera);
        entry.camera = camera;
        entry.viewport = viewport;
        entry.items.swap(drawList_.items()); // both keep their storage from frame to frame
        signature.AddCamera(*camera, viewport);
        signature.AddItems(entry.items);
    }
    drawList_.CollectOverlay();
    preparedOverlay_.swap(drawList_.items());
    signature.AddItems(preparedOverlay_);
    return signature.value();
}

// Relies on PrepareFrame having just run: the entries hold plain camera pointers, and draw items
// hold plain pointers too, so nothing may destroy those objects in between.
void Renderer::DrawPreparedFrame() {
    BeginFrame();
    // Parts of the screen no camera covers (letterbox bars) are black rather than left over.
    BindTarget(nullptr, TargetSize(nullptr));
    ClearTarget(true, true, Color::black());
    for (std::size_t i = 0; i < preparedCount_; ++i) {
        RenderPreparedCamera(*prepared_[i].camera, prepared_[i].viewport, prepared_[i].items);
    }
    if (!preparedOverlay_.empty()) {
        // The last camera may have left a texture or a partial viewport bound, so the whole screen
        // is bound again. The projection then maps one unit to one pixel, with the origin at the
        // lower left.
        BindTarget(nullptr, TargetSize(nullptr));
        const Matrix4x4 pixels =
            Matrix4x4::Ortho(0.0f, static_cast<float>(framebufferWidth_), 0.0f,
                             static_cast<float>(framebufferHeight_), -kOverlayDepthRange, kOverlayDepthRange);
        DrawItems(preparedOverlay_, pixels, nullptr);
    }
    EndFrame();
    // The counter is zeroed here and not at the frame's start, which is how manual renders made
    // between two frames get counted in the later one.
    lastFrameDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
}

void Renderer::RenderCamera(const Camera& camera) {
    const RectInt size = TargetSize(camera.targetTexture().get());
    const RectInt viewport = camera.PixelRectIn(size.width, size.height);
    if (viewport.width <= 0 || viewport.height <= 0) {
        return;
    }
    drawList_.Collect(camera);
    RenderPreparedCamera(camera, viewport, drawList_.items());
}

// Collects exactly as a manual render would but draws nothing, and leaves the digest of the last
// drawn frame alone. It overwrites the shared draw list.
std::uint64_t Renderer::ViewSignature(const Camera& camera) {
    const RectInt size = TargetSize(camera.targetTexture().get());
    const RectInt viewport = camera.PixelRectIn(size.width, size.height);
    FrameSignature signature;
    signature.AddCamera(camera, viewport);
    drawList_.Collect(camera);
    signature.AddItems(drawList_.items());
    return signature.value();
}

// Without a hook the camera draws straight into its target. With one it draws into a borrowed
// texture, and the hook records commands that carry the picture on to the target.
void Renderer::RenderPreparedCamera(const Camera& camera, RectInt viewport,
                                    const std::vector<DrawItem>& items) {
    const RenderTexture* target = camera.targetTexture().get();
    if (!camera.renderImageHook()) {
        RenderCameraInto(camera, target, viewport, items);
        return;
    }
    auto picture = RenderTexture::GetTemporary(viewport.width, viewport.height);
    // The picture is only as large as the viewport, so a camera at {100, 0, 800, 600} draws here
    // at {0, 0, 800, 600}.
    RenderCameraInto(camera, picture.get(), {0, 0, viewport.width, viewport.height}, items);
    CommandBuffer post("Post " + camera.gameObject().name());
    camera.renderImageHook()(picture, camera.targetTexture(), post);
    // Set only while the hook's commands run, so that their screen output lands in this camera's
    // rectangle. Left set, it would confine later command lists as well.
    screenBlitViewport_ = viewport;
    Execute(post);
    screenBlitViewport_.reset();
    // Must follow Execute: once back in the pool, the texture can be handed to the next borrower
    // and drawn over.
    RenderTexture::ReleaseTemporary(picture);
}

void Renderer::RenderCameraInto(const Camera& camera, const RenderTexture* target, RectInt viewport,
                                const std::vector<DrawItem>& items) {
    BindTarget(target, viewport);
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        ClearTarget(true, true, camera.backgroundColor());
    } else if (camera.clearFlags() == CameraClearFlags::Depth) {
        ClearTarget(false, true, camera.backgroundColor());
    }
    DrawItems(items, camera.viewProjection(), &camera);
}

void Renderer::DrawItems(const std::vector<DrawItem>& items, const Matrix4x4& viewProjection,
                         const Camera* camera) {
    // Geometry and batches are members so their storage can be reused; both must be emptied first
    // or the previous call's batches would be drawn again.
    geometry_.Clear();
    batches_.clear();
    Batcher::Build(items, geometry_, batches_);
    if (batches_.empty()) {
        return;
    }
    DrawBatches(geometry_, batches_, viewProjection, camera);
    drawCalls_ += static_cast<int>(batches_.size());
}

void Renderer::Execute(const CommandBuffer& commands) {
    const RenderTexture* target = nullptr;
    RectInt viewport = screenBlitViewport_.value_or(TargetSize(nullptr));
    Rect view{0.0f, 0.0f, static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
    bool bound = false;
    // Consecutive mesh draws gather here so the batcher can merge them. The items point into the
    // command list, which must stay alive and unchanged until they are flushed.
    std::vector<DrawItem> pending;
    // Binding is put off until something needs it, and `bound` records whether the backend still
    // has this list's target bound.
    const auto bind = [&] {
        if (!bound) {
            BindTarget(target, viewport);
            bound = true;
        }
    };
    const auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        bind();
        DrawItems(pending,
                  Matrix4x4::Ortho(view.xMin(), view.xMax(), view.yMin(), view.yMax(), -kOverlayDepthRange,
                                   kOverlayDepthRange),
                  nullptr);
        pending.clear();
    };
    for (const CommandBuffer::Command& command : commands.commands()) {
        // Anything but a mesh draw may change or read the target, so the meshes recorded before it
        // have to be drawn first.
        if (!std::holds_alternative<CommandBuffer::DrawMesh>(command)) {
            flush();
        }
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, CommandBuffer::SetTarget>) {
                    target = c.target.get();
                    viewport = target != nullptr ? TargetSize(target)
                                                 : screenBlitViewport_.value_or(TargetSize(nullptr));
                    // Without a view, one unit is one pixel counted from the viewport's corner. A
                    // view lasts until the next target change.
                    view = c.hasView ? c.view
                                     : Rect{0.0f, 0.0f, static_cast<float>(viewport.width),
                                            static_cast<float>(viewport.height)};
                    bound = false;
                    bind();
                } else if constexpr (std::is_same_v<T, CommandBuffer::ClearTarget>) {
                    bind();
                    if (c.color || c.depth) {
                        ClearTarget(c.color, c.depth, c.value);
                    }
                } else if constexpr (std::is_same_v<T, CommandBuffer::DrawMesh>) {
                    if (c.mesh == nullptr) {
                        // Leaves only the visitor, so the list goes on with its next command.
                        return;
                    }
                    const Material* material =
                        c.material != nullptr ? c.material.get() : RendererComponent::defaultMaterial().get();
                    DrawItem& item = pending.emplace_back();
                    item.mesh = c.mesh.get();
                    item.material = material;
                    item.block = c.block.isEmpty() ? nullptr : &c.block;
                    const auto blockTexture = c.block.GetTexture("_MainTex");
                    const auto materialTexture = material->GetTexture("_MainTex");
                    // The block's texture wins over the material's, and plain white stands in when
                    // neither has one, leaving just the colour.
                    item.texture = blockTexture != nullptr      ? blockTexture.get()
                                   : materialTexture != nullptr ? materialTexture.get()
                                                                : Texture::white().get();
                    item.color =
                        c.block.HasProperty("_Color") ? c.block.GetColor("_Color") : material->color();
                    item.world = c.matrix;
                } else if constexpr (std::is_same_v<T, CommandBuffer::Blit>) {
                    if (c.source == nullptr) {
                        return;
                    }
                    BlitTexture(*c.source, c.destination.get(), c.material.get());
                    bound = false; // a blit binds its own destination
                } else if constexpr (std::is_same_v<T, CommandBuffer::CopyRegion>) {
                    if (c.source == nullptr || c.destination == nullptr) {
                        return;
                    }
                    int destX = c.destX;
                    int destY = c.destY;
                    const RectInt block = ClipCopy(*c.source, c.sourceRect, *c.destination, destX, destY);
                    if (block.width > 0 && block.height > 0) {
                        CopyTextureRegion(*c.source, block, *c.destination, destX, destY);
                        // The copy may have changed the backend's binding, so the next draw or
                        // clear binds the target again.
                        bound = false;
                    }
                }
            },
            command);
    }
    // Draws the meshes that end the list, since no later command does it for them.
    flush();
}
