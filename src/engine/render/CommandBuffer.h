// A recorded list of drawing commands (targets, clears, meshes, copies) run later by the renderer.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RectInt.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

class Material;
class Mesh;
class RenderTexture;
class Texture;

class CommandBuffer {
public:
    /// Null target = the screen. The view maps world rect to the whole target; when not given it
    /// is the target's pixel rectangle (0, 0, width, height).
    struct SetTarget {
        std::shared_ptr<RenderTexture> target;
        bool hasView = false;
        Rect view;
    };
    struct ClearTarget {
        bool color = true;
        bool depth = true;
        Color value;
    };
    struct DrawMesh {
        std::shared_ptr<const Mesh> mesh;
        Affine2D matrix;
        std::shared_ptr<const Material> material;
        MaterialPropertyBlock block;
    };
    /// Draws source over the whole destination (null = screen) through material (null = plain copy).
    struct Blit {
        std::shared_ptr<const Texture> source;
        std::shared_ptr<RenderTexture> destination;
        std::shared_ptr<const Material> material;
    };
    /// Copies a block of pixels without filtering or blending.
    struct CopyRegion {
        std::shared_ptr<const Texture> source;
        RectInt sourceRect;
        std::shared_ptr<RenderTexture> destination;
        int destX = 0;
        int destY = 0;
    };
    using Command = std::variant<SetTarget, ClearTarget, DrawMesh, Blit, CopyRegion>;

    explicit CommandBuffer(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void SetRenderTarget(std::shared_ptr<RenderTexture> target);
    void SetRenderTarget(std::shared_ptr<RenderTexture> target, Rect view);
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color color);
    void DrawMeshCommand(std::shared_ptr<const Mesh> mesh, const Affine2D& matrix,
                         std::shared_ptr<const Material> material,
                         const MaterialPropertyBlock* block = nullptr);
    void BlitCommand(std::shared_ptr<const Texture> source, std::shared_ptr<RenderTexture> destination,
                     std::shared_ptr<const Material> material = nullptr);
    void CopyTexture(std::shared_ptr<const Texture> source, RectInt sourceRect,
                     std::shared_ptr<RenderTexture> destination, int destX, int destY);
    void Clear() { commands_.clear(); }

    const std::vector<Command>& commands() const { return commands_; }

private:
    std::string name_;
    std::vector<Command> commands_;
};
