// The settings panel's layout on the 1080-unit-wide reference canvas: sections stack from the top,
// the reward line and the start button sit at the bottom, in the thumb's reach.
#include "menu/PuzzleSettingsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISprites.h"
#include "look/ChoiceLook.h"
#include "look/GameLook.h"
#include "look/LookWidgets.h"
#include "look/RoundedPicture.h"
#include "look/SwitchLook.h"
#include "menu/MainMenuManager.h"
#include "menu/PuzzleSettingsManager.h"
#include "puzzle/PieceShapeGraphic.h"
#include "puzzle/PuzzlePresetsData.h"

#include <string>

namespace {
// Builds the puzzle-settings panel once, switched off, and wires it to its manager. Build creates
// the panel and the manager component, then passes both through the section builders, which create
// the widgets, store pointers to them in the manager's fields and bind each control to a manager
// method. Texts are created empty and registered with the menu by key, which fills them in the
// current language. Cards hang from the top of a shared stack, while the header, reward line and
// start button are tied to the panel's own edges. The back handlers come last, because they need
// the finished custom-size popup.
constexpr float kCardWidth = 984.0f;
/// The section stack's height, and the room kept for it below the header and above the reward line.
constexpr float kStackHeight = 1376.0f;
// With the stack's 1376 and the 336 below, this adds up to 1920, so a canvas 1920 units tall fits
// exactly; one of 2120 leaves 100 extra units above and 100 below the cards.
constexpr float kStackTop = 208.0f;
// The reward line is centred at 276 and 72 tall, so it ends at 312 and leaves 24 units free below
// the stack.
constexpr float kStackBottom = 336.0f;
constexpr float kSlot = 240.0f;
/// Room above the picture slots in their card.
constexpr float kSlotsTop = 24.0f;
/// Touch targets are at least this tall (48 dp on the reference phone).
constexpr float kTouchTarget = 136.0f;
constexpr float kFrame = 8.0f;
// Five tiles of 168 with four gaps of 24 take 936 units, which leaves 24 on either side of the
// card. BuildSizes centres on column 2, so a change here needs a change there.
constexpr int kColumns = 5;
// Indexed by the connector type's integer in BuildShapes; the words only name the tile objects and
// are not shown to the player.
constexpr const char* kShapeKeys[] = {"NoConnector", "Rect", "Trapezoid", "Triangle", "Circle", "Puzzley"};

using L = LookWidgets;

// Offsets are measured upwards, so places below a top anchor have a negative y.
Vector2 Top(float y) {
    return {0.0f, y};
}

/// The four section cards stacked from the top, centred between the header and the reward line, so a
/// tall screen shares its extra height above and below them.
RectTransform* SectionStack(RectTransform* panel) {
    // The room follows the screen's height while the stack keeps its fixed size in the middle of
    // it. In a room shorter than the stack, the cards run over both ends equally.
    RectTransform* room = RectTransform::Create("Sections Room", panel);
    room->StretchToParent(0.0f, kStackBottom, 0.0f, kStackTop);
    return L::Node(room, "Sections", {0.5f, 0.5f}, {0.0f, 0.0f}, {kCardWidth, kStackHeight});
}

/// A card anchored to the top centre of its stack with its top edge at y.
RectTransform* SectionCard(RectTransform* parent, const std::string& name, float top, float height,
                           const GameLook& look) {
    RectTransform* card = L::Card(parent, name, {kCardWidth, height}, look);
    // Anchor and pivot both move to the top edge, so the position given is that of the card's top
    // and a change in height grows the card downwards only.
    card->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    card->SetPivot({0.5f, 1.0f});
    card->SetAnchoredPosition(Top(top));
    return card;
}

// The title is 96 units narrower than the card, which leaves a margin of 48 on each side. Its text
// comes from the key, so the label starts empty.
Text* SectionTitle(RectTransform* card, MainMenuManager& menu, const std::string& key, const GameLook& look) {
    Text* title = L::Label(card, "Title", "", {kCardWidth - 96.0f, 56.0f}, GameLook::kBodySize,
                           look.mutedText, true, TextAnchor::MiddleLeft);
    LookWidgets::Place(RectTransform::Of(title->gameObject()), {0.5f, 1.0f}, {0.0f, -60.0f},
                       {kCardWidth - 96.0f, 56.0f});
    menu.AddLocalizedLabel(title, key);
    return title;
}

/// A choice tile: a rounded muted plate that turns primary while chosen.
Button* ChoiceTile(RectTransform* parent, const std::string& name, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    auto* plate = rect->gameObject().AddComponent<Image>();
    // A sliced sprite keeps its corners unstretched, so one plate serves both the 168 by 136 size
    // tiles and the square shape tiles.
    plate->SetSprite(UISprites::RoundedRect(28));
    plate->SetType(Image::Type::Sliced);
    auto* button = rect->gameObject().AddComponent<Button>();
    L::AddFeel(button);
    // The chosen tile is the one that cannot be pressed: it keeps full colour.
    button->colors.disabledColor = Color::white();
    return button;
}

void BuildHeader(RectTransform* panel, const PuzzleSettingsLayout::Inputs& in, PuzzleSettingsManager* m) {
    Button* back = L::IconButton(panel, "Back Button", "arrow_back", in.look);
    // Positions refer to the widget's centre, so half the button's size is added to each margin:
    // its left edge lands on kMargin and its top edge 48 units below the panel's.
    LookWidgets::Place(
        RectTransform::Of(back->gameObject()), {0.0f, 1.0f},
        {GameLook::kMargin + GameLook::kIconButton * 0.5f, -48.0f - GameLook::kIconButton * 0.5f},
        {GameLook::kIconButton, GameLook::kIconButton});
    // The same call as the back key's handler in Build, so both ways out behave alike.
    back->onClick.AddListener([m] { m->ReturnToMainMenu(); });
    Text* title = L::Label(panel, "Title", "", {640.0f, 96.0f}, 64.0f, in.look.text, true);
    LookWidgets::Place(RectTransform::Of(title->gameObject()), {0.5f, 1.0f},
                       {0.0f, -48.0f - GameLook::kIconButton * 0.5f}, {640.0f, 96.0f});
    in.menu.AddLocalizedLabel(title, "PuzzleSettings/Title");
}

// Fills the first card with two alternatives in the same place: three selectable slots with a
// replace button, and one large frame for a pre-chosen picture. The manager receives pointers to
// both sets.
void BuildPictures(RectTransform* panel, const PuzzleSettingsLayout::Inputs& in, PuzzleSettingsManager* m) {
    RectTransform* card = SectionCard(panel, "Pictures", 0.0f, 432.0f, in.look);
    m->borderNormalColor = in.look.surfaceMuted;
    m->borderSelectedColor = in.look.accent;
    // 240 for the slot, 16 for its two borders and 32 for the gap give 288, so the frames are
    // centred at -288, 0 and 288.
    const float pitch = kSlot + 2.0f * kFrame + 32.0f;
    for (int i = 0; i < 3; ++i) {
        RectTransform* frame = RectTransform::Create("Slot Frame " + std::to_string(i), card);
        // The frame's top edge is 24 below the card's and its bottom edge 280 below. The replace
        // button starts at 288, so the two touch targets do not overlap.
        LookWidgets::Place(frame, {0.5f, 1.0f},
                           {(static_cast<float>(i) - 1.0f) * pitch, -kSlotsTop - kSlot * 0.5f - kFrame},
                           {kSlot + 2.0f * kFrame, kSlot + 2.0f * kFrame});
        auto* border = frame->gameObject().AddComponent<Image>();
        border->SetSprite(UISprites::RoundedRect(36));
        border->SetType(Image::Type::Sliced);
        border->SetColor(m->borderNormalColor);
        RectTransform* slot = RectTransform::Create("Slot " + std::to_string(i), frame);
        // The inset leaves an 8-unit ring of the frame visible around the picture; that ring is
        // the border whose colour marks the selection.
        slot->StretchToParent(kFrame, kFrame, kFrame, kFrame);
        RoundedPicture* picture = RoundedPicture::AddTo(slot, 28.0f);
        auto* button = slot->gameObject().AddComponent<Button>();
        L::AddFeel(button);
        button->onClick.AddListener([m, i] { m->SelectImage(i); });
        // Borders and pictures are added in the same pass, so entry i of both lists belongs to the
        // slot that calls SelectImage(i).
        m->puzzleImageBorders.push_back(border);
        m->puzzleImages.push_back(picture);
    }
    // A full-height touch target under the slots, reaching down to the card's edge.
    const Vector2 replaceSize{560.0f, kTouchTarget};
    Button* replace = L::TextButton(card, "Replace Button", "", replaceSize, in.look);
    LookWidgets::Place(RectTransform::Of(replace->gameObject()), {0.5f, 0.0f},
                       {0.0f, 8.0f + replaceSize.y * 0.5f}, replaceSize);
    // The panel is inactive while it is built, so the search has to include inactive objects;
    // otherwise it would find no text and the next line would use a null pointer.
    Text* replaceText = replace->gameObject().GetComponentInChildren<Text>(true);
    // The left inset of 116 clears the refresh icon, which is centred at 76 and 64 wide and so
    // ends at 108.
    RectTransform::Of(replaceText->gameObject())->StretchToParent(116.0f, 0.0f, 44.0f, 0.0f);
    replaceText->SetAlignment(TextAnchor::MiddleLeft);
    in.menu.AddLocalizedLabel(replaceText, "PuzzleSettings/New Pictures");
    RectTransform* icon = L::Node(RectTransform::Of(replace->gameObject()), "Refresh", {0.0f, 0.5f},
                                  {76.0f, 0.0f}, {64.0f, 64.0f});
    L::Icon(icon, "Glyph", "refresh", 56.0f, in.look.primary);
    replace->onClick.AddListener([m] { m->ClickReplaceImage(); });
    m->replaceImageButton = replace;

    // The pre-chosen picture takes the place of the three slots and the replace button.
    RectTransform* chosen = RectTransform::Create("Prechosen Frame", card);
    LookWidgets::Place(chosen, {0.5f, 0.5f}, {0.0f, 0.0f}, {384.0f, 384.0f});
    auto* chosenBorder = chosen->gameObject().AddComponent<Image>();
    chosenBorder->SetSprite(UISprites::RoundedRect(40));
    chosenBorder->SetType(Image::Type::Sliced);
    chosenBorder->SetColor(in.look.accent);
    RectTransform* chosenPicture = RectTransform::Create("Prechosen Picture", chosen);
    chosenPicture->StretchToParent(kFrame, kFrame, kFrame, kFrame);
    m->puzzleImagePrechosen = RoundedPicture::AddTo(chosenPicture, 32.0f);
    m->puzzleImagePrechosen->image().raycastTarget = false;
    m->puzzleImagePrechosenFrame = &chosen->gameObject();
    // The slots are the starting view; the manager reaches this frame through the pointer stored
    // above.
    chosen->gameObject().SetActive(false);
}

void BuildSizes(RectTransform* panel, const PuzzleSettingsLayout::Inputs& in, PuzzleSettingsManager* m) {
    // Each card starts 32 units below the one before: Pictures ends at 432, so Sizes starts at 464
    // and ends at 888, Shapes runs from 920 to 1208, and Rotation from 1240 to 1376, the stack's
    // height. Changing one height means moving every card below it and adjusting kStackHeight.
    RectTransform* card = SectionCard(panel, "Sizes", -464.0f, 424.0f, in.look);
    SectionTitle(card, in.menu, "PuzzleSettings/Pieces", in.look);
    const Vector2 tile{168.0f, kTouchTarget};
    const float pitchX = tile.x + 24.0f;
    const float pitchY = tile.y + 16.0f;
    m->piecesAmounts = in.presets.piecesAmounts;
    for (std::size_t i = 0; i < m->piecesAmounts.size(); ++i) {
        const int amount = m->piecesAmounts[i];
        // Tiles fill row by row: index 7 gives column 2 of row 1, the middle of the second row.
        // That row ends 408 units down a card of 424, so the card has room for ten amounts and no
        // third row.
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // One special value in the list of amounts marks the custom tile: it opens the popup
        // instead of setting a size, and carries a second text for the chosen size.
        const bool isCustom = amount == PuzzleSettingsManager::kCustomSize;
        Button* button =
            ChoiceTile(card, isCustom ? std::string("Size Custom") : "Size " + std::to_string(amount), tile);
        LookWidgets::Place(
            RectTransform::Of(button->gameObject()), {0.5f, 1.0f},
            {(static_cast<float>(column) - 2.0f) * pitchX, -120.0f - tile.y * 0.5f - row * pitchY}, tile);
        Text* label =
            L::Label(RectTransform::Of(button->gameObject()), "Text", isCustom ? "" : std::to_string(amount),
                     tile, isCustom ? GameLook::kCaptionSize : GameLook::kBodySize, in.look.text, true);
        RectTransform::Of(label->gameObject())->StretchToParent(8.0f, 0.0f, 8.0f, 0.0f);
        // The texts handed to ChoiceLook along with the plate; the custom tile adds its second
        // one.
        std::vector<Graphic*> foreground{label};
        if (isCustom) {
            // "Custom" above the chosen columns x rows.
            RectTransform::Of(label->gameObject())->StretchToParent(8.0f, tile.y * 0.5f, 8.0f, 8.0f);
            in.menu.AddLocalizedLabel(label, "PuzzleSettings/Custom");
            Text* size = L::Label(RectTransform::Of(button->gameObject()), "Size", "", tile,
                                  GameLook::kBodySize, in.look.text, true);
            // Insets run left, bottom, right, top, so this text takes the lower part of the tile
            // and the label above takes the upper half. The boxes overlap by about 11 units.
            RectTransform::Of(size->gameObject())->StretchToParent(8.0f, 8.0f, 8.0f, tile.y * 0.42f);
            m->customSizeButtonText = size;
            foreground.push_back(size);
            button->onClick.AddListener([m] { m->OpenCustomSizePanel(); });
        } else {
            button->onClick.AddListener([m, amount] { m->SetPuzzleSize(amount); });
        }
        button->gameObject().AddComponent<ChoiceLook>(in.look, button->gameObject().GetComponent<Image>(),
                                                      foreground);
        // Buttons are added in the order of piecesAmounts, so the same index finds an amount and
        // its tile.
        m->piecesAmountButton.push_back(button);
    }
}

void BuildShapes(RectTransform* panel, const PuzzleSettingsLayout::Inputs& in, PuzzleSettingsManager* m) {
    RectTransform* card = SectionCard(panel, "Shapes", -920.0f, 288.0f, in.look);
    SectionTitle(card, in.menu, "PuzzleSettings/Piece Shape", in.look);
    const Vector2 tile{136.0f, 136.0f};
    const float pitch = tile.x + 24.0f;
    for (int type = 0; type < 6; ++type) {
        Button* button = ChoiceTile(card, std::string("Shape ") + kShapeKeys[type], tile);
        // Six tiles have no middle one, so the centre falls at 2.5: with a pitch of 160 they sit
        // at -400, -240, -80, 80, 240 and 400.
        LookWidgets::Place(RectTransform::Of(button->gameObject()), {0.5f, 1.0f},
                           {(static_cast<float>(type) - 2.5f) * pitch, -128.0f - tile.y * 0.5f}, tile);
        RectTransform* icon = RectTransform::Create("Shape", RectTransform::Of(button->gameObject()));
        icon->StretchToParent(22.0f, 22.0f, 22.0f, 22.0f);
        auto* shape = icon->gameObject().AddComponent<PieceShapeGraphic>();
        // One integer picks the drawn outline, the value sent to SetConnectorType and the button's
        // place in ConnectorTypeButtons, so the loop's order must stay that of the enum.
        shape->SetConnectorType(static_cast<PuzzlePieceConnectorType>(type));
        // The outline takes no touches itself, which leaves them to the tile's plate.
        shape->raycastTarget = false;
        button->onClick.AddListener([m, type] { m->SetConnectorType(type); });
        button->gameObject().AddComponent<ChoiceLook>(in.look, button->gameObject().GetComponent<Image>(),
                                                      std::vector<Graphic*>{shape});
        m->ConnectorTypeButtons.push_back(button);
    }
}

void BuildRotation(RectTransform* panel, const PuzzleSettingsLayout::Inputs& in, PuzzleSettingsManager* m) {
    RectTransform* card = SectionCard(panel, "Rotation", -1240.0f, 136.0f, in.look);
    Text* label = L::Label(card, "Label", "", {600.0f, 64.0f}, GameLook::kBodySize, in.look.text, false,
                           TextAnchor::MiddleLeft);
    LookWidgets::Place(RectTransform::Of(label->gameObject()), {0.0f, 0.5f}, {48.0f + 300.0f, 0.0f},
                       {600.0f, 64.0f});
    in.menu.AddLocalizedLabel(label, "PuzzleSettings/Rotate Pieces");
    Toggle* toggle = SwitchLook::Create(card, "Rotation Switch", {144.0f, 80.0f}, in.look);
    LookWidgets::Place(RectTransform::Of(toggle->gameObject()), {1.0f, 0.5f}, {-48.0f - 72.0f, 0.0f},
                       {144.0f, 80.0f});
    // The whole row is the switch's touch target: the track alone is shorter than a fingertip.
    RectTransform* row = RectTransform::Create("Touch Area", RectTransform::Of(toggle->gameObject()));
    // The row is a child of the switch, so its offset is taken from there. The switch's centre
    // lies 372 units right of the card's centre, and -(984 - 144) / 2 + 48 gives -372, which puts
    // the row exactly over the card.
    LookWidgets::Place(row, {0.5f, 0.5f}, {-(kCardWidth - 144.0f) * 0.5f + 48.0f, 0.0f},
                       {kCardWidth, 136.0f});
    // Siblings are drawn in order, so being first keeps the touch area behind the switch's own
    // parts.
    row->transform().SetAsFirstSibling();
    // A fully clear image draws nothing but still receives touches, and as the toggle's child it
    // passes them on to the toggle.
    row->gameObject().AddComponent<Image>()->SetColor(Color::clear());
    toggle->onValueChanged.AddListener([m](bool on) { m->TogglePiecesRotation(on); });
    m->rotatablePiecesToggle = toggle;
}

void BuildStart(RectTransform* panel, const PuzzleSettingsLayout::Inputs& in, PuzzleSettingsManager* m) {
    // Tied to the panel's bottom edge rather than to the stack, so the line keeps its distance
    // from the start button on any screen height.
    RectTransform* reward = L::Node(panel, "Reward", {0.5f, 0.0f}, {0.0f, 276.0f}, {720.0f, 72.0f});
    Text* caption = L::Label(reward, "Caption", "", {360.0f, 72.0f}, GameLook::kBodySize, in.look.mutedText,
                             false, TextAnchor::MiddleRight);
    LookWidgets::Place(RectTransform::Of(caption->gameObject()), {0.5f, 0.5f}, {-200.0f, 0.0f},
                       {360.0f, 72.0f});
    in.menu.AddLocalizedLabel(caption, "PuzzleSettings/Reward");
    RectTransform* coin = L::Node(reward, "Coin", {0.5f, 0.5f}, {16.0f, 0.0f}, {64.0f, 64.0f});
    L::Icon(coin, "Glyph", "paid", 60.0f, in.look.accent);
    m->rewardCoinsText = L::Label(reward, "Coins", "", {240.0f, 72.0f}, GameLook::kHeadingSize, in.look.text,
                                  true, TextAnchor::MiddleLeft);
    LookWidgets::Place(RectTransform::Of(m->rewardCoinsText->gameObject()), {0.5f, 0.5f}, {184.0f, 0.0f},
                       {240.0f, 72.0f});

    Button* start = L::PillButton(panel, "Start Button", "", {720.0f, GameLook::kPillHeight}, in.look);
    LookWidgets::Place(RectTransform::Of(start->gameObject()), {0.5f, 0.0f},
                       {0.0f, 72.0f + GameLook::kPillHeight * 0.5f}, {720.0f, GameLook::kPillHeight});
    start->onClick.AddListener([m] { m->StartGame(); });
    m->startButtonText = start->gameObject().GetComponentInChildren<Text>(true);
    in.menu.AddLocalizedLabel(m->startButtonText, "PuzzleSettings/Start");
    Image* badge = L::Chip(RectTransform::Of(start->gameObject()), "AD Badge", "AD", {104.0f, 64.0f},
                           in.look.onPrimary, in.look.primary);
    LookWidgets::Place(RectTransform::Of(badge->gameObject()), {1.0f, 0.5f}, {-48.0f - 52.0f, 0.0f},
                       {104.0f, 64.0f});
    // The badge starts hidden, and the manager keeps its object so that it can be switched on
    // later.
    m->startButtonAdObject = &badge->gameObject();
    badge->gameObject().SetActive(false);
}

// Builds one labelled slider row around height y and hands the number's label back through
// valueText. The caller binds the slider, because columns and rows go to different manager
// methods.
Slider* SizeSlider(RectTransform* card, const std::string& name, const std::string& key, float y,
                   const PuzzleSettingsLayout::Inputs& in, Text*& valueText) {
    Text* label = L::Label(card, name + " Label", "", {400.0f, 64.0f}, GameLook::kBodySize, in.look.text,
                           false, TextAnchor::MiddleLeft);
    LookWidgets::Place(RectTransform::Of(label->gameObject()), {0.0f, 1.0f}, {48.0f + 200.0f, y},
                       {400.0f, 64.0f});
    in.menu.AddLocalizedLabel(label, key);
    valueText = L::Label(card, name + " Value", "", {200.0f, 64.0f}, GameLook::kHeadingSize, in.look.text,
                         true, TextAnchor::MiddleRight);
    LookWidgets::Place(RectTransform::Of(valueText->gameObject()), {1.0f, 1.0f}, {-48.0f - 100.0f, y},
                       {200.0f, 64.0f});
    Slider* slider = DefaultControls::CreateSlider(card, name + " Slider", 760.0f);
    LookWidgets::Place(RectTransform::Of(slider->gameObject()), {0.5f, 1.0f}, {0.0f, y - 96.0f},
                       {760.0f, 64.0f});
    slider->SetWholeNumbers(true);
    // Columns and rows share the same limits, the ones Build also copies into the manager.
    slider->SetRange(static_cast<float>(in.presets.customSizeMin),
                     static_cast<float>(in.presets.customSizeMax));
    // The stock slider in the game's colours.
    for (Image* image : slider->gameObject().GetComponentsInChildren<Image>(true)) {
        // The parts are recognised by their object names alone; a part with another name keeps its
        // stock colour.
        const std::string& part = image->gameObject().name();
        if (part == "Fill" || part == "Ring") {
            image->SetColor(in.look.primary);
        } else if (part == "Background") {
            image->SetColor(in.look.surfaceMuted);
        }
    }
    return slider;
}

// Builds the popup for a custom size: a scrim over the panel with a card holding two sliders, the
// resulting piece count and reward, and the two closing buttons.
void BuildCustomPanel(RectTransform* panel, const PuzzleSettingsLayout::Inputs& in,
                      PuzzleSettingsManager* m) {
    RectTransform* scrim = L::Scrim(panel, "Custom Size Panel", in.look);
    RectTransform* card = L::Card(scrim, "Card", {920.0f, 864.0f}, in.look);
    Text* title = L::Label(card, "Title", "", {800.0f, 80.0f}, 64.0f, in.look.text, true);
    LookWidgets::Place(RectTransform::Of(title->gameObject()), {0.5f, 1.0f}, {0.0f, -96.0f}, {800.0f, 80.0f});
    in.menu.AddLocalizedLabel(title, "PuzzleSettings/Custom");

    m->customColumnsSlider =
        SizeSlider(card, "Columns", "PuzzleSettings/Columns", -200.0f, in, m->customColumnsAmountText);
    m->customRowsSlider =
        SizeSlider(card, "Rows", "PuzzleSettings/Rows", -384.0f, in, m->customRowsAmountText);
    // Bound only after both sliders and their value labels are stored in the manager, so setting
    // the range during construction cannot call into a half-filled manager.
    m->customColumnsSlider->onValueChanged.AddListener([m](float v) { m->SetCustomSizeColumns(v); });
    m->customRowsSlider->onValueChanged.AddListener([m](float v) { m->SetCustomSizeRows(v); });

    m->customPiecesAmountText = L::Label(card, "Pieces", "", {560.0f, 64.0f}, GameLook::kBodySize,
                                         in.look.text, true, TextAnchor::MiddleLeft);
    LookWidgets::Place(RectTransform::Of(m->customPiecesAmountText->gameObject()), {0.0f, 1.0f},
                       {48.0f + 280.0f, -600.0f}, {560.0f, 64.0f});
    RectTransform* coin = L::Node(card, "Coin", {1.0f, 1.0f}, {-48.0f - 200.0f, -600.0f}, {56.0f, 56.0f});
    L::Icon(coin, "Glyph", "paid", 52.0f, in.look.accent);
    m->customRewardCoinsText = L::Label(card, "Reward", "", {160.0f, 64.0f}, GameLook::kBodySize,
                                        in.look.text, true, TextAnchor::MiddleLeft);
    LookWidgets::Place(RectTransform::Of(m->customRewardCoinsText->gameObject()), {1.0f, 1.0f},
                       {-48.0f - 80.0f, -600.0f}, {160.0f, 64.0f});

    const Vector2 buttonSize{320.0f, kTouchTarget};
    Button* cancel = L::TextButton(card, "Cancel Button", "", buttonSize, in.look);
    LookWidgets::Place(RectTransform::Of(cancel->gameObject()), {0.5f, 0.0f},
                       {-200.0f, 48.0f + buttonSize.y * 0.5f}, buttonSize);
    in.menu.AddLocalizedLabel(cancel->gameObject().GetComponentInChildren<Text>(true),
                              "PuzzleSettings/Cancel");
    // Cancel and OK close through different manager methods. The back key uses the cancelling one,
    // so leaving the popup that way does not count as OK.
    cancel->onClick.AddListener([m] { m->CancelCustomSizePanel(); });
    Button* ok = L::PillButton(card, "OK Button", "", buttonSize, in.look);
    LookWidgets::Place(RectTransform::Of(ok->gameObject()), {0.5f, 0.0f},
                       {200.0f, 48.0f + buttonSize.y * 0.5f}, buttonSize);
    in.menu.AddLocalizedLabel(ok->gameObject().GetComponentInChildren<Text>(true), "PuzzleSettings/OK");
    ok->onClick.AddListener([m] { m->CloseCustomSizePanel(); });

    m->customSizePanel = &scrim->gameObject();
    scrim->gameObject().SetActive(false);
}
} // namespace

// Returns the manager, which is a component of the new panel object and lives with it. The panel
// is still inactive on return and has to be shown by the menu.
PuzzleSettingsManager* PuzzleSettingsLayout::Build(const Inputs& in) {
    RectTransform* panel = RectTransform::Create("Puzzle Settings Panel", in.canvas);
    panel->StretchToParent();
    // Built switched off, so the manager sets itself up only when the panel is first shown.
    panel->gameObject().SetActive(false);
    panel->gameObject().AddComponent<Image>()->SetColor(in.look.background);
    auto* m = panel->gameObject().AddComponent<PuzzleSettingsManager>(in.menu.localization());
    // The manager keeps the addresses of the catalogue and the shared assets, so both must outlive
    // the panel.
    m->puzzleImagesData = &in.catalogue;
    m->sharedAssetsData = &in.sharedAssets;
    m->sfxAudio = in.sfx;
    m->noAdPanel = in.noAdPanel;
    m->customSizeMin = in.presets.customSizeMin;
    m->customSizeMax = in.presets.customSizeMax;

    BuildHeader(panel, in, m);
    RectTransform* sections = SectionStack(panel);
    BuildPictures(sections, in, m);
    BuildSizes(sections, in, m);
    BuildShapes(sections, in, m);
    BuildRotation(sections, in, m);
    BuildStart(panel, in, m);
    // Added as the panel's last child, so the scrim is drawn over the header, the cards and the
    // start button.
    BuildCustomPanel(panel, in, m);

    GameObject* custom = m->customSizePanel;
    MainMenuManager& menu = in.menu;
    GameObject* panelObject = &panel->gameObject();
    // Handlers are asked from the last added to the first, so this one goes in before the popup's.
    // The other way round, the back key would leave the whole panel while the popup was still
    // open.
    menu.AddBackHandler([&menu, panelObject, m] {
        // Both checks are needed: ContinueGame also holds the PuzzleSettings state, but without
        // showing this panel, and returning false lets the search go on to other handlers.
        if (!panelObject->activeSelf() || menu.currentMenuState != MainMenuStateType::PuzzleSettings) {
            return false;
        }
        m->ReturnToMainMenu();
        return true;
    });
    menu.AddBackHandler([panelObject, custom, m] {
        // activeSelf reports only an object's own switch, so the popup may still say true inside a
        // hidden panel; the panel is therefore checked too.
        if (!panelObject->activeSelf() || !custom->activeSelf()) {
            return false;
        }
        m->CancelCustomSizePanel();
        return true;
    });
    return m;
}
