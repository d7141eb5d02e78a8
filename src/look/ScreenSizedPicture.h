// A picture decoded from its file at the pixel size its rectangle has on screen, so it is drawn one
// texel to a pixel and stays crisp on every screen. Nothing is decoded until the rectangle is first
// shown; it is decoded again when its size on screen changes (a resized window).
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <functional>
#include <memory>

class ScreenSizedPicture : public Component {
public:
    /// fallback is shown until the file is decoded, and stays when it cannot be.
    ScreenSizedPicture(std::filesystem::path file, std::shared_ptr<Sprite> fallback);

    /// Called with each new picture (the fallback first): the graphics that show it take it here.
    void OnPicture(std::function<void(const std::shared_ptr<Sprite>&)> show);
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }

protected:
    void LateUpdate() override;

private:
    void Decode(int width, int height);

    std::filesystem::path file_;
    std::shared_ptr<Sprite> sprite_;
    std::function<void(const std::shared_ptr<Sprite>&)> show_;
    int width_ = 0;
    int height_ = 0;
};
