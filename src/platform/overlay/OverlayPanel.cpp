// Layout of the overlay card: title on top, the lines below it, the buttons in a row at the bottom.
#include "platform/overlay/OverlayPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "platform/overlay/ScreenLayout.h"

#include <algorithm>

namespace {
// Shows one card at a time on a backdrop that is built once and then reused. Awake makes the
// canvas and backdrop and leaves the object inactive; Show builds a new card under the backdrop
// and activates the object, and Hide removes the card again. Show also keeps a copy of the
// actions, which button taps and scripted presses both reach through Press. The object's active
// flag is the only record of whether the overlay is shown.
const Color kBackdrop{0.05f, 0.06f, 0.10f, 0.72f};
const Color kCard{0.99f, 0.98f, 0.96f, 1.0f};
const Color kInk{0.13f, 0.14f, 0.20f, 1.0f};
const Color kMuted{0.38f, 0.40f, 0.48f, 1.0f};
const Color kPrimary{0.20f, 0.47f, 0.93f, 1.0f};
const Color kSecondary{0.89f, 0.90f, 0.93f, 1.0f};
constexpr float kCardWidth = 880.0f;
constexpr float kLineHeight = 64.0f;
/// A fingertip's height (48 dp on the reference phone).
constexpr float kButtonHeight = 136.0f;
} // namespace

OverlayPanel* OverlayPanel::Create(const std::string& name) {
    RectTransform* root = RectTransform::Create(name);
    GameObject::DontDestroyOnLoad(&root->gameObject());
    return root->gameObject().AddComponent<OverlayPanel>();
}

void OverlayPanel::Awake() {
    auto* canvas = gameObject().AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = gameObject().AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    root_ = RectTransform::Create("Backdrop", RectTransform::Of(gameObject()));
    root_->StretchToParent();
    root_->gameObject().AddComponent<Image>()->SetColor(kBackdrop);
    // Starts hidden; Show switches the same flag that isShown reads.
    gameObject().SetActive(false);
}

// The text pointers refer to elements of the card, so they are dropped together with it. Resetting
// card_ makes a second call do nothing, as when Show follows Hide. The actions stay behind, which
// is why Press checks isShown.
void OverlayPanel::ClearCard() {
    if (card_ != nullptr) {
        GameObject::Destroy(&card_->gameObject());
    }
    card_ = nullptr;
    texts_.clear();
}

void OverlayPanel::Show(const std::string& title, const std::vector<std::string>& lines,
                        const std::vector<Action>& actions) {
    ClearCard();
    // The button listeners run after this call has returned and read the actions by index, so they
    // need the panel's own copy.
    actions_ = actions;
    // Two lines give 200 + 128 + 80 + 136 = 544. Whatever the number of lines, 90 units stay free
    // between the last line and the buttons; changing an offset below means changing this sum too.
    const float height = 200.0f + kLineHeight * static_cast<float>(lines.size()) + 80.0f + kButtonHeight;
    card_ = RectTransform::Create("Card", root_);
    ScreenLayout::Place(card_, {0.5f, 0.5f}, {0.0f, 0.0f}, {kCardWidth, height});
    auto* background = card_->gameObject().AddComponent<Image>();
    background->SetSprite(UISprites::RoundedRect(32));
    background->SetType(Image::Type::Sliced);
    background->SetColor(kCard);

    Text* heading = ScreenLayout::PlainText(card_, "Title", title, 56.0f, kInk, TextAnchor::MiddleCenter);
    ScreenLayout::Place(RectTransform::Of(heading->gameObject()), {0.5f, 1.0f}, {0.0f, -40.0f},
                        {kCardWidth - 80.0f, 90.0f});
    texts_.push_back(heading);
    // Offsets run down from the card's top edge: the title spans -40 to -130, and the first line
    // starts 20 below it.
    float y = -150.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Text* line = ScreenLayout::PlainText(card_, "Line" + std::to_string(i), lines[i], 38.0f, kMuted,
                                             TextAnchor::MiddleLeft);
        ScreenLayout::Place(RectTransform::Of(line->gameObject()), {0.5f, 1.0f}, {0.0f, y},
                            {kCardWidth - 120.0f, kLineHeight});
        texts_.push_back(line);
        y -= kLineHeight;
    }

    // Margins of 40 on both sides and gaps of 30 are taken off first: two buttons get (880 - 80 -
    // 30) / 2 = 385 each. Counting at least one button avoids a division by zero and keeps the
    // unsigned count - 1 from wrapping when there are no actions.
    const float buttonWidth =
        (kCardWidth - 80.0f - 30.0f * static_cast<float>(std::max<std::size_t>(1, actions.size()) - 1)) /
        static_cast<float>(std::max<std::size_t>(1, actions.size()));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string& name = actions[i].name;
        RectTransform* rt = RectTransform::Create(name.empty() ? actions[i].label + " Button" : name, card_);
        rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt->SetPivot({0.0f, 0.0f});
        // With two buttons the left edges are 40 and 455, and the second ends at 840, 40 short of
        // the card's right edge.
        rt->SetAnchoredPosition({40.0f + static_cast<float>(i) * (buttonWidth + 30.0f), 40.0f});
        rt->SetSizeDelta({buttonWidth, kButtonHeight});
        auto* image = rt->gameObject().AddComponent<Image>();
        image->SetSprite(UISprites::RoundedRect());
        image->SetType(Image::Type::Sliced);
        image->SetColor(actions[i].primary ? kPrimary : kSecondary);
        // Goes through Press, so a tap and a scripted press behave alike. Press takes the first
        // action with a matching label, so labels need to be unique on a card.
        rt->gameObject().AddComponent<Button>()->onClick.AddListener(
            [this, i] { Press(actions_.at(i).label); });
        Text* label = ScreenLayout::PlainText(rt, "Label", actions[i].label, 40.0f,
                                              actions[i].primary ? kCard : kInk, TextAnchor::MiddleCenter);
        RectTransform::Of(label->gameObject())->StretchToParent();
    }
    gameObject().SetActive(true);
}

void OverlayPanel::Hide() {
    ClearCard();
    gameObject().SetActive(false);
}

bool OverlayPanel::isShown() const {
    return gameObject().activeSelf();
}

// Button labels are not included, as Show records just the title and the lines in texts_.
std::vector<std::string> OverlayPanel::ShownTexts() const {
    std::vector<std::string> shown;
    for (const Text* text : texts_) {
        shown.push_back(text->text());
    }
    return shown;
}

bool OverlayPanel::Press(const std::string& label) {
    auto it =
        std::find_if(actions_.begin(), actions_.end(), [&](const Action& a) { return a.label == label; });
    if (it == actions_.end() || !isShown()) {
        return false;
    }
    // Copied first because the callback may call Show, which replaces actions_ and would destroy
    // the function while it runs.
    auto onClick = it->onClick;
    // Hiding comes before the callback; the other way round, a card opened by the callback would
    // be closed at once.
    Hide();
    if (onClick) {
        onClick();
    }
    return true;
}
