// The main screen on the reference canvas: counters at the top, the title, the continue card (or, with
// nothing to continue, a large piece cut from a picture), and the "Play" button in the thumb's reach.
#include "menu/MainMenuLayout.h"

#include "catalogue/SpriteCatalogueLoader.h"
#include "catalogue/SpriteListData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "look/CanvasFit.h"
#include "look/GameLook.h"
#include "look/LookWidgets.h"
#include "look/RoundedPicture.h"
#include "look/ScreenSizedPicture.h"
#include "menu/MainMenuManager.h"
#include "menu/PuzzleSettingsLayout.h"
#include "menu/PuzzleSettingsManager.h"
#include "puzzle/PieceShapeGraphic.h"
#include "puzzle/SharedAssetsData.h"
#include "state/GameManager.h"

#include <algorithm>

namespace {
using L = LookWidgets;

/// The picture the large piece on an empty main screen is cut from.
constexpr const char* kHeroPictureName = "kingfisher";
// The level the scene is built with. MainMenuManager::Start reads it back from the source and
// passes it to GetBgmVolume to get the level that is played.
constexpr float kMusicVolume = 0.6f;

// The scheme follows the puzzle background stored in the save, and is light when there is no game
// manager. Build asks once and hands the same reference to each part, so a changed background
// shows when the scene is built again.
const GameLook& LookForThisVisit() {
    const GameManager* manager = GameManager::Instance;
    return GameLook::Of(manager != nullptr ? GameLook::SchemeFor(manager->saveData.puzzleSave.puzzleBGType)
                                           : LookScheme::Light);
}

/// A counter chip: an icon and a number on a small card.
Text* Counter(RectTransform* parent, const std::string& name, const std::string& icon, Color iconColor,
              float x, const GameLook& look) {
    // A radius of 56 is half the height, which makes the card a pill.
    RectTransform* card = L::Card(parent, name, {280.0f, 112.0f}, look, 56.0f);
    // x is the chip's left edge in the bar, so half the width is added to get its centre.
    LookWidgets::Place(card, {0.0f, 0.5f}, {x + 140.0f, 0.0f}, {280.0f, 112.0f});
    RectTransform* glyph = L::Node(card, "Icon", {0.0f, 0.5f}, {64.0f, 0.0f}, {72.0f, 72.0f});
    L::Icon(glyph, "Glyph", icon, 68.0f, iconColor);
    Text* amount = L::Label(card, "Amount", "0", {160.0f, 80.0f}, GameLook::kHeadingSize, look.text, true,
                            TextAnchor::MiddleLeft);
    // The icon spans 28 to 100, so the number starts at 116, 16 units after it, and ends at 276 of
    // 280.
    LookWidgets::Place(RectTransform::Of(amount->gameObject()), {0.0f, 0.5f}, {116.0f + 80.0f, 0.0f},
                       {160.0f, 80.0f});
    return amount;
}

void BuildTopBar(RectTransform* screen, MainMenuManager* menu, const GameLook& look) {
    RectTransform* bar = RectTransform::Create("Top Buttons", screen);
    bar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar->SetPivot({0.5f, 1.0f});
    bar->SetAnchoredPosition({0.0f, -GameLook::kMargin});
    // The anchors stretch the bar across the screen, so the width here is relative to the screen:
    // minus two margins leaves one on each side.
    bar->SetSizeDelta({-2.0f * GameLook::kMargin, 136.0f});
    menu->topButtons = &bar->gameObject();
    menu->coinsText = Counter(bar, "Coins", "paid", look.accent, 0.0f, look);
    // Starts one gap after the 280-wide coin chip. Counter returns only the number, and the chip
    // is then found as its parent, so the number must stay a direct child of the card.
    menu->ownedHintsText = Counter(bar, "Hints", "lightbulb", look.primary, 280.0f + GameLook::kGap, look);
    // The hint counter is shown together with the daily gifts, which pay hints.
    menu->ownedHintsCounter =
        &RectTransform::Of(menu->ownedHintsText->gameObject())->parentRectTransform()->gameObject();
    menu->ownedHintsCounter->SetActive(false);
}

// The title is fixed text and is not registered with AddLocalizedLabel, so a language change
// leaves it alone.
void BuildTitle(RectTransform* screen, const GameLook& look) {
    Text* title =
        L::Label(screen, "Title", "Tessellune", {960.0f, 140.0f}, GameLook::kTitleSize, look.text, true);
    LookWidgets::Place(RectTransform::Of(title->gameObject()), {0.5f, 1.0f}, {0.0f, -360.0f},
                       {960.0f, 140.0f});
}

/// The welcome picture: a puzzle of it with one piece lifted out, hovering over its corner.
constexpr float kHeroPicture = 720.0f;
// Width of the card's edge left visible around the picture: 720 + 2 * 12 gives a 744 card.
constexpr float kHeroFrame = 12.0f;
// Cells per side, a float because it divides cell coordinates. One cell is 720 / 3 = 240 units
// wide.
constexpr float kHeroGrid = 3.0f;
/// The top middle piece, which holds the bird's head.
const Vector2 kLiftedCell{1.0f, 2.0f};
// Right and up in canvas units, less than one 240-unit cell either way, so the piece still
// overlaps part of its hole.
const Vector2 kLiftedOffset{176.0f, 112.0f};
constexpr float kLiftedScale = 1.08f;

/// A piece-shaped graphic on the lifted cell, in a rectangle that covers the whole picture.
PieceShapeGraphic* CellShape(RectTransform* parent, const std::string& name, Color color,
                             PieceShapeGraphic::Style style) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->StretchToParent();
    auto* shape = rect->gameObject().AddComponent<PieceShapeGraphic>();
    shape->SetConnectorType(PuzzlePieceConnectorType::Circle);
    // The hole, the shadows and the piece all get their outline here. Changing the connectors for
    // one of them alone would leave a piece that no longer matches its hole.
    shape->SetConnectors({true, false, true, false});
    shape->SetCell(kLiftedCell, {kHeroGrid, kHeroGrid});
    shape->SetPictureFrame(true);
    shape->SetStyle(style);
    shape->SetColor(color);
    shape->raycastTarget = false;
    return shape;
}

/// The lifted copy of a cell graphic: moved off its cell and a little larger, about the cell's centre.
void Lift(PieceShapeGraphic* shape, Vector2 offset, float scale) {
    RectTransform* rect = RectTransform::Of(shape->gameObject());
    // Scaling works about the pivot, and the rectangle is the whole picture, so the pivot has to
    // be moved to the cell's centre: (1.5 / 3, 2.5 / 3), about (0.5, 0.83). With a pivot in the
    // middle of the picture, a larger scale would also push the piece upwards.
    rect->SetPivot({(kLiftedCell.x + 0.5f) / kHeroGrid, (kLiftedCell.y + 0.5f) / kHeroGrid});
    rect->StretchToParent();
    // Set after the stretch, so the offset counts from the place where the shape covers its own
    // cell exactly.
    rect->SetAnchoredPosition(offset);
    rect->transform().SetLocalScale({scale, scale, 1.0f});
}

/// With nothing to continue: the welcome picture, drawn from its file at the size it has on screen.
void BuildHero(RectTransform* screen, MainMenuManager* menu, SpriteListData& catalogue,
               const GameLook& look) {
    const float framed = kHeroPicture + 2.0f * kHeroFrame;
    RectTransform* hero = L::Node(screen, "Hero", {0.5f, 0.5f}, {0.0f, 0.0f}, {framed, framed});
    RectTransform* card = L::Card(hero, "Picture Card", {framed, framed}, look, GameLook::kCardRadius);
    card->StretchToParent();
    RectTransform* pictureRect = RectTransform::Create("Picture", card);
    pictureRect->StretchToParent(kHeroFrame, kHeroFrame, kHeroFrame, kHeroFrame);
    // The inner corner is rounder by one frame width less than the card's, which keeps the frame
    // equally wide around the corners.
    RoundedPicture* picture = RoundedPicture::AddTo(pictureRect, GameLook::kCardRadius - kHeroFrame);
    picture->image().raycastTarget = false;

    // The empty cell: a hole in the picture the colour of the board, then the piece's soft shadow
    // falling across the picture, then the piece itself with the board pieces' rim.
    // A recess on the white scheme; on the black one a quiet surface, as black would read as a hole
    // in the screen.
    const float recess = 0.16f;
    // On the light scheme each channel loses 16 percent: a background value of 0.95 becomes about
    // 0.80. Alpha is set to 1 so the picture does not show through the hole.
    const Color hole = look.scheme == LookScheme::Dark
                           ? look.surfaceMuted
                           : Color{look.background.r * (1.0f - recess), look.background.g * (1.0f - recess),
                                   look.background.b * (1.0f - recess), 1.0f};
    // Siblings draw in creation order, so the hole, the shadows and the piece must be created in
    // this sequence, after the picture that is their parent.
    CellShape(pictureRect, "Hole", hole, PieceShapeGraphic::Style::Body)->SetRim(true);
    // Layers that grow and fade: a soft edge without the fringe's spikes at the tabs' sharp corners.
    for (int layer = 0; layer < 4; ++layer) {
        // Each layer is faint and they add up where they overlap: four at 0.09 darken by 1 -
        // 0.91^4, about 31 percent, while the outer edge has a single layer.
        PieceShapeGraphic* shadow = CellShape(pictureRect, "Lifted Shadow " + std::to_string(layer),
                                              {0.0f, 0.0f, 0.0f, 0.09f}, PieceShapeGraphic::Style::Shadow);
        shadow->SetShadowSoftness(0.0f);
        const auto grow = static_cast<float>(layer);
        // Each layer lies further right and down and is larger. Layer 0 is at (186, 90) with scale
        // 1.08, layer 3 at (192, 81) with scale of about 1.14.
        Lift(shadow, {kLiftedOffset.x + 10.0f + 2.0f * grow, kLiftedOffset.y - 22.0f - 3.0f * grow},
             kLiftedScale * (1.0f + 0.018f * grow));
    }
    PieceShapeGraphic* piece =
        CellShape(pictureRect, "Lifted Piece", Color::white(), PieceShapeGraphic::Style::Body);
    // Gets the plain offset and scale, without the shadows' extra shift, so the shadow shows below
    // it and to its right.
    piece->SetRim(true);
    Lift(piece, kLiftedOffset, kLiftedScale);

    std::shared_ptr<Sprite> fallback = catalogue.GetSprite(kHeroPictureName);
    // The named picture may be absent from the catalogue; the first one then takes its place. That
    // can be null too, which the next step allows for.
    if (fallback == nullptr) {
        fallback = catalogue.GetSprite(0);
    }
    // The file to decode is named after the fallback actually found, so the sharp picture replaces
    // the same picture and not another one. With no fallback the default name is still tried.
    const std::string name = fallback != nullptr ? fallback->name() : std::string(kHeroPictureName);
    auto* sized = pictureRect->gameObject().AddComponent<ScreenSizedPicture>(
        SpriteCatalogueLoader(SpriteCatalogueLoader::DefaultFile()).BuiltInFolder() / (name + ".jpg"),
        fallback);
    // Both take the sprite in the same call, so the lifted piece keeps matching the picture it was
    // cut from when the decoded version replaces the fallback.
    sized->OnPicture([picture, piece](const std::shared_ptr<Sprite>& sprite) {
        picture->SetSprite(sprite);
        piece->SetSprite(sprite);
    });
    // RefreshContinuePanel shows this object when there is no puzzle to continue and hides it
    // otherwise.
    menu->continuePlaceholder = &hero->gameObject();
}

void BuildContinueCard(RectTransform* screen, MainMenuManager* menu, const GameLook& look) {
    const Vector2 size{984.0f, 472.0f};
    RectTransform* card = L::Card(screen, "Continue Panel", size, look);
    LookWidgets::Place(card, {0.5f, 0.5f}, {0.0f, 120.0f}, size);
    auto* button = card->gameObject().AddComponent<Button>();
    // The whole card is the button, so its surface is the graphic that reacts to a press.
    button->SetTargetGraphic(L::CardSurface(card));
    L::AddFeel(button);
    button->onClick.AddListener([menu] { menu->ContinueGame(); });

    // The centre is the 48 inset plus half of the 352 frame.
    RectTransform* frame =
        L::Node(card, "Thumbnail Frame", {0.0f, 0.5f}, {48.0f + 176.0f, 0.0f}, {352.0f, 352.0f});
    auto* border = frame->gameObject().AddComponent<Image>();
    border->SetSprite(UISprites::RoundedRect(32));
    border->SetType(Image::Type::Sliced);
    border->SetColor(look.border);
    border->raycastTarget = false;
    RectTransform* thumbnail = RectTransform::Create("Puzzle Image", frame);
    thumbnail->StretchToParent(6.0f, 6.0f, 6.0f, 6.0f);
    // 26 is the border's radius of 32 less its 6 units of width, so both curves run parallel.
    menu->puzzleImage = RoundedPicture::AddTo(thumbnail, 26.0f);
    menu->puzzleImage->image().raycastTarget = false;

    // The text column starts after inset, thumbnail and gap, at 448. Its width is 984 - 448 - 48 =
    // 488, which puts its centre at 692.
    const float columnX = 48.0f + 352.0f + 48.0f;
    const float columnWidth = size.x - columnX - 48.0f;
    Text* heading = L::Label(card, "Heading", "", {columnWidth, 120.0f}, GameLook::kHeadingSize, look.text,
                             true, TextAnchor::UpperLeft);
    heading->SetWrap(true);
    LookWidgets::Place(RectTransform::Of(heading->gameObject()), {0.0f, 1.0f},
                       {columnX + columnWidth * 0.5f, -48.0f - 60.0f}, {columnWidth, 120.0f});
    // The label is created empty; this call fills it and keeps it up to date when the language
    // changes.
    menu->AddLocalizedLabel(heading, "MainMenu/Continue Puzzle");

    Image* progress = L::Chip(card, "Progress", "", {columnWidth, 72.0f}, look.surfaceMuted, look.mutedText,
                              GameLook::kCaptionSize);
    // Measured from the card's top: the heading covers 48 to 168, then a gap of 16, so the chip
    // covers 184 to 256 and its centre is at 220.
    LookWidgets::Place(RectTransform::Of(progress->gameObject()), {0.0f, 1.0f},
                       {columnX + columnWidth * 0.5f, -48.0f - 120.0f - 16.0f - 36.0f}, {columnWidth, 72.0f});
    // Chip returns its image, so the text is looked up below it; true also finds inactive
    // children. RefreshContinuePanel writes the progress into it.
    menu->continuePiecesAmountText = progress->gameObject().GetComponentInChildren<Text>(true);

    RectTransform* action = L::Node(card, "Continue", {0.0f, 0.0f},
                                    {columnX + columnWidth * 0.5f, 48.0f + 52.0f}, {columnWidth, 104.0f});
    auto* plate = action->gameObject().AddComponent<Image>();
    plate->SetSprite(UISprites::RoundedRect(52));
    plate->SetType(Image::Type::Sliced);
    plate->SetColor(look.secondary);
    // This only looks like a button. Ignoring raycasts lets a press on it reach the card, whose
    // button does the work.
    plate->raycastTarget = false;
    Text* label = L::Label(action, "Text", "", {columnWidth - 120.0f, 104.0f}, GameLook::kBodySize,
                           look.onSecondary, true);
    // Narrower than the plate and moved 28 to the right, which leaves the left end to the arrow.
    LookWidgets::Place(RectTransform::Of(label->gameObject()), {0.5f, 0.5f}, {28.0f, 0.0f},
                       {columnWidth - 120.0f, 104.0f});
    menu->AddLocalizedLabel(label, "MainMenu/Continue");
    RectTransform* arrow = L::Node(action, "Icon", {0.0f, 0.5f}, {64.0f, 0.0f}, {64.0f, 64.0f});
    L::Icon(arrow, "Glyph", "play_arrow", 60.0f, look.onSecondary);

    menu->continuePanel = &card->gameObject();
    // Stays hidden until RefreshContinuePanel finds a saved, unfinished puzzle with its picture.
    card->gameObject().SetActive(false);
}

void BuildPlay(RectTransform* screen, MainMenuManager* menu, const GameLook& look) {
    const Vector2 size{760.0f, 176.0f};
    Button* play = L::PillButton(screen, "Play Button", "", size, look);
    // Half the height is added so that the lower edge, not the centre, sits 280 above the bottom
    // of the screen.
    LookWidgets::Place(RectTransform::Of(play->gameObject()), {0.5f, 0.0f}, {0.0f, 280.0f + size.y * 0.5f},
                       size);
    Text* label = play->gameObject().GetComponentInChildren<Text>(true);
    label->SetFontSize(72.0f);
    // Long translations shrink from 72 down to the minimum size instead of overflowing the pill.
    label->SetBestFit(true, GameLook::kMinTextSize, 72.0f);
    menu->AddLocalizedLabel(label, "MainMenu/Play");
    play->onClick.AddListener([menu] { menu->StartRandomPuzzle(); });
}

// Built on the canvas and not on the main screen, so it can cover the settings panel as well. It
// is returned inactive; MainMenuManager opens and closes it.
GameObject* BuildNoAdPanel(RectTransform* canvas, MainMenuManager* menu, const GameLook& look) {
    RectTransform* scrim = L::Scrim(canvas, "No Ad Panel", look);
    RectTransform* card = L::Card(scrim, "Card", {880.0f, 560.0f}, look);
    RectTransform* glyph = L::Node(card, "Icon", {0.5f, 1.0f}, {0.0f, -104.0f}, {96.0f, 96.0f});
    L::Icon(glyph, "Glyph", "hourglass_top", 88.0f, look.primary);
    Text* title = L::Label(card, "Title", "", {780.0f, 80.0f}, GameLook::kHeadingSize, look.text, true);
    LookWidgets::Place(RectTransform::Of(title->gameObject()), {0.5f, 1.0f}, {0.0f, -208.0f},
                       {780.0f, 80.0f});
    menu->AddLocalizedLabel(title, "NoAd/Title");
    Text* body = L::Label(card, "Text", "", {760.0f, 120.0f}, GameLook::kBodySize, look.mutedText);
    body->SetWrap(true);
    LookWidgets::Place(RectTransform::Of(body->gameObject()), {0.5f, 1.0f}, {0.0f, -316.0f},
                       {760.0f, 120.0f});
    menu->AddLocalizedLabel(body, "NoAd/Text");
    Button* close = L::TextButton(card, "Close Button", "", {360.0f, GameLook::kIconButton}, look);
    LookWidgets::Place(RectTransform::Of(close->gameObject()), {0.5f, 0.0f},
                       {0.0f, 40.0f + GameLook::kIconButton * 0.5f}, {360.0f, GameLook::kIconButton});
    menu->AddLocalizedLabel(close->gameObject().GetComponentInChildren<Text>(true), "NoAd/Close");
    close->onClick.AddListener([menu] { menu->CloseNoAdPanel(); });
    scrim->gameObject().SetActive(false);
    return &scrim->gameObject();
}
} // namespace

MainMenuManager* MainMenuLayout::Build(const Inputs& in) {
    const GameLook& look = LookForThisVisit();

    GameObject* root = GameObject::Create("MainMenu");
    auto* music = root->AddComponent<AudioSource>();
    // Start sets the player's volume before it starts the music; playing on awake would get ahead
    // of that.
    music->SetPlayOnAwake(false);
    music->SetLoop(true);
    music->SetClip(AudioClip::Load("sounds/music_loop.ogg"));
    music->SetVolume(kMusicVolume);
    auto* sounds = root->AddComponent<AudioSource>();
    sounds->SetPlayOnAwake(false);
    // The controller's fields are filled in over the rest of this method. That works because its
    // Start runs with the first frame, after Build has returned.
    auto* menu = root->AddComponent<MainMenuManager>(in.localization, in.assetDelivery);
    menu->puzzleImages = &in.catalogue;
    menu->spriteTagsData = &in.tags;
    menu->sharedAssetsData = &in.sharedAssets;
    menu->bgmAudio = music;
    menu->sfxAudio = sounds;

    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    canvas->gameObject().AddComponent<CanvasFit>();
    auto* canvasRect = RectTransform::Of(canvas->gameObject());
    RectTransform* background = RectTransform::Create("Background", canvasRect);
    // Created first on the canvas, so everything else draws over it.
    background->StretchToParent();
    background->gameObject().AddComponent<Image>()->SetColor(look.background);

    RectTransform* screen = RectTransform::Create("Main Screen", canvasRect);
    screen->StretchToParent();
    BuildTopBar(screen, menu, look);
    BuildTitle(screen, look);
    // The hero and the continue card share the middle of the screen. The hero starts visible and
    // the card hidden, and RefreshContinuePanel later chooses between them.
    BuildHero(screen, menu, in.catalogue, look);
    BuildContinueCard(screen, menu, look);
    BuildPlay(screen, menu, look);

    // Built before the settings panel because that panel takes it as an input, which is why its
    // drawing order has to be corrected below.
    GameObject* noAd = BuildNoAdPanel(canvasRect, menu, look);
    PuzzleSettingsManager* settings = PuzzleSettingsLayout::Build(
        {canvasRect, look, *menu, in.catalogue, in.sharedAssets, in.presets, sounds, noAd});
    menu->puzzleSettingsManager = settings;
    menu->puzzleSettingsPanel = &settings->gameObject();
    // The popup draws above the settings panel, which is built after it.
    RectTransform::Of(*noAd)->transform().SetAsLastSibling();
    menu->noAdPanel = noAd;
    // HandleBack asks the newest handler first. Registered last, the popup is asked before any
    // handler added while the settings panel was built. Returning false passes the key on to the
    // next one.
    menu->AddBackHandler([menu, noAd] {
        if (!noAd->activeSelf()) {
            return false;
        }
        menu->CloseNoAdPanel();
        return true;
    });
    return menu;
}
