// Draws the demo ad network with the engine: a full-screen demo advert (clearly labelled, with its
// countdown, a close button and a body that counts a tap as a click) and a banner strip along the bottom
// of the screen, on a canvas in front of everything else. Put it on an object that survives scene loads.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "platform/ads/DemoAdPresenter.h"

class Button;
class CanvasScaler;
class RectTransform;
class DemoAdNetwork;
class DemoAdInventory;
class GameObject;
class Text;

class DemoAdView : public Component, public DemoAdPresenter {
public:
    /// Canvas order: in front of the game's canvases.
    static constexpr int kSortingOrder = 30000;
    /// A standard banner is 50 density-independent pixels high on every screen, as the room the game
    /// keeps for it assumes.
    static constexpr float kBannerDp = 50.0f;
    /// The banner strip is laid out at this height in canvas units and scaled to its real height.
    static constexpr float kBannerLayoutHeight = 150.0f;

    // The demo look: a red "demo" tag on every advert, a yellow advert card on a dark backdrop.
    static constexpr Color kBackdropColor{0.07f, 0.08f, 0.14f, 1.0f};
    static constexpr Color kCardColor{0.98f, 0.80f, 0.26f, 1.0f};
    static constexpr Color kTagColor{0.90f, 0.22f, 0.30f, 1.0f};
    static constexpr Color kBannerColor{0.16f, 0.20f, 0.32f, 1.0f};

    /// A new view on its own object that survives scene loads, attached to the network.
    static DemoAdView* Create(DemoAdNetwork& network);
    /// Becomes the network's presenter until either of them goes.
    void Attach(DemoAdNetwork& network);

    void ShowFullscreen(std::shared_ptr<DemoFullscreenSession> session) override;
    bool IsShowingFullscreen() const override { return session_ != nullptr; }
    void HideFullscreen() override;
    void SetBanner(bool visible, std::function<void()> onClick) override;
    void OnDetached() override { inventory_ = nullptr; }

    const std::shared_ptr<DemoFullscreenSession>& session() const { return session_; }
    bool isBannerShown() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildFullscreen();
    void BuildBanner();
    void RefreshLabels();
    void FitBanner();

    DemoAdInventory* inventory_ = nullptr;
    std::shared_ptr<DemoFullscreenSession> session_;
    std::function<void()> bannerClick_;
    GameObject* fullscreen_ = nullptr;
    GameObject* banner_ = nullptr;
    RectTransform* bannerStrip_ = nullptr;
    CanvasScaler* scaler_ = nullptr;
    Text* title_ = nullptr;
    Text* status_ = nullptr;
    Text* closeLabel_ = nullptr;
    Button* closeButton_ = nullptr;
};
