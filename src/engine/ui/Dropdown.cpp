// Dropdown value handling and the list it opens: items as buttons, scrolling when there are many.
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UITheme.h"

#include <algorithm>

// The links to an open list and the item buttons are left out on purpose: a clone starts closed,
// and its Hide cannot destroy the list of the original. The caption link is resolved against the
// original's object, so a label inside the dropdown becomes the clone's own label.
Dropdown::Dropdown(const Dropdown& other)
    : Cloneable<Dropdown, Selectable>(other), onValueChanged(other.onValueChanged),
      itemHeight(other.itemHeight), maxListHeight(other.maxListHeight), itemFontSize(other.itemFontSize),
      itemFont(other.itemFont), options_(other.options_), value_(other.value_),
      captionText_(ComponentLink<Text>::ForClone(other.captionText_, other.gameObject())) {}

// The old index is kept where it still fits and clamped where it does not, without telling
// listeners: value 4 with three new options becomes 2.
void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    Set(value_, false);
    RefreshShownValue();
}

// The list only grows here, so the current index stays valid and needs no clamping.
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
        options_.push_back({t, nullptr});
    }
    RefreshShownValue();
}

// The value returns to 0 without a call to the listeners.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* caption) {
    captionText_ = caption;
    RefreshShownValue();
}

// An empty list is handled apart because std::clamp must not get an upper bound of -1 below its
// lower bound of 0. With three options a request for 7 becomes 2, and if the value was already 2
// nobody is notified. Value and caption are updated before the event, so a listener that reads
// them sees the new choice.
void Dropdown::Set(int value, bool notify) {
    const int clamped = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    const bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    if (changed && notify) {
        onValueChanged.Invoke(value_);
    }
}

// Indexing is valid because the setters keep the value within the options, and the empty case is
// tested first. A missing or deleted caption is skipped.
void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText()) {
        caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
    }
}

// The walk goes on to the top of the hierarchy and keeps overwriting its result, so with nested
// canvases the outermost one wins. Without a canvas the result is null and Show does nothing.
RectTransform* Dropdown::RootCanvasRect() const {
    Canvas* root = nullptr;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root != nullptr ? &root->rectTransform() : nullptr;
}

void Dropdown::OnPointerClick(const PointerEventData& /*event*/) {
    if (!IsInteractable()) {
        return;
    }
    if (isExpanded()) {
        Hide();
    } else {
        Show();
    }
}

// Creation order matters: the blocker comes first and the list second under the same canvas, so
// the list is drawn above the blocker and is hit before it. A list that is already open, an empty
// set of options or a missing canvas makes the call a no-op.
void Dropdown::Show() {
    RectTransform* canvasRect = RootCanvasRect();
    RectTransform* own = RectTransform::Of(gameObject());
    if (isExpanded() || canvasRect == nullptr || own == nullptr || options_.empty()) {
        return;
    }
    const UITheme& theme = UITheme::Default();

    // A clear catcher over the whole screen: tapping outside the list closes it.
    RectTransform* blocker = RectTransform::Create("Blocker", canvasRect);
    blocker->StretchToParent();
    blocker->gameObject().AddComponent<Image>()->SetColor(Color::clear());
    Button* blockerButton = blocker->gameObject().AddComponent<Button>();
    // The blocker lives on the canvas and holds a bare pointer to this dropdown, so it must not
    // outlive it; OnDisable and OnDestroy both call Hide for that reason.
    blockerButton->onClick.AddListener([this] { Hide(); });
    blockerButton_ = blockerButton;

    // The list opens below the dropdown, or above it when there is no room below.
    const auto corners = own->GetWorldCorners();
    // Corners 0 and 2 are opposite corners of the dropdown. In the canvas's own coordinates they
    // can be compared with its rect and used to place the list.
    const Vector2 low = canvasRect->WorldToLocal(corners[0].xy());
    const Vector2 high = canvasRect->WorldToLocal(corners[2].xy());
    // The 16 is the viewport's inset of 8 at top and bottom. With the default sizes five options
    // need 5 * 96 + 16 = 496 and fit; seven need 688, so the list stops at 640 and scrolls.
    const float contentHeight = itemHeight * static_cast<float>(options_.size()) + 16.0f;
    const float listHeight = std::min(contentHeight, maxListHeight);
    // With the canvas's lower edge at -960 and a list 496 high, a dropdown whose bottom is at -400
    // opens downwards, since -896 is still inside; one at -500 would reach -996 and opens upwards.
    const bool below = low.y - listHeight >= canvasRect->rect().yMin();
    // A soft shadow under the list lifts it off the screen; it lives on the blocker (which covers the
    // canvas exactly, so the same coordinates apply) and goes with it.
    RectTransform* shadow = RectTransform::Create("Dropdown Shadow", blocker);
    shadow->SetPivot({0.5f, below ? 1.0f : 0.0f});
    shadow->SetSizeDelta({high.x - low.x + 40.0f, listHeight + 40.0f});
    // The shadow is 40 larger than the list in both directions. The two offsets give the same look
    // either way: it reaches 14 above the list and 26 below it, as if lit from above.
    shadow->SetAnchoredPosition(
        {(low.x + high.x) * 0.5f, (below ? low.y - 8.0f : high.y + 8.0f) + (below ? 14.0f : -26.0f)});
    Image* shadowImage = shadow->gameObject().AddComponent<Image>();
    shadowImage->SetSprite(UISprites::SoftShadow());
    shadowImage->SetType(Image::Type::Sliced);
    shadowImage->SetColor({0.16f, 0.16f, 0.32f, 0.28f});
    shadowImage->raycastTarget = false;

    RectTransform* list = RectTransform::Create("Dropdown List", canvasRect);
    // The pivot is on the edge that faces the dropdown, so the list grows away from it and the gap
    // stays 8 at any height.
    list->SetPivot({0.5f, below ? 1.0f : 0.0f});
    list->SetSizeDelta({high.x - low.x, listHeight});
    list->SetAnchoredPosition({(low.x + high.x) * 0.5f, below ? low.y - 8.0f : high.y + 8.0f});
    Image* background = list->gameObject().AddComponent<Image>();
    background->SetSprite(UISprites::RoundedRect(static_cast<int>(theme.cornerRadius)));
    background->SetType(Image::Type::Sliced);
    background->SetColor({theme.panel.r, theme.panel.g, theme.panel.b, 1.0f}); // nothing shows through

    RectTransform* viewport = RectTransform::Create("Viewport", list);
    viewport->StretchToParent(0.0f, 8.0f, 0.0f, 8.0f);
    viewport->gameObject().AddComponent<RectMask>();
    RectTransform* content = RectTransform::Create("Content", viewport);
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, itemHeight * static_cast<float>(options_.size())});
    auto* scroll = list->gameObject().AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // From here on isExpanded() reports true, as it asks for this scroll view.
    listScroll_ = scroll;

    items_.clear();
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        RectTransform* item = RectTransform::Create("Item " + std::to_string(i), content);
        item->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        item->SetPivot({0.5f, 1.0f});
        item->SetSizeDelta({-16.0f, itemHeight});
        // Rows are stacked down from the top of the content: with a height of 96, row 2 sits at
        // -192. The width delta of -16 leaves 8 free on each side.
        item->SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        Image* highlight = item->gameObject().AddComponent<Image>();
        highlight->SetSprite(UISprites::RoundedRect(16));
        highlight->SetType(Image::Type::Sliced);
        // Rows that are not chosen keep a clear image, because the label ignores hits and the row
        // needs a graphic that can be tapped.
        highlight->SetColor(i == value_ ? theme.selection : Color::clear());
        auto* button = item->gameObject().AddComponent<Button>();
        button->colors.pressedColor = {0.85f, 0.87f, 1.0f, 1.0f};
        button->onClick.AddListener([this, i] { Choose(i); });
        items_.push_back(button);

        RectTransform* labelRect = RectTransform::Create("Item Label", item);
        labelRect->StretchToParent(32.0f, 0.0f, 24.0f, 0.0f);
        Text* label = labelRect->gameObject().AddComponent<Text>();
        label->raycastTarget = false;
        label->SetFont(itemFont);
        label->SetFontSize(itemFontSize);
        label->SetWrap(false);
        label->SetAlignment(TextAnchor::MiddleLeft);
        label->SetColor(theme.text);
        label->SetText(options_[static_cast<std::size_t>(i)].text);
    }
    // Open with the chosen option in view.
    if (contentHeight > maxListHeight && options_.size() > 1) {
        // Position 1 is the top and 0 the bottom, so the index is turned round: option 5 of 11
        // gives 1 - 5 / 10 = 0.5. The test for more than one option keeps the divisor above zero.
        scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(value_) /
                                                         static_cast<float>(options_.size() - 1));
    }
}

// There is no separate flag to keep in step: a list that the scene has destroyed makes the link
// read null, and the dropdown counts as closed.
bool Dropdown::isExpanded() const {
    return listScroll_.Get(gameObject()) != nullptr;
}

// Calling this on a closed dropdown changes nothing, so the other methods call it without a test.
// The item pointers are plain and must be dropped together with the list.
void Dropdown::Hide() {
    // The list and its blocker live on the canvas, not below the dropdown: either may be gone already.
    if (ScrollRect* list = listScroll_.Get(gameObject())) {
        GameObject::Destroy(&list->gameObject());
    }
    if (Button* blocker = blockerButton_.Get(gameObject())) {
        GameObject::Destroy(&blocker->gameObject());
    }
    listScroll_ = nullptr;
    blockerButton_ = nullptr;
    items_.clear();
}

// The list closes before the value changes, so listeners run with the dropdown already closed.
void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

// The list hangs on the canvas and would stay on screen if only the dropdown were disabled.
void Dropdown::OnDisable() {
    Hide();
}
void Dropdown::OnDestroy() {
    Hide();
}
