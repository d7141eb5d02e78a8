// Demo canvas. The canvas keeps one unit per screen pixel so that it lines up with the camera
// viewports; text sizes follow the screen height instead.
#include "app/demo/DemoHud.h"

#include "app/demo/DemoLayout.h"
#include "app/demo/DemoPuzzle.h"
#include "app/demo/DemoStyle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"

#include <algorithm>
#include <cmath>

namespace {
// Builds the demo's canvas once and afterwards only moves, resizes and relabels what is on it.
// Creation leaves the elements without a position or size, so the layout call has to follow, and
// again whenever the screen rectangles change. Progress arrives from outside as plain counts and
// ends up in the status label. In the other direction, a button press plays a click and asks the
// puzzle to shuffle. Elements are anchored and pivoted at the lower left, so a pixel rectangle can
// be applied to them unchanged.
RectTransform* Element(const char* name, RectTransform* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    return rect;
}

// Text is no raycast target, so a press on the button's label reaches the button's image beneath
// it. The font size is left to Layout.
Text* AddText(RectTransform* rect, const std::shared_ptr<Font>& font, Color color) {
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetFont(font);
    text->SetColor(color);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->raycastTarget = false;
    return text;
}

// Works only for rectangles made by Element: with both anchors in one corner the size delta is the
// size itself. The stretched button label must not be passed here.
void Place(RectTransform* rect, Rect pixels) {
    rect->SetAnchoredPosition({pixels.x, pixels.y});
    rect->SetSizeDelta({pixels.width, pixels.height});
}
} // namespace

DemoHud* DemoHud::Create(DemoPuzzle* puzzle, AudioSource* sounds) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvasRect = RectTransform::Create("Canvas");
    canvasRect->gameObject().AddComponent<Canvas>();
    auto* scaler = canvasRect->gameObject().AddComponent<CanvasScaler>();
    // Constant pixel size at factor 1 keeps canvas units equal to the pixels of the layout
    // rectangles; scaling to a reference resolution would shift the texts away from the camera
    // viewports.
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetConstantScaleFactor(1.0f);

    auto* hud = canvasRect->gameObject().AddComponent<DemoHud>();
    hud->puzzle_ = puzzle;
    hud->sounds_ = sounds;
    hud->click_ = AudioClip::Load("sounds/click.ogg");

    const auto semiBold = Font::FromAssets("Inter-SemiBold.otf");
    hud->titleRect_ = Element("Title", canvasRect);
    hud->titleText_ = AddText(hud->titleRect_, semiBold, DemoStyle::kText);
    hud->titleText_->SetText("Tessellune");
    hud->subtitleRect_ = Element("Subtitle", canvasRect);
    hud->subtitleText_ = AddText(hud->subtitleRect_, Font::Default(), DemoStyle::kSubtleText);
    hud->subtitleText_->SetText("Drag the tiles from the tray onto the picture");
    hud->statusRect_ = Element("Status", canvasRect);
    hud->statusText_ = AddText(hud->statusRect_, Font::Default(), DemoStyle::kSubtleText);

    hud->buttonRect_ = Element("Shuffle Button", canvasRect);
    auto* background = hud->buttonRect_->gameObject().AddComponent<Image>();
    background->SetSprite(UISprites::RoundedRect(24));
    background->SetType(Image::Type::Sliced);
    background->SetColor(DemoStyle::kAccent);
    hud->button_ = hud->buttonRect_->gameObject().AddComponent<Button>();
    // The raw pointer is captured because the button sits on a child of the HUD's own object.
    hud->button_->onClick.AddListener([hud] { hud->OnButton(); });
    RectTransform* labelRect = RectTransform::Create("Label", hud->buttonRect_);
    // The label fills the button, so Layout resizes the button alone and sets just the label's
    // font size.
    labelRect->StretchToParent();
    hud->buttonLabel_ = AddText(labelRect, semiBold, DemoStyle::kText);
    hud->buttonLabel_->SetText("Shuffle tray");
    return hud;
}

void DemoHud::Layout(const DemoLayoutRects& rects, float screenHeight) {
    // A height of zero or less counts as 1. Font sizes are fractions of this height: at 1920 the
    // title gets 88 and the subtitle 36.
    const float h = std::max(screenHeight, 1.0f);
    const Rect& t = rects.title;
    Place(titleRect_, {t.x, t.y + t.height * 0.38f, t.width, t.height * 0.55f});
    titleText_->SetFontSize(std::round(0.046f * h));
    Place(subtitleRect_, {t.x, t.y + t.height * 0.05f, t.width, t.height * 0.35f});
    subtitleText_->SetFontSize(std::round(0.019f * h));

    const Rect& c = rects.controls;
    // The status takes the top 38% of the controls area and the button the bottom 52%, which
    // leaves a tenth of the height between them.
    Place(statusRect_, {c.x, c.y + c.height * 0.62f, c.width, c.height * 0.38f});
    statusText_->SetFontSize(std::round(0.021f * h));
    // The height limit keeps the button from growing too wide. At 1080 by 1920 the area is 972
    // wide and 60% of it wins, giving 583; at 1920 by 1080 it is 621 wide and the height limit
    // wins, giving 346.
    const float buttonWidth = std::round(std::min(c.width * 0.6f, 0.32f * h));
    const float buttonHeight = std::round(c.height * 0.52f);
    Place(buttonRect_, {std::round(c.center().x - buttonWidth * 0.5f), c.y, buttonWidth, buttonHeight});
    buttonLabel_->SetFontSize(std::round(0.022f * h));
}

void DemoHud::ShowProgress(int placed, int total, int missingAtStart) {
    // Tiles that were on the picture from the start are taken off the count. With 16 tiles, 5 of
    // them missing at first and 12 placed now, this gives 12 - 11 = 1, shown as "1 of 5 tiles
    // placed". With nothing missing the picture counts as complete at once.
    const int done = placed - (total - missingAtStart);
    statusText_->SetText(done >= missingAtStart ? "Picture complete!"
                                                : std::to_string(done) + " of " +
                                                      std::to_string(missingAtStart) + " tiles placed");
}

void DemoHud::OnButton() {
    sounds_->PlayOneShot(click_, 0.5f);
    puzzle_->ShuffleTray();
}
