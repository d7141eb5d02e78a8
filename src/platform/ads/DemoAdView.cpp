// Layout and behaviour of the demo ad screens.
#include "platform/ads/DemoAdView.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/overlay/ScreenLayout.h"

namespace {
constexpr Color kBackdrop = DemoAdView::kBackdropColor;
constexpr Color kCard = DemoAdView::kCardColor;
constexpr Color kTag = DemoAdView::kTagColor;
constexpr Color kBannerStrip = DemoAdView::kBannerColor;
constexpr Color kInk{0.10f, 0.10f, 0.16f, 1.0f};
constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};

RectTransform* Box(const char* name, RectTransform* parent, Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->gameObject().AddComponent<Image>()->SetColor(color);
    return rt;
}

// The text fills its parent and is centred in it, so the parent's rectangle decides where it
// appears.
Text* Label(const char* name, RectTransform* parent, const std::string& text, float size, Color color) {
    Text* label = ScreenLayout::PlainText(parent, name, text, size, color, TextAnchor::MiddleCenter);
    RectTransform::Of(label->gameObject())->StretchToParent();
    return label;
}

} // namespace

void DemoAdView::Awake() {
    auto* canvasRect = gameObject().GetComponent<RectTransform>();
    if (canvasRect == nullptr) {
        canvasRect = gameObject().AddComponent<RectTransform>();
    }
    auto* canvas = gameObject().AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    // Must be set before BuildBanner, which ends in FitBanner and reads the scale factor from it.
    scaler_ = gameObject().AddComponent<CanvasScaler>();
    scaler_->SetReferenceResolution({1080.0f, 1920.0f});
    scaler_->SetMatchWidthOrHeight(0.5f);
    // The banner first: the full-screen advert is drawn over it.
    BuildBanner();
    BuildFullscreen();
}

// Builds the widgets once and leaves them hidden. The title and status start empty because
// RefreshLabels fills them from the current session, which lets the same widgets serve one advert
// after another.
void DemoAdView::BuildFullscreen() {
    RectTransform* root = Box("DemoAdScreen", gameObject().GetComponent<RectTransform>(), kBackdrop);
    root->StretchToParent();
    fullscreen_ = &root->gameObject();

    RectTransform* tag = Box("DemoTag", root, kTag);
    ScreenLayout::Place(tag, {0.0f, 1.0f}, {30.0f, -30.0f}, {520.0f, 100.0f});
    Label("Text", tag, "DEMO ADVERT", 56.0f, kPaper);

    RectTransform* close = Box("Close", root, kPaper);
    ScreenLayout::Place(close, {1.0f, 1.0f}, {-30.0f, -30.0f}, {380.0f, 100.0f});
    closeButton_ = close->gameObject().AddComponent<Button>();
    closeButton_->onClick.AddListener([this] {
        if (session_) {
            session_->Close();
        }
    });
    closeLabel_ = Label("Label", close, "Close", 36.0f, kInk);

    RectTransform* kind = RectTransform::Create("Kind", root);
    ScreenLayout::Place(kind, {0.5f, 1.0f}, {0.0f, -170.0f}, {1000.0f, 70.0f});
    title_ = Label("Text", kind, "", 48.0f, kPaper);

    RectTransform* note = RectTransform::Create("Note", root);
    ScreenLayout::Place(note, {0.5f, 1.0f}, {0.0f, -250.0f}, {1000.0f, 100.0f});
    Label("Text", note, "Shown by the local demo network.\nNo real advertiser, nothing leaves this device.",
          32.0f, kPaper);

    RectTransform* card = Box("Advert", root, kCard);
    ScreenLayout::Place(card, {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 860.0f});
    card->gameObject().AddComponent<Button>()->onClick.AddListener([this] {
        if (session_) {
            session_->Click();
        }
    });
    Label("Body", card, "Tessellune\n\nThis space is\nfor a demo advert\n\n(tap it to count a click)", 56.0f,
          kInk);

    RectTransform* status = RectTransform::Create("Status", root);
    ScreenLayout::Place(status, {0.5f, 0.0f}, {0.0f, 260.0f}, {960.0f, 110.0f});
    status_ = Label("Text", status, "", 56.0f, kPaper);

    fullscreen_->SetActive(false);
}

void DemoAdView::BuildBanner() {
    RectTransform* strip = Box("DemoAdBanner", gameObject().GetComponent<RectTransform>(), kBannerStrip);
    strip->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    // The pivot sits on the bottom edge, so the scaling in FitBanner shrinks or grows the strip
    // from there and it stays on the screen's lower border.
    strip->SetPivot({0.5f, 0.0f});
    strip->SetAnchoredPosition({0.0f, 0.0f});
    strip->SetSizeDelta({0.0f, kBannerLayoutHeight});
    strip->gameObject().AddComponent<Button>()->onClick.AddListener([this] {
        if (bannerClick_) {
            // The click may lead to SetBanner, which replaces bannerClick_; running a copy keeps
            // the called function alive until it returns.
            auto click = bannerClick_;
            click();
        }
    });
    RectTransform* tag = Box("DemoTag", strip, kTag);
    ScreenLayout::Place(tag, {0.0f, 0.5f}, {24.0f, 0.0f}, {150.0f, 70.0f});
    tag->SetPivot({0.0f, 0.5f});
    Label("Text", tag, "DEMO", 36.0f, kPaper);
    RectTransform* text = RectTransform::Create("Message", strip);
    // The tag ends at 24 + 150 = 174 units, so a left margin of 190 keeps the message 16 units
    // clear of it.
    text->StretchToParent(190.0f, 0.0f, 24.0f, 0.0f);
    Label("Text", text, "Demo banner advert - local test network", 38.0f, kPaper);
    banner_ = &strip->gameObject();
    bannerStrip_ = strip;
    banner_->SetActive(false);
    // Needs bannerStrip_, so it comes after the assignments above.
    FitBanner();
}

// Turns the banner's density-independent height into canvas units and scales the strip to match.
// With a screen 1080 pixels wide, 320 dpi and a canvas scale of 1, the height is 50 * 320 / 160 =
// 100 units and the scale 100 / 150 = 2/3. The strip is then laid out 1080 / (2/3) = 1620 units
// wide, a size delta of 540, and shrinks back to 1080 on screen.
void DemoAdView::FitBanner() {
    const auto width = static_cast<float>(Screen::width());
    const float canvasScale = scaler_->ComputeScaleFactor(width, static_cast<float>(Screen::height()));
    const float heightInUnits = kBannerDp * Screen::dpi() / 160.0f / canvasScale;
    // Scaled as a whole, so the tag and the text shrink with the strip instead of overflowing it;
    // widened by as much, so it still spans the screen.
    const float scale = heightInUnits / kBannerLayoutHeight;
    const float canvasWidth = width / canvasScale;
    // The anchors already span the canvas, so the delta holds only the width beyond it.
    const Vector2 sizeDelta{canvasWidth / scale - canvasWidth, kBannerLayoutHeight};
    // Update calls this on each frame while the banner is visible; comparing first avoids touching
    // the layout when nothing has changed.
    if (bannerStrip_->sizeDelta() != sizeDelta) {
        bannerStrip_->SetSizeDelta(sizeDelta);
        bannerStrip_->transform().SetLocalScale({scale, scale, 1.0f});
    }
}

DemoAdView* DemoAdView::Create(DemoAdNetwork& network) {
    RectTransform* root = RectTransform::Create("DemoAds");
    GameObject::DontDestroyOnLoad(&root->gameObject());
    auto* view = root->gameObject().AddComponent<DemoAdView>();
    view->Attach(network);
    return view;
}

// Links both ways: the network calls this view, and the view remembers the inventory so it can
// unregister. Whichever goes first cuts the link, through OnDestroy here or OnDetached from the
// network.
void DemoAdView::Attach(DemoAdNetwork& network) {
    inventory_ = &network.inventory;
    network.SetPresenter(this);
}

void DemoAdView::ShowFullscreen(std::shared_ptr<DemoFullscreenSession> session) {
    session_ = std::move(session);
    // Runs after session_ is set and before the screen is activated, so the previous advert's
    // texts do not appear.
    RefreshLabels();
    fullscreen_->SetActive(true);
}

// Letting go of the session also makes IsShowingFullscreen false, which allows the next advert to
// be shown. The session is not told to close, and calling this with nothing on screen is harmless.
void DemoAdView::HideFullscreen() {
    session_.reset();
    fullscreen_->SetActive(false);
}

void DemoAdView::SetBanner(bool visible, std::function<void()> onClick) {
    // Replaced on hiding too, so passing an empty function drops whatever the old handler
    // captured.
    bannerClick_ = std::move(onClick);
    banner_->SetActive(visible);
    // Update fits the banner only while it is visible, so a resize that happened while it was
    // hidden is caught up here.
    FitBanner();
}

bool DemoAdView::isBannerShown() const {
    return banner_ != nullptr && banner_->activeSelf();
}

void DemoAdView::Update() {
    if (banner_->activeSelf()) {
        FitBanner(); // the window may have been resized
    }
    if (session_) {
        // Adverts count down in real time, whatever the game's time scale, idle stretches included.
        const auto session = session_;
        // The local copy keeps the session alive to the end of this block even if HideFullscreen
        // resets session_ meanwhile; RefreshLabels then returns early.
        session->Tick(Time::unscaledDeltaTime() + Time::idleTime());
        RefreshLabels();
        // Asks for a frame when the session's display is next due to change, so the countdown does
        // not depend on something else causing one. No value means no request.
        if (const auto next = session->SecondsUntilNextChange()) {
            FrameScheduler::RequestFrameIn(*next);
        }
    }
}

void DemoAdView::RefreshLabels() {
    if (!session_) {
        return;
    }
    title_->SetText(session_->Title());
    status_->SetText(session_->StatusLine());
    closeLabel_->SetText(session_->CloseLabel());
    // Read again on each refresh, so the button becomes usable on the first update after the
    // session allows closing.
    closeButton_->SetInteractable(session_->CanClose());
}

void DemoAdView::OnDestroy() {
    // Unregisters only if this view is still the presenter, so a newer view that took over keeps
    // its place. If the network went first, OnDetached has already cleared inventory_ and the
    // pointer is not followed.
    if (inventory_ != nullptr && inventory_->presenter() == this) {
        inventory_->SetPresenter(nullptr);
    }
    inventory_ = nullptr;
}
