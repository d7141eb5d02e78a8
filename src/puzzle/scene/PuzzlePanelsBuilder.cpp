// The play controls in code. Buttons call the controller through PuzzleManager::Instance at the time
// of the click (the controller is made after the layout). Names are stable: scripts press them by name.
#include "puzzle/scene/PuzzlePanelsBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Font.h"
#include "engine/ui/IconFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UITheme.h"
#include "platform/localization/Localization.h"
#include "puzzle/scene/FinishCelebration.h"
#include "puzzle/scene/PuzzleManager.h"
#include "puzzle/scene/PuzzleSceneStyle.h"

#include <functional>

namespace {
using namespace PuzzleSceneStyle;

// The share camera draws just this layer, so whatever is to appear in the shared picture has to be
// on it.
constexpr int kShareLayer = 10;
// Far above the world's origin, so the card stands apart from what is placed around it.
constexpr Vector3 kShareCardPosition{0.0f, 600.0f, 0.0f};
constexpr Color kCoinGold{0.98f, 0.76f, 0.22f, 1.0f};
constexpr Color kAdChip{0.96f, 0.55f, 0.25f, 1.0f};
constexpr Color kSecondary{0.93f, 0.93f, 0.97f, 1.0f};

// Without a localization the key itself is shown, so panels can still be built and read.
std::string L(const Localization* localization, const char* key) {
    return localization != nullptr ? localization->GetLocalizedString(key) : key;
}

/// Runs action on the scene's controller when it exists.
std::function<void()> On(void (PuzzleManager::*action)()) {
    // The listener holds just the pointer to the member function. The instance is read anew at
    // each click, so it does not matter which controller existed while the layout was built.
    return [action] {
        if (PuzzleManager::Instance != nullptr) {
            (PuzzleManager::Instance->*action)();
        }
    };
}

RectTransform* Rect(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 pivot,
                    Vector2 pos, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    // Both anchors are the same point, which makes the size delta the real size and lets pos mean
    // the distance from that point to the pivot.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(pos);
    rect->SetSizeDelta(size);
    return rect;
}

// Sets where an existing control sits but not its size; labels placed with it therefore get their
// size delta set separately.
void Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 pos) {
    RectTransform* rect = RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(pos);
}

// Makes centred text that ignores the pointer, so a press on a caption reaches the button beneath
// it. The size of its rectangle is left to the caller.
Text* Label(RectTransform* parent, const std::string& name, const std::string& text, float size, Color color,
            bool bold = false) {
    RectTransform* rect = RectTransform::Create(name, parent);
    auto* label = rect->gameObject().AddComponent<Text>();
    label->SetFont(Font::FromAssets(bold ? "Inter-SemiBold.otf" : "Inter-Regular.otf"));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText(text);
    // Left on, the text would take presses meant for the control it lies on.
    label->raycastTarget = false;
    return label;
}

Text* Glyph(RectTransform* parent, const std::string& name, const char* icon, float size, Color color) {
    Text* glyph = Label(parent, name, IconFont::MaterialIcons().Glyph(icon), size, color);
    // Label has already set a text font, so the icon font has to replace it afterwards; the glyph
    // is a character of that font.
    glyph->SetFont(std::make_shared<Font>(IconFont::MaterialIconsFontFile()));
    return glyph;
}

// The shadow is larger than its control by spread on every side and sits lower by drop. A control
// 100 wide with a spread of 14 gets a shadow 128 wide, moved 14 left for a pivot of 0, 14 right
// for a pivot of 1, and not at all for 0.5. Callers make it before the control, so it comes
// earlier among the siblings and lies behind.
void Shadow(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 pos,
            Vector2 size, float spread, float drop, float alpha) {
    RectTransform* shade = Rect(parent, name, anchor, pivot, {pos.x + (0.5f - pivot.x) * 0.0f, pos.y - drop},
                                {size.x + 2.0f * spread, size.y + 2.0f * spread});
    shade->SetPivot(pivot);
    // The shadow's pivot sits spread further out on each side, so it is centred under the control.
    shade->SetAnchoredPosition(
        {pos.x + (pivot.x * 2.0f - 1.0f) * spread, pos.y - drop + (pivot.y * 2.0f - 1.0f) * spread});
    auto* image = shade->gameObject().AddComponent<Image>();
    image->SetSprite(UISprites::SoftShadow());
    image->SetType(Image::Type::Sliced);
    image->SetColor(Color(0.0f, 0.0f, 0.0f, alpha));
    image->raycastTarget = false;
}

/// A round tool button with a soft shadow, and its glyph.
Button* Tool(RectTransform* parent, const std::string& name, const char* icon, Vector2 anchor, Vector2 pivot,
             Vector2 pos, std::function<void()> action, Text** glyphOut = nullptr,
             float diameter = kIconButton) {
    // The shadow is a sibling of the button, not a child, so hiding the button alone would leave
    // its shadow on screen. Tools that come and go are put in a holder that is switched instead.
    Shadow(parent, name + "Shadow", anchor, pivot, pos, {diameter, diameter}, 14.0f, 6.0f, 0.22f);
    Button* button = DefaultControls::CreateIconButton(parent, name, icon, diameter);
    button->gameObject().GetComponent<Image>()->SetColor(kBarButton);
    // The glyph is looked up by the child name "Icon" that the icon button carries; both this
    // lookup and the recolouring depend on that name.
    Text* glyph = button->transform().Find("Icon")->gameObject().GetComponent<Text>();
    glyph->SetColor(kBarIcon);
    Place(button->gameObject(), anchor, pivot, pos);
    button->onClick.AddListener(std::move(action));
    // Callers whose glyph changes later get it through this optional pointer.
    if (glyphOut != nullptr) {
        *glyphOut = glyph;
    }
    return button;
}

/// A small counter chip at a button's upper right: a number, or "AD" on the advert colour.
void CounterChip(Button* button, Text*& text, GameObject*& adBadge) {
    // Badge, number and chip share one spot, centred 14 units in from the button's upper right
    // corner. The number's text and the badge object are handed back through the references, so
    // the controller can change the count and switch the badge.
    RectTransform* host = RectTransform::Of(button->gameObject());
    RectTransform* badge =
        Rect(host, "AdBadge", {1.0f, 1.0f}, {0.5f, 0.5f}, {-14.0f, -14.0f}, {76.0f, 50.0f});
    auto* badgeImage = badge->gameObject().AddComponent<Image>();
    badgeImage->SetSprite(UISprites::RoundedRect(25));
    badgeImage->SetType(Image::Type::Sliced);
    badgeImage->SetColor(kAdChip);
    // The badge reaches beyond the button's round edge, but it takes no presses of its own.
    badgeImage->raycastTarget = false;
    adBadge = &badge->gameObject();
    RectTransform* chip = Rect(host, "Counter", {1.0f, 1.0f}, {0.5f, 0.5f}, {-14.0f, -14.0f}, {76.0f, 50.0f});
    text = Label(chip, "Amount", "0", 30.0f, Color::white(), true);
    RectTransform::Of(text->gameObject())->StretchToParent();
    // The counter's own chip sits under the number when the advert badge is hidden.
    RectTransform* under =
        Rect(host, "CounterChip", {1.0f, 1.0f}, {0.5f, 0.5f}, {-14.0f, -14.0f}, {76.0f, 50.0f});
    auto* underImage = under->gameObject().AddComponent<Image>();
    underImage->SetSprite(UISprites::RoundedRect(25));
    underImage->SetType(Image::Type::Sliced);
    underImage->SetColor(UITheme::Default().primary);
    underImage->raycastTarget = false;
    // The chip is made last but has to lie lowest. Taking the badge's index turns the order badge,
    // number, chip into chip, badge, number, so a visible badge covers the chip and the number
    // stays on top of both.
    under->transform().SetSiblingIndex(badge->transform().GetSiblingIndex());
}

// Returns the panel's image; the contents of a card are added to that object's rectangle. The
// shadow is made first and stays a separate sibling, so a card is hidden through its parent.
Image* Card(RectTransform* parent, const std::string& name, Vector2 size) {
    const UITheme& theme = UITheme::Default();
    Shadow(parent, name + "Shadow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size, 28.0f, 14.0f, 0.3f);
    Image* card = DefaultControls::CreatePanel(parent, name, size);
    // The theme's colour is taken with full alpha, so nothing behind the card shows through.
    card->SetColor(Color(theme.panel.r, theme.panel.g, theme.panel.b, 1.0f));
    return card;
}

Button* Pill(RectTransform* parent, const std::string& name, const std::string& label, Vector2 size,
             bool primary, std::function<void()> action) {
    Button* button = DefaultControls::CreateButton(parent, name, label, size);
    Image* image = button->gameObject().GetComponent<Image>();
    // A corner radius of half the height gives fully round ends: a button 128 high gets a radius
    // of 64.
    image->SetSprite(UISprites::RoundedRect(static_cast<int>(size.y * 0.5f)));
    // A primary button keeps the colours it was created with. A secondary one changes background
    // and text together, so the text stays readable on the light fill.
    if (!primary) {
        image->SetColor(kSecondary);
        button->transform().Find("Text")->gameObject().GetComponent<Text>()->SetColor(
            UITheme::Default().text);
    }
    button->onClick.AddListener(std::move(action));
    return button;
}

/// A full-screen layer of its own canvas with a scrim that catches every tap behind the panel.
RectTransform* Layer(const std::string& name, int order, float scrimAlpha) {
    // The order decides which canvas lies on top. The screens built here use 12 for the
    // celebration, 15 for the finish screen, 20 for pause and 30 for the advert notice.
    Canvas* canvas = DefaultControls::CreateCanvas(name, order);
    RectTransform* root = &canvas->rectTransform();
    RectTransform* scrim = RectTransform::Create("Scrim", root);
    scrim->StretchToParent();
    Color c = UITheme::Default().scrim;
    c.a = scrimAlpha;
    // Unlike the decorations, this image keeps its raycast target on, which is what stops the
    // taps. It is made before any panel content, so the panel lies above it and stays usable.
    scrim->gameObject().AddComponent<Image>()->SetColor(c);
    return root;
}

// The chip is a child of the button, so it is shown and hidden with it, and it takes no presses,
// so the button works under it too.
void AdChipOn(Button* button) {
    RectTransform* host = RectTransform::Of(button->gameObject());
    RectTransform* chip = Rect(host, "AdChip", {1.0f, 1.0f}, {0.5f, 0.5f}, {-36.0f, -6.0f}, {84.0f, 48.0f});
    auto* image = chip->gameObject().AddComponent<Image>();
    image->SetSprite(UISprites::RoundedRect(24));
    image->SetType(Image::Type::Sliced);
    image->SetColor(kAdChip);
    image->raycastTarget = false;
    RectTransform::Of(Label(chip, "Text", "AD", 28.0f, Color::white(), true)->gameObject())
        ->StretchToParent();
}

void BuildTools(PuzzlePlayObjects& ui, RectTransform* bar, const Localization* /*localization*/) {
    // The bar covers the whole canvas: its top row holds pause, the hints and zoom, its lower row the
    // board view switches, just above the tray.
    bar->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    bar->SetPivot({0.5f, 0.5f});
    bar->SetSizeDelta({0.0f, 0.0f});
    bar->SetAnchoredPosition({0.0f, 0.0f});

    // Anchor and pivot are both the upper left corner, so the margin is the gap to the screen's
    // edges; the negative y goes down.
    Tool(bar, "PauseButton", "pause", {0.0f, 1.0f}, {0.0f, 1.0f}, {kMargin, -kMargin},
         On(&PuzzleManager::Pause));
    // One button plus a gap of 40. The tools of the top row stand at 0, 1, 2 and 3 steps from the
    // margin, with the offer in the last place, so hiding it leaves no hole between the others.
    const float step = kIconButton + 40.0f;
    Button* hint = Tool(bar, "HintButton", "lightbulb", {0.0f, 1.0f}, {0.0f, 1.0f},
                        {kMargin + step, -kMargin}, On(&PuzzleManager::ActivateHint));
    CounterChip(hint, ui.hintsAmountText, ui.hintsAdImage);
    Button* picture = Tool(bar, "PictureHintButton", "image", {0.0f, 1.0f}, {0.0f, 1.0f},
                           {kMargin + 2.0f * step, -kMargin}, On(&PuzzleManager::ActivateImageBGHint));
    CounterChip(picture, ui.imageBGHintsAmountText, ui.imageBGHintsAdImage);
    // The offer comes and goes with its shadow.
    RectTransform* offer = RectTransform::Create("ExtraHintsOffer", bar);
    // The holder covers the whole bar, so the corner anchors of the button inside mean the same
    // corner as for its neighbours.
    offer->StretchToParent();
    Button* extra = Tool(offer, "ExtraHintsButton", "card_giftcard", {0.0f, 1.0f}, {0.0f, 1.0f},
                         {kMargin + 3.0f * step, -kMargin}, On(&PuzzleManager::ClickExtraHints));
    extra->gameObject().GetComponent<Image>()->SetColor(kCoinGold);
    AdChipOn(extra);
    // The holder is stored, not the button, so that switching it also switches the button's shadow
    // and chip.
    ui.extraHintsButton = &offer->gameObject();

    RectTransform* row = RectTransform::Create("ToolButtons", bar);
    // Anchored at the tray's height as a fraction of the screen, the row keeps its 36 units above
    // the tray on every screen shape.
    row->SetAnchors({0.0f, kTrayViewportHeight}, {1.0f, kTrayViewportHeight});
    row->SetPivot({0.5f, 0.0f});
    row->SetSizeDelta({0.0f, kIconButton});
    row->SetAnchoredPosition({0.0f, 36.0f});
    ui.toolButtons = &row->gameObject();
    // Pairs each button's name and icon with the controller method it calls. The loop below and
    // the width computed for the row both count on exactly four entries.
    struct Entry {
        const char* name;
        const char* icon;
        void (PuzzleManager::*action)();
    };
    const Entry entries[] = {{"PieceTypeButton", "extension", &PuzzleManager::ChangePieceTypeClick},
                             {"BackgroundButton", "contrast", &PuzzleManager::ChangeBG},
                             {"ShowPictureButton", "visibility", &PuzzleManager::ToggleShowFinalImage},
                             {"ReturnPiecesButton", "move_down", &PuzzleManager::ClickReturnPieces}};
    const float gap = 56.0f;
    const float width = 4.0f * kIconButton + 3.0f * gap;
    for (int i = 0; i < 4; ++i) {
        // Positions are button centres, spread evenly about the middle of the row. With a button
        // width b, the first is at -(1.5b + 84) and the last at 1.5b + 84.
        const float x = -width * 0.5f + kIconButton * 0.5f + static_cast<float>(i) * (kIconButton + gap);
        Text* glyph = nullptr;
        Tool(row, entries[i].name, entries[i].icon, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, 0.0f},
             On(entries[i].action), &glyph);
        // The first entry's glyph is kept for the controller, which can then show a different
        // piece type on it. Reordering the table would hand over the wrong glyph.
        if (i == 0) {
            ui.puzzlePieceButtonImg = glyph;
        }
    }
}

/// An icon toggle and a slider on one line, with the line's name above.
Slider* VolumeLine(RectTransform* card, const std::string& name, const std::string& title, const char* icon,
                   float y, void (PuzzleManager::*toggle)(), void (PuzzleManager::*set)(float),
                   Text** glyph) {
    // The y given is the top of the line, measured down from the card's top as a negative number.
    // The caption stands at y and the toggle begins 60 lower.
    const UITheme& theme = UITheme::Default();
    Text* caption = Label(card, name + "Title", title, 36.0f, theme.mutedText);
    caption->SetAlignment(TextAnchor::MiddleLeft);
    Place(caption->gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {64.0f, y});
    RectTransform::Of(caption->gameObject())->SetSizeDelta({600.0f, 48.0f});
    Tool(card, name + "Toggle", icon, {0.0f, 1.0f}, {0.0f, 1.0f}, {64.0f, y - 60.0f}, On(toggle), glyph,
         112.0f);
    Slider* slider = DefaultControls::CreateSlider(card, name + "Slider", 560.0f);
    // The toggle is 112 high and starts at y - 60, so its middle is at y - 116. The slider's pivot
    // is at half its height, which puts both on one axis. Its left edge at 216 leaves 40 after the
    // toggle, which ends at 64 + 112 = 176.
    Place(slider->gameObject(), {0.0f, 1.0f}, {0.0f, 0.5f}, {216.0f, y - 116.0f});
    // The slider passes its new value on to the controller's setter. The instance is checked on
    // each change, so a value set before the controller exists goes nowhere.
    slider->onValueChanged.AddListener([set](float v) {
        if (PuzzleManager::Instance != nullptr) {
            (PuzzleManager::Instance->*set)(v);
        }
    });
    return slider;
}

// Builds the pause layer and leaves it switched off. The content hangs from the card's top and the
// buttons stand on its bottom, so a change of the card's height widens or narrows the space
// between them.
void BuildPause(PuzzlePlayObjects& ui, const Localization* localization) {
    const UITheme& theme = UITheme::Default();
    RectTransform* root = Layer("PauseScreen", 20, 0.45f);
    // The layer's root is stored, so switching it takes the scrim, the card and the card's shadow
    // together.
    ui.pauseScreen = &root->gameObject();
    const Vector2 size{888.0f, 1080.0f};
    Image* card = Card(root, "PausePanel", size);
    RectTransform* c = RectTransform::Of(card->gameObject());
    Text* title = Label(c, "Title", L(localization, "Puzzle/Paused"), 64.0f, theme.text, true);
    Place(title->gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -56.0f});
    RectTransform::Of(title->gameObject())->SetSizeDelta({760.0f, 80.0f});
    // Starts empty; the pointer in ui is there for the time to be filled in later.
    ui.solveTimeText = Label(c, "SolveTime", "", 40.0f, theme.mutedText);
    Place(ui.solveTimeText->gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -144.0f});
    RectTransform::Of(ui.solveTimeText->gameObject())->SetSizeDelta({760.0f, 56.0f});

    // The two lines are 204 apart. The first ends at -236 - 60 - 112 = -408, which leaves 32
    // before the second begins at -440.
    ui.bgmSlider =
        VolumeLine(c, "Music", L(localization, "Puzzle/Music"), "music_note", -236.0f,
                   &PuzzleManager::ToggleBgmVolume, &PuzzleManager::SetBgmVolume, &ui.bgmToggleGlyph);
    ui.sfxSlider =
        VolumeLine(c, "Sound", L(localization, "Puzzle/Sound"), "volume_up", -440.0f,
                   &PuzzleManager::ToggleSfxVolume, &PuzzleManager::SetSfxVolume, &ui.sfxToggleGlyph);

    Button* resume = Pill(c, "ResumeButton", L(localization, "Puzzle/Resume"), {600.0f, 128.0f}, true,
                          On(&PuzzleManager::UnPause));
    Place(resume->gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 232.0f});
    // This button's right edge is 12 left of the middle and the next one's left edge 12 right of
    // it. Together they take 372 + 24 + 372 = 768 of the card's 888, leaving 60 at each side.
    Button* fresh = Pill(c, "PauseNewPuzzleButton", L(localization, "Puzzle/New Puzzle"), {372.0f, 112.0f},
                         false, On(&PuzzleManager::NewPuzzle));
    Place(fresh->gameObject(), {0.5f, 0.0f}, {1.0f, 0.0f}, {-12.0f, 72.0f});
    Button* menu = Pill(c, "PauseMenuButton", L(localization, "Puzzle/Main Menu"), {372.0f, 112.0f}, false,
                        On(&PuzzleManager::ReturnToMenu));
    Place(menu->gameObject(), {0.5f, 0.0f}, {0.0f, 0.0f}, {12.0f, 72.0f});
    root->gameObject().SetActive(false);
}

void BuildNoAdPanel(PuzzlePlayObjects& ui, const Localization* localization) {
    const UITheme& theme = UITheme::Default();
    // The order of 30 puts this notice above the other screens built here, including pause at 20.
    RectTransform* root = Layer("NoAdScreen", 30, 0.45f);
    Image* card = Card(root, "NoAdPanel", {820.0f, 520.0f});
    RectTransform* c = RectTransform::Of(card->gameObject());
    Text* icon = Glyph(c, "Icon", "wifi_off", 110.0f, theme.primary);
    Place(icon->gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f});
    RectTransform::Of(icon->gameObject())->SetSizeDelta({140.0f, 130.0f});
    Text* body = Label(c, "Text", L(localization, "Puzzle/No Ad"), 40.0f, theme.text);
    // When the lookup gives back the key itself, as it does without a localization, a plain
    // English sentence takes its place, so the player never reads a raw key here.
    if (body->text() == "Puzzle/No Ad") {
        body->SetText("No advert is available right now. Please try again in a moment.");
    }
    // The message is longer than one line, so it wraps within the fixed width set below.
    body->SetWrap(true);
    Place(body->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f});
    RectTransform::Of(body->gameObject())->SetSizeDelta({700.0f, 150.0f});
    Button* close = Pill(c, "NoAdCloseButton", L(localization, "Puzzle/Continue"), {480.0f, 120.0f}, true,
                         On(&PuzzleManager::CloseNoAdPanel));
    Place(close->gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 48.0f});
    // As with the pause screen, the root is stored so that the scrim goes away together with the
    // notice.
    ui.noAdPanel = &root->gameObject();
    root->gameObject().SetActive(false);
}

/// Coins chip: a gold disc and the balance.
void BuildCoinChip(PuzzlePlayObjects& ui, RectTransform* root) {
    const UITheme& theme = UITheme::Default();
    // The shadow gets the same anchor, pivot, position and size as the chip; the helper does the
    // widening and the drop.
    Shadow(root, "CoinsShadow", {1.0f, 1.0f}, {1.0f, 1.0f}, {-kMargin, -kMargin}, {300.0f, 104.0f}, 14.0f,
           6.0f, 0.2f);
    RectTransform* chip =
        Rect(root, "Coins", {1.0f, 1.0f}, {1.0f, 1.0f}, {-kMargin, -kMargin}, {300.0f, 104.0f});
    auto* bg = chip->gameObject().AddComponent<Image>();
    // Half of the chip's height of 104, which makes its ends round.
    bg->SetSprite(UISprites::RoundedRect(52));
    bg->SetType(Image::Type::Sliced);
    bg->SetColor(Color(theme.panel.r, theme.panel.g, theme.panel.b, 1.0f));
    Text* coin = Glyph(chip, "CoinIcon", "monetization_on", 72.0f, kCoinGold);
    Place(coin->gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f});
    RectTransform::Of(coin->gameObject())->SetSizeDelta({80.0f, 80.0f});
    ui.coinsText = Label(chip, "CoinsText", "0", 48.0f, theme.text, true);
    // The coin ends at 20 + 80 = 100 and the balance begins at 108. With a width of 172 it ends at
    // 280, inside the chip's 300; left alignment keeps it next to the coin however many digits it
    // has.
    Place(ui.coinsText->gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {108.0f, 0.0f});
    RectTransform::Of(ui.coinsText->gameObject())->SetSizeDelta({172.0f, 80.0f});
    ui.coinsText->SetAlignment(TextAnchor::MiddleLeft);
}

// Builds the card with the solved puzzle's figures, the reward and the offers. It adds no scrim
// and does not hide itself: it belongs to the finish screen, which starts switched off.
void BuildRewardPanel(PuzzlePlayObjects& ui, RectTransform* root, const Localization* localization) {
    const UITheme& theme = UITheme::Default();
    RectTransform* holder = RectTransform::Create("RewardPanelHolder", root);
    // The holder fills the screen so the card stays centred, and it is what gets stored, since the
    // card's shadow lies beside the card and not in it.
    holder->StretchToParent();
    Image* card = Card(holder, "RewardPanel", {888.0f, 980.0f});
    ui.rewardPanel = &holder->gameObject();
    RectTransform* c = RectTransform::Of(card->gameObject());
    Text* star = Glyph(c, "Icon", "emoji_events", 130.0f, kCoinGold);
    Place(star->gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f});
    RectTransform::Of(star->gameObject())->SetSizeDelta({160.0f, 150.0f});
    Text* title = Label(c, "Title", L(localization, "Puzzle/Completed"), 60.0f, theme.text, true);
    Place(title->gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -196.0f});
    RectTransform::Of(title->gameObject())->SetSizeDelta({800.0f, 80.0f});

    // Two figures of the solved puzzle.
    ui.sharePiecesAmountText = Label(c, "PiecesAmount", "", 40.0f, theme.mutedText);
    // The two figures meet at the card's middle: this one ends 20 left of it, the solve time
    // begins 20 right of it, and each is 340 wide.
    Place(ui.sharePiecesAmountText->gameObject(), {0.5f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -296.0f});
    RectTransform::Of(ui.sharePiecesAmountText->gameObject())->SetSizeDelta({340.0f, 110.0f});
    ui.shareSolveTimeText = Label(c, "SolveTimeShare", "", 40.0f, theme.mutedText);
    Place(ui.shareSolveTimeText->gameObject(), {0.5f, 1.0f}, {0.0f, 1.0f}, {20.0f, -296.0f});
    RectTransform::Of(ui.shareSolveTimeText->gameObject())->SetSizeDelta({340.0f, 110.0f});

    Text* rewardTitle = Label(c, "RewardTitle", L(localization, "Puzzle/Reward"), 36.0f, theme.mutedText);
    Place(rewardTitle->gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -432.0f});
    RectTransform::Of(rewardTitle->gameObject())->SetSizeDelta({600.0f, 48.0f});
    RectTransform* rewardRow =
        Rect(c, "RewardRow", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -484.0f}, {400.0f, 100.0f});
    Text* coin = Glyph(rewardRow, "CoinIcon", "monetization_on", 84.0f, kCoinGold);
    // The coin's right edge is 8 left of the row's middle and the amount starts 8 right of it, so
    // the coin stays put while a longer amount grows to the right.
    Place(coin->gameObject(), {0.5f, 0.5f}, {1.0f, 0.5f}, {-8.0f, 0.0f});
    RectTransform::Of(coin->gameObject())->SetSizeDelta({96.0f, 96.0f});
    ui.rewardCoinsText = Label(rewardRow, "RewardCoinsText", "", 72.0f, theme.text, true);
    ui.rewardCoinsText->SetAlignment(TextAnchor::MiddleLeft);
    Place(ui.rewardCoinsText->gameObject(), {0.5f, 0.5f}, {0.0f, 0.5f}, {8.0f, 0.0f});
    RectTransform::Of(ui.rewardCoinsText->gameObject())->SetSizeDelta({200.0f, 96.0f});

    // This offer and the extra coins offer take the same place on the card and call the same
    // method. They are stored separately, so the controller can choose which of the two is to be
    // seen.
    Button* doubled = Pill(c, "AdFor2xRewardButton", L(localization, "Puzzle/2x Reward"), {640.0f, 128.0f},
                           true, On(&PuzzleManager::ClickAdForExtraReward));
    Place(doubled->gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 200.0f});
    AdChipOn(doubled);
    ui.adFor2xRewardButton = &doubled->gameObject();
    Button* extra = Pill(c, "AdForExtraCoinsButton", L(localization, "Puzzle/Extra Coins"), {640.0f, 128.0f},
                         true, On(&PuzzleManager::ClickAdForExtraReward));
    Place(extra->gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 200.0f});
    AdChipOn(extra);
    ui.adForExtraCoinsButton = &extra->gameObject();
    // Secondary in colour and lower than the offers: it begins 56 from the bottom and ends at 168,
    // which leaves 32 below the offer at 200.
    Button* next = Pill(c, "ContinueRewardButton", L(localization, "Puzzle/Continue"), {640.0f, 112.0f},
                        false, On(&PuzzleManager::ClickContinueRewardPanel));
    Place(next->gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 56.0f});
}

/// A round finish button with its caption below.
void FinishIcon(RectTransform* row, const std::string& name, const char* icon, const std::string& caption,
                float x, void (PuzzleManager::*action)()) {
    const UITheme& theme = UITheme::Default();
    // The tool hangs from the top of the row, so its lower edge is one button size down; the
    // caption starts 8 below that.
    Button* button = Tool(row, name, icon, {0.5f, 1.0f}, {0.5f, 1.0f}, {x, 0.0f}, On(action));
    (void)button;
    Text* label = Label(row, name + "Caption", caption, 30.0f, theme.text);
    Place(label->gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {x, -kIconButton - 8.0f});
    RectTransform::Of(label->gameObject())->SetSizeDelta({220.0f, 44.0f});
    // Captions are 220 wide, the same as the distance between neighbouring icons, so they can
    // touch but not overlap. A long translation is reduced from 30 down to 24 at the least to fit.
    label->SetBestFit(true, 24.0f, 30.0f);
}

void BuildFinishButtons(PuzzlePlayObjects& ui, RectTransform* root, const Localization* localization) {
    // The icons take the upper 190 of the block's 420 and the two buttons the lower 120, which
    // leaves 110 between them.
    RectTransform* block =
        Rect(root, "FinishButtons", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {984.0f, 420.0f});
    ui.finishButtons = &block->gameObject();
    RectTransform* icons =
        Rect(block, "FinishIcons", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {984.0f, 190.0f});
    FinishIcon(icons, "MenuButton", "home", L(localization, "Puzzle/Main Menu"), -330.0f,
               &PuzzleManager::ReturnToMenu);
    FinishIcon(icons, "GalleryButton", "photo_library", L(localization, "Puzzle/Gallery"), -110.0f,
               &PuzzleManager::ReturnToGallery);
    FinishIcon(icons, "MyPuzzlesButton", "collections_bookmark", L(localization, "Puzzle/My Puzzles"), 110.0f,
               &PuzzleManager::ReturnToMyPuzzles);
    // The share icon has a holder of its own, so it can be switched together with its shadow and
    // caption. The holder has the icons' size and place, so x 330 means the same as it would in
    // the row itself.
    RectTransform* shareHolder =
        Rect(icons, "ShareHolder", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {984.0f, 190.0f});
    FinishIcon(shareHolder, "ShareButton", "share", L(localization, "Puzzle/Share"), 330.0f,
               &PuzzleManager::ClickShareImage);
    ui.shareButton = &shareHolder->gameObject();

    Button* buy = Pill(block, "BuyPictureButton", L(localization, "Puzzle/Buy Picture"), {440.0f, 120.0f},
                       false, On(&PuzzleManager::BuyPuzzleImage));
    Place(buy->gameObject(), {0.5f, 0.0f}, {1.0f, 0.0f}, {-12.0f, 0.0f});
    // The button itself is stored here, not its object as for most other controls.
    ui.buyImageButton = buy;
    Button* fresh = Pill(block, "NewPuzzleButton", L(localization, "Puzzle/New Puzzle"), {440.0f, 120.0f},
                         true, On(&PuzzleManager::NewPuzzle));
    Place(fresh->gameObject(), {0.5f, 0.0f}, {0.0f, 0.0f}, {12.0f, 0.0f});
}

// Builds the finish screen in two stages that share one canvas: the reward panel is on from the
// start, while the time text and the finish buttons are off. Switching the screen on therefore
// shows the reward first, and the rest has to be switched on separately.
void BuildFinishScreen(PuzzlePlayObjects& ui, const Localization* localization) {
    const UITheme& theme = UITheme::Default();
    // The canvas is made directly and not through Layer, so there is no scrim and the solved
    // picture stays undimmed behind it.
    Canvas* canvas = DefaultControls::CreateCanvas("FinishScreen", 15);
    RectTransform* root = &canvas->rectTransform();
    ui.finishScreen = &root->gameObject();
    BuildCoinChip(ui, root);
    ui.solveTimeFinishText = Label(root, "SolveTimeFinishText", "", 44.0f, theme.text, true);
    Place(ui.solveTimeFinishText->gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {kMargin, -kMargin});
    // With a height of 104 and the same margin from the top, the text lines up with the coins chip
    // on the other side.
    RectTransform::Of(ui.solveTimeFinishText->gameObject())->SetSizeDelta({620.0f, 104.0f});
    ui.solveTimeFinishText->SetAlignment(TextAnchor::MiddleLeft);
    ui.solveTimeFinishText->gameObject().SetActive(false);
    BuildRewardPanel(ui, root, localization);
    BuildFinishButtons(ui, root, localization);
    ui.finishButtons->SetActive(false);
    root->gameObject().SetActive(false);
}

void BuildCelebration(PuzzlePlayObjects& ui) {
    // The order of 12 keeps the effect below the finish screen at 15, so the panels stay readable.
    Canvas* canvas = DefaultControls::CreateCanvas("FinishEffects", 12);
    RectTransform* root = &canvas->rectTransform();
    RectTransform* burst = RectTransform::Create("FinishCelebration", root);
    // A rectangle without size, in the middle and 60 percent of the way up the screen, gives the
    // celebration a single point as its parent.
    burst->SetAnchors({0.5f, 0.6f}, {0.5f, 0.6f});
    burst->SetSizeDelta({0.0f, 0.0f});
    auto* celebration = burst->gameObject().AddComponent<FinishCelebration>();
    // Built once while the object is still active and then switched off; what gets stored is the
    // object to switch on, with its parts already made.
    celebration->Build(burst, {UITheme::Default().primary, kCoinGold, Color(0.35f, 0.78f, 0.62f, 1.0f),
                               Color(0.95f, 0.45f, 0.55f, 1.0f), Color::white()});
    ui.finishEffect = &burst->gameObject();
    burst->gameObject().SetActive(false);
}

// Builds a small scene of its own in the world, not on a canvas: a camera that draws the picture
// and its stamps into a square texture.
void BuildShareCard(PuzzlePlayObjects& ui) {
    GameObject* card = GameObject::Create("ShareCard");
    card->transform().SetPosition(kShareCardPosition);
    // An orthographic size is half the view's height, so dividing by 200 gives 100 pixels to a
    // world unit. A size of 1000, for example, gives a half of 5 and a view 10 units high.
    const float half = PuzzleManager::kShareSize / 200.0f;
    GameObject* cameraObject = GameObject::Create("ShareCamera", &card->transform());
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(half);
    // The mask has a single bit set, so the board and other objects outside this layer cannot get
    // into the shared picture.
    camera->SetCullingMask(1 << kShareLayer);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.98f, 0.97f, 0.99f, 1.0f));
    camera->SetDepth(-10.0f);
    // The texture is shared between the camera, which draws into it, and ui, which keeps it for
    // whoever needs the finished image.
    ui.imageShared = std::make_shared<RenderTexture>(PuzzleManager::kShareSize, PuzzleManager::kShareSize);
    camera->SetTargetTexture(ui.imageShared);
    ui.shareCamera = camera;

    GameObject* picture = GameObject::Create("SharePuzzleImage", &card->transform());
    picture->SetLayer(kShareLayer);
    // The camera is at z -10 and the picture at 1, while the stamps' parent stays at 0, between
    // the two, so stamps lie in front of the picture.
    picture->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    ui.sharePuzzleImage = picture->AddComponent<SpriteRenderer>();
    GameObject* stamps = GameObject::Create("ShareSprayImages", &card->transform());
    stamps->SetLayer(kShareLayer);
    ui.shareSprayImageObj = stamps;
    ui.shareCard = card;
    // The camera is a child of the card, so switching the card off also stops it from drawing; the
    // card has to be on while a picture is made.
    card->SetActive(false);
}
} // namespace

// Fills objects.play, through which the controller later reaches the controls. The tools go into
// the given bar; the other screens make their own canvases. Just the pointer to the localization
// is kept, so it has to outlive the scene's objects.
void PuzzlePanelsBuilder::Build(PuzzleSceneObjects& objects, RectTransform* /*canvas*/, RectTransform* bar,
                                Localization* localization) {
    PuzzlePlayObjects& ui = objects.play;
    ui.localization = localization;
    BuildTools(ui, bar, localization);
    BuildCelebration(ui);
    BuildFinishScreen(ui, localization);
    BuildPause(ui, localization);
    BuildNoAdPanel(ui, localization);
    BuildShareCard(ui);
    ui.piecePlacedCorrectlySound = AudioClip::Load("sounds/piece_placed.ogg");
    ui.completedPuzzleSound = AudioClip::Load("sounds/puzzle_completed.ogg");
}
