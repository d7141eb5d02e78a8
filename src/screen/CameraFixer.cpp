// Viewport rules for 16:9, wide and tall screens, and the layout helpers built on the screen's aspect.
#include "screen/CameraFixer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace {
bool HasScreen() {
    return Screen::width() > 0 && Screen::height() > 0;
}

/// Height of the 16:9 band as a share of the screen height (16 x width counted in whole pixels).
float SixteenByNineShare() {
    return static_cast<float>(16 * Screen::width()) / 9.0f / static_cast<float>(Screen::height());
}
} // namespace

float CameraFixer::ScreenAspect() {
    if (!HasScreen()) {
        return kReferenceAspect; // no window yet: lay out as made
    }
    return static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
}

bool CameraFixer::IsSixteenByNine() {
    return std::fabs(ScreenAspect() - kReferenceAspect) < kAspectTolerance;
}
bool CameraFixer::IsTall() {
    return ScreenAspect() > kReferenceAspect && !IsSixteenByNine();
}
bool CameraFixer::IsWide() {
    return ScreenAspect() < kReferenceAspect && !IsSixteenByNine();
}

void CameraFixer::Start() {
    Recalculate(0.0f);
}

void CameraFixer::Prepare() {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    transformsToScaleOnWideOrigScale.clear();
    _camera = gameObject().GetComponent<Camera>();
    if (_camera == nullptr) {
        Log::Error("CameraFixer on " + gameObject().name() + " has no camera.");
    } else {
        origCamRect = _camera->rect();
    }
    if (IsSixteenByNine()) {
        return;
    }
    if (IsWide() && canvasScaler != nullptr) {
        canvasScaler->SetMatchWidthOrHeight(1.0f);
        const float widen = kReferenceAspect / ScreenAspect();
        for (Transform* t : transformsToScale) {
            Vector3 scale = t->localScale();
            scale.x *= widen;
            t->SetLocalScale(scale);
        }
    } else if (IsTall()) {
        for (const Transform* t : transformsToScaleOnWide) {
            transformsToScaleOnWideOrigScale.push_back(t->localScale());
        }
    }
}

void CameraFixer::Recalculate(float heightDiff) {
    // A camera that receives height from a partner is fitted by that partner: recalculating it alone
    // would take the handed-over height back and leave a band of the screen uncovered.
    if (heightDiff == 0.0f && takesHeightFrom_ != nullptr && takesHeightFrom_->giveExtraHeightTo == this &&
        IsTall()) {
        takesHeightFrom_->Recalculate(0.0f);
        return;
    }
    Apply(heightDiff);
}

void CameraFixer::OnDestroy() {
    if (giveExtraHeightTo != nullptr && giveExtraHeightTo->takesHeightFrom_ == this) {
        giveExtraHeightTo->takesHeightFrom_ = nullptr;
    }
    if (takesHeightFrom_ != nullptr && takesHeightFrom_->giveExtraHeightTo == this) {
        takesHeightFrom_->giveExtraHeightTo = nullptr;
    }
}

void CameraFixer::Apply(float heightDiff) {
    Prepare();
    if (_camera == nullptr || !HasScreen()) {
        return;
    }
    const Rect o = origCamRect;
    const float p = pixelsPaddingAtBottom / static_cast<float>(Screen::height());
    const float shortenBy = isHeightAffectedPaddingAtBottom ? p : 0.0f;
    if (!IsTall()) {
        _camera->SetRect({o.x, o.y + p, o.width, o.height - shortenBy});
        return;
    }
    float shrink = kReferenceAspect / ScreenAspect();
    if (giveExtraHeightTo != nullptr) {
        // Keep a 16:9-shaped share of the screen and hand the rest of the height to the partner.
        const float d = SixteenByNineShare();
        const float e = isHeightAffectedPaddingAtBottom && p > 1.0f - d ? p - (1.0f - d) : 0.0f;
        const float height = d * o.height - e;
        _camera->SetRect({o.x, p + d * o.y, o.width, height});
        const float extra = o.height - height;
        giveExtraHeightTo->takesHeightFrom_ = this;
        giveExtraHeightTo->Apply(extra);
        const float partnerHeight = giveExtraHeightTo->GetOrigCamRect().height;
        if (partnerHeight > 0.0f) {
            shrink /= (extra + partnerHeight) / partnerHeight;
        }
    } else {
        _camera->SetRect({o.x, p + o.y - heightDiff, o.width, o.height + heightDiff - shortenBy});
    }
    ScaleOnTallScreen(shrink);
}

void CameraFixer::ScaleOnTallScreen(float factor) const {
    // Scales are recorded when the component is fitted, so an object missing from the record (added to
    // the list later) is left alone rather than scaled from a wrong base.
    const std::size_t count =
        std::min(transformsToScaleOnWide.size(), transformsToScaleOnWideOrigScale.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 recorded = transformsToScaleOnWideOrigScale[i];
        transformsToScaleOnWide[i]->SetLocalScale({factor * recorded.x, factor * recorded.y, recorded.z});
    }
}

float CameraFixer::GetY(float yNorm) {
    const float height = static_cast<float>(Screen::height());
    if (HasScreen() && ScreenAspect() > kReferenceAspect + kAspectTolerance) {
        const float k = SixteenByNineShare();
        yNorm = k * yNorm + (1.0f - k) * 0.5f;
    }
    return yNorm * height;
}

float CameraFixer::GetTabletWidthMultiple() {
    const float aspect = ScreenAspect();
    return aspect < kReferenceAspect ? kReferenceAspect / aspect : 1.0f;
}
