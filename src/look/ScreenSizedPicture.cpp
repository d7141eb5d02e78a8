// Decoding and resizing on the main thread: one picture of a few hundred pixels takes milliseconds.
#include "look/ScreenSizedPicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/ImageResampler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
/// No side is made larger than this, whatever the screen.
constexpr int kMaxSide = 2048;
/// Size changes smaller than this (in pixels) keep the picture: no work on every step of a resize.
constexpr int kResizeSlack = 2;
} // namespace

ScreenSizedPicture::ScreenSizedPicture(std::filesystem::path file, std::shared_ptr<Sprite> fallback)
    : file_(std::move(file)), sprite_(std::move(fallback)) {}

void ScreenSizedPicture::OnPicture(std::function<void(const std::shared_ptr<Sprite>&)> show) {
    show_ = std::move(show);
    if (show_ && sprite_ != nullptr) {
        show_(sprite_);
    }
}

void ScreenSizedPicture::LateUpdate() {
    const RectTransform* rect = RectTransform::Of(gameObject());
    if (rect == nullptr) {
        return;
    }
    const Rect onScreen = rect->worldRect();
    const int width = std::clamp(static_cast<int>(std::lround(onScreen.width)), 0, kMaxSide);
    const int height = std::clamp(static_cast<int>(std::lround(onScreen.height)), 0, kMaxSide);
    if (width <= 0 || height <= 0 ||
        (std::abs(width - width_) <= kResizeSlack && std::abs(height - height_) <= kResizeSlack)) {
        return;
    }
    width_ = width;
    height_ = height;
    Decode(width, height);
}

void ScreenSizedPicture::Decode(int width, int height) {
    PixelImage decoded;
    if (const ImageStatus status = ImageCodec::Load(file_, decoded); !status) {
        Log::Warning("Picture " + file_.string() + " could not be decoded: " + status.error);
        return;
    }
    const PixelImage sized = ImageResampler::Resize(decoded, width, height);
    auto texture = Texture::FromTopDownPixels(sized.width, sized.height, sized.pixels);
    if (!texture) {
        return;
    }
    texture->SetName(file_.stem().string());
    sprite_ = Sprite::Create(std::move(texture), 100.0f);
    sprite_->SetName(file_.stem().string());
    if (show_) {
        show_(sprite_);
    }
}
