// The puzzle scene in code. Objects are made in the order their per-frame work must run: the event
// system first (a button's click is seen before the board reads the same release), the cameras and
// their fitting next, the controller last.
#include "puzzle/scene/PuzzleSceneBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/IconFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UITheme.h"
#include "platform/localization/Localization.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/SpriteMesh.h"
#include "puzzle/scene/PieceShadow.h"
#include "puzzle/scene/PuzzleManager.h"
#include "puzzle/scene/PuzzlePanelsBuilder.h"
#include "puzzle/scene/PuzzleSceneStyle.h"
#include "puzzle/scene/ZoomControl.h"
#include "screen/CameraFixer.h"
#include "state/GameManager.h"

namespace {
using namespace PuzzleSceneStyle;

// The mask holds one bit per layer, so a camera draws an object only if the bit 1 << layer is set;
// a mask of 0 draws no objects and leaves just the clear. The viewport is x, y, width and height
// as fractions of the screen.
Camera* MakeCamera(const char* name, Vector3 position, float size, Rect viewport, float depth, int mask) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(size);
    camera->SetRect(viewport);
    camera->SetDepth(depth);
    camera->SetCullingMask(mask);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.93f, 0.925f, 0.91f, 1.0f));
    return camera;
}

// With a parent the position is local to it, without one it is a world position; the scale is
// local in both cases, so a child's scale multiplies with its parent's.
SpriteRenderer* MakeSprite(const char* name, const std::shared_ptr<Sprite>& sprite, int layer,
                           Vector3 position, Vector3 scale, Transform* parent = nullptr,
                           Color color = Color::white()) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLayer(layer);
    if (parent != nullptr) {
        object->transform().SetLocalPosition(position);
    } else {
        object->transform().SetPosition(position);
    }
    object->transform().SetLocalScale(scale);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
    return renderer;
}

// Without a localization the key itself becomes the text, so the scene can still be built.
std::string Localized(const Localization* localization, const char* key) {
    return localization != nullptr ? localization->GetLocalizedString(key) : key;
}

// Only the text and its style are set here; the caller places and sizes the label's rect. Raycasts
// are off so that a label does not take presses meant for what lies under it.
Text* AddLabel(RectTransform* parent, const char* name, const std::string& text, const char* font, float size,
               Color color) {
    RectTransform* rect = RectTransform::Create(name, parent);
    auto* label = rect->gameObject().AddComponent<Text>();
    label->SetFont(Font::FromAssets(font));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetWrap(true);
    label->SetText(text);
    label->raycastTarget = false;
    return label;
}

// Carried through the build steps, which fill it in turn. Later steps read what earlier ones
// stored: BuildBoard needs piecesCamFixer, and BuildTray needs whiteBG.
struct Built {
    PuzzleSceneObjects objects;
    CanvasScaler* scaler = nullptr;
};

void BuildCameras(Built& built) {
    // Both masks include the pieces layer, so a piece shows in whichever view it lies in and can
    // pass from tray to board without changing layer. The board and tray layers each belong to one
    // camera.
    const int boardMask = (1 << kPiecesLayer) | (1 << kBoardLayer);
    const int trayMask = (1 << kPiecesLayer) | (1 << kTrayLayer);
    PuzzleSceneObjects& o = built.objects;
    // Clears what no other camera covers (the banner's room) in the background's colour.
    o.backgroundCamera =
        MakeCamera("Background Camera", kBoardCameraPosition, 1.0f, {0.0f, 0.0f, 1.0f, 1.0f}, -2.0f, 0);
    // The board view starts where the tray view ends, so the two fill the height without overlap.
    // With a tray height of 0.25, the tray covers 0 to 0.25 and the board 0.25 to 1.
    o.mainCamera = MakeCamera("Main Camera", kBoardCameraPosition, kBoardViewSize,
                              {0.0f, kTrayViewportHeight, 1.0f, 1.0f - kTrayViewportHeight}, 0.0f, boardMask);
    o.mainCamera->SetMain(true);
    o.piecesCam = MakeCamera("Pieces Camera", kTrayCameraPosition, kTrayViewSize,
                             {0.0f, 0.0f, 1.0f, kTrayViewportHeight}, 1.0f, trayMask);
    o.mainCameraFixer = o.mainCamera->gameObject().AddComponent<CameraFixer>();
    o.mainCameraFixer->isHeightAffectedPaddingAtBottom = true;
    o.piecesCamFixer = o.piecesCam->gameObject().AddComponent<CameraFixer>();
    // On a tall screen the tray keeps its 16:9 share and hands the rest to the board camera, whose
    // objects shrink to keep their size on screen.
    o.piecesCamFixer->giveExtraHeightTo = o.mainCameraFixer;
}

void BuildBoard(Built& built) {
    PuzzleSceneObjects& o = built.objects;
    o.whiteBG = WhiteBackground();
    o.blackBG = BlackBackground();
    // Backgrounds are far larger than any view, so no screen shape shows their edges.
    o.bgSpriteRenderer = MakeSprite("Background", o.whiteBG, kBoardLayer,
                                    {kBoardCameraPosition.x, kBoardCameraPosition.y, kBackgroundDepth},
                                    {kBoardViewSize * 6.0f, kBoardViewSize * 6.0f, 1.0f});
    // Puts the board's top edge kBoardTopGap below y = kBoardViewSize. With a view size of 10, a
    // gap of 1 and a side of 12, the centre is at 10 - 1 - 6 = 3 and the top edge at 9.
    const float boardY = kBoardViewSize - kBoardTopGap - kBoardSide * 0.5f;
    o.puzzlePlacementSpriteRenderer = MakeSprite("PuzzlePlacement", BoardSurface(), kBoardLayer,
                                                 {0.0f, boardY, kBoardDepth}, {kBoardSide, kBoardSide, 1.0f});
    o.puzzlePlacementTransform = &o.puzzlePlacementSpriteRenderer->transform();
    // The outline is a child of the board, so its scale is relative to the board's side: a margin
    // of 0.01 gives 1.02, one hundredth of the side showing on each edge. It follows the board
    // when that is moved or scaled.
    const float outline = 1.0f + 2.0f * kOutlineMargin;
    o.bgOutlineSpriteRenderer = MakeSprite("BoardOutline", BoardOutline(), kBoardLayer, {0.0f, 0.0f, -0.1f},
                                           {outline, outline, 1.0f}, o.puzzlePlacementTransform);

    GameObject* imageBg = GameObject::Create("ImageBG");
    imageBg->SetLayer(kBoardLayer);
    imageBg->transform().SetPosition({0.0f, boardY, kImageBgDepth});
    // Something cellSize wide in local units comes out kBoardSide wide, matching the board. With a
    // side of 12 and a cell size of 4 the scale is 3, and 4 * 3 = 12.
    imageBg->transform().SetLocalScale(
        {kBoardSide / PuzzlePiece::cellSize, kBoardSide / PuzzlePiece::cellSize, 1.0f});
    imageBg->AddComponent<MeshRenderer>();
    o.imageBGRenderer = imageBg->AddComponent<SpriteMesh>();
    o.imageBGRenderer->color = Color(1.0f, 1.0f, 1.0f, 0.3f);
    imageBg->SetActive(false);

    // The image background is a root object at the board's place, not its child, so it must be
    // listed too or it would no longer match the board after scaling. The outline needs no entry,
    // since it scales with its parent.
    o.piecesCamFixer->transformsToScaleOnWide = {o.puzzlePlacementTransform, &imageBg->transform()};
}

// Everything here is placed relative to the tray camera and on the tray layer, so the board camera
// never draws it. The shade lies 1 unit and the edge 2 units nearer the camera than the
// background, which fixes what covers what.
void BuildTray(Built& built) {
    PuzzleSceneObjects& o = built.objects;
    const Vector3 cam = kTrayCameraPosition;
    o.bgPiecesSpriteRenderer =
        MakeSprite("PiecesBackground", o.whiteBG, kTrayLayer, {cam.x, cam.y, cam.z + kBackgroundDepth},
                   {kTrayViewSize * 40.0f, kTrayViewSize * 6.0f, 1.0f});
    // A faint band and a hairline at its top edge set the tray apart on either background.
    MakeSprite("PiecesShade", Plain(), kTrayLayer, {cam.x, cam.y, cam.z + kBackgroundDepth - 1.0f},
               {kTrayViewSize * 40.0f, kTrayViewSize * 6.0f, 1.0f}, nullptr, kShadeOnBoth);
    // The centre is lowered by half the line's 0.12 thickness, so its upper side meets the top of
    // the view. With a view size of 5 the line runs from 4.88 to 5 above the camera's centre;
    // centred on 5, half of it would be cut off.
    MakeSprite("PiecesEdge", Plain(), kTrayLayer,
               {cam.x, cam.y + kTrayViewSize - 0.06f, cam.z + kBackgroundDepth - 2.0f},
               {kTrayViewSize * 40.0f, 0.12f, 1.0f}, nullptr, kTrayEdge);
}

void BuildPieces(Built& built) {
    built.objects.puzzlePiecePrefab = PuzzlePiece::CreateTemplate();
    GameObject* shadow = GameObject::Create("PieceShadow");
    // On the pieces layer the shadow is drawn by both the board and the tray camera, as the pieces
    // are.
    shadow->SetLayer(kPiecesLayer);
    shadow->AddComponent<MeshRenderer>();
    built.objects.pieceShadow = shadow->AddComponent<PieceShadow>();
}

/// A soft shadow behind a panel or disc of the given size, made before it so it is drawn under it.
RectTransform* SoftShadow(RectTransform* parent, const char* name, Vector2 size, float spread, float drop,
                          float alpha) {
    RectTransform* shade = RectTransform::Create(name, parent);
    // The spread is added on both sides: an 888 by 640 card with a spread of 28 gets a 944 by 696
    // shadow. The drop then moves it down. A caller that changes the anchors or pivot must set the
    // position again, as IconButton does.
    shade->SetSizeDelta({size.x + 2.0f * spread, size.y + 2.0f * spread});
    auto* image = shade->gameObject().AddComponent<Image>();
    image->SetSprite(UISprites::SoftShadow());
    image->SetType(Image::Type::Sliced);
    image->SetColor(Color(0.0f, 0.0f, 0.0f, alpha));
    image->raycastTarget = false;
    shade->SetAnchoredPosition({0.0f, -drop});
    return shade;
}

/// A round icon button at the top right of the bar, slot places from the right edge.
Button* IconButton(RectTransform* bar, const char* name, const char* icon, int slot, Image*& disc,
                   Text*& glyph) {
    // Slot 0 sits at the margin, and each further slot moves left by one button and a gap of 32.
    // With a button of 96, slot 1 lies 128 further left.
    const float x = -kMargin - static_cast<float>(slot) * (kIconButton + 32.0f);
    RectTransform* shade = SoftShadow(bar, (std::string(name) + "Shadow").c_str(), {kIconButton, kIconButton},
                                      14.0f, 6.0f, 0.22f);
    shade->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    shade->SetPivot({1.0f, 1.0f});
    // With the pivot at the top right, the shadow must start 14 further right and 14 higher than
    // the button to spread evenly around it, then drop by 6. These numbers must match the spread
    // and drop passed to SoftShadow above.
    shade->SetAnchoredPosition({x + 14.0f, -kMargin + 14.0f - 6.0f});
    Button* button = DefaultControls::CreateIconButton(bar, name, icon, kIconButton);
    disc = button->gameObject().GetComponent<Image>();
    glyph = button->transform().Find("Icon")->gameObject().GetComponent<Text>();
    disc->SetColor(kBarButton);
    glyph->SetColor(kBarIcon);
    RectTransform* rect = RectTransform::Of(button->gameObject());
    rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({1.0f, 1.0f});
    rect->SetAnchoredPosition({x, -kMargin});
    return button;
}

void BuildButtonBar(Built& built, RectTransform* canvas) {
    RectTransform* bar = RectTransform::Create("Buttons", canvas);
    bar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar->SetPivot({0.5f, 1.0f});
    // The anchors span the canvas's full width, so a width delta of 0 means exactly as wide as the
    // canvas.
    bar->SetSizeDelta({0.0f, kTopBarHeight});
    built.objects.buttons = &bar->gameObject();

    Image* disc = nullptr;
    Text* glyph = nullptr;
    Button* zoom = IconButton(bar, "ZoomButton", "zoom_in", 0, disc, glyph);
    zoom->onClick.AddListener(&ZoomControl::Clicked);
    zoom->gameObject().AddComponent<ZoomControl>(disc, glyph);
    // Puzzles this small never zoom.
    if (const GameManager* gm = GameManager::Instance; gm != nullptr) {
        // A continued puzzle takes its size from the save, a new one from the current settings.
        // Without a GameManager the button stays as created.
        const Vector2 size = gm->continuePuzzle ? gm->saveData.puzzleSave.puzzleSettings.puzzleSize
                                                : gm->puzzleSettings.puzzleSize;
        // Compares the mean of the two sides: a 4 by 6 puzzle counts as 5. A mean equal to the
        // limit does not zoom.
        const bool zooms = (size.x + size.y) * 0.5f > PuzzleManager::kNoZoomPuzzleSize;
        zoom->gameObject().SetActive(zooms);
        // The shadow is the button's sibling, not its child, so hiding the button would leave it
        // on screen. It is found by the name IconButton gives it.
        bar->transform().Find("ZoomButtonShadow")->gameObject().SetActive(zooms);
    }
}

// Made before the button bar and the panels on the same canvas, so they are drawn over it. It
// stays hidden until play needs it.
void BuildFinalImage(Built& built, RectTransform* canvas) {
    RectTransform* rect = RectTransform::Create("PuzzleFinalImage", canvas);
    rect->SetSizeDelta({972.0f, 972.0f});
    auto* image = rect->gameObject().AddComponent<Image>();
    image->SetPreserveAspect(true);
    image->raycastTarget = false;
    built.objects.puzzleFinalImage = image;
    rect->gameObject().SetActive(false);
}

void BuildTutorial(Built& built, const Localization* localization) {
    const UITheme& theme = UITheme::Default();
    Canvas* canvas = DefaultControls::CreateCanvas("PiecesCanvas", 10);
    // Scaled as the main canvas is (its camera's fitting matches height on a wide screen).
    if (CameraFixer::IsWide()) {
        // Only the main canvas's scaler is handed to mainCameraFixer, so this canvas has to be set
        // to match height here.
        canvas->gameObject().GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1.0f);
    }
    RectTransform* root = &canvas->rectTransform();
    built.objects.piecesCanvas = &root->gameObject();

    RectTransform* scrim = RectTransform::Create("Scrim", root);
    scrim->StretchToParent();
    scrim->gameObject().AddComponent<Image>()->SetColor(theme.scrim);

    const bool turned =
        GameManager::Instance != nullptr && GameManager::Instance->puzzleSettings.isRotatablePieces;
    // The extra 120 units make room for the second paragraph about rotating.
    const float height = turned ? 760.0f : 640.0f;
    SoftShadow(root, "TutorialShadow", {888.0f, height}, 28.0f, 14.0f, 0.3f);
    Image* card = DefaultControls::CreatePanel(root, "TutorialOverlayPanel", {888.0f, height});
    // Forces full opacity whatever the theme's panel alpha, so the scrim and the shadow do not
    // show through the card.
    card->SetColor(Color(theme.panel.r, theme.panel.g, theme.panel.b, 1.0f));
    RectTransform* cardRect = RectTransform::Of(card->gameObject());
    built.objects.tutorialOverlayPanel = &card->gameObject();

    Text* icon = AddLabel(cardRect, "Icon", IconFont::MaterialIcons().Glyph("touch_app"), "Inter-Regular.otf",
                          120.0f, theme.primary);
    // AddLabel loads fonts by asset name, so the icon font is put in afterwards; the glyph only
    // makes sense in that font.
    icon->SetFont(std::make_shared<Font>(IconFont::MaterialIconsFontFile()));
    RectTransform* iconRect = RectTransform::Of(icon->gameObject());
    iconRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    iconRect->SetPivot({0.5f, 1.0f});
    iconRect->SetAnchoredPosition({0.0f, -48.0f});
    iconRect->SetSizeDelta({160.0f, 150.0f});

    std::string lines = Localized(localization, "Puzzle/Tutorial");
    if (turned) {
        lines += "\n\n" + Localized(localization, "Puzzle/Tutorial Rotate");
    }
    Text* body = AddLabel(cardRect, "TutorialText", lines, "Inter-Regular.otf", 44.0f, theme.text);
    RectTransform* bodyRect = RectTransform::Of(body->gameObject());
    bodyRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The insets of 200 and 210 keep the text clear of the icon, which ends 198 below the card's
    // top, and of the button, which ends 176 above its bottom.
    bodyRect->StretchToParent(64.0f, 200.0f, 64.0f, 210.0f);
    body->SetBestFit(true, 30.0f, 44.0f);

    // The button is a child of the canvas root rather than of the card, so hiding the card alone
    // does not hide it. Made after the card, it is drawn over it.
    Button* close = DefaultControls::CreateButton(
        root, "TutorialCloseButton", Localized(localization, "Puzzle/Continue"), {520.0f, 128.0f});
    // The radius is half the button's height of 128, so its ends are full half circles.
    close->gameObject().GetComponent<Image>()->SetSprite(UISprites::RoundedRect(64));
    RectTransform* closeRect = RectTransform::Of(close->gameObject());
    // Measured from the canvas centre: half the card down, then up by a 48 gap and half the
    // button's height. For a height of 640 that is -320 + 112 = -208, leaving the button's lower
    // edge 48 above the card's.
    closeRect->SetAnchoredPosition({0.0f, -height * 0.5f + 48.0f + 64.0f});
    // The manager is looked up at the press, not captured, because it is created only after this
    // canvas is built.
    close->onClick.AddListener([] {
        if (PuzzleManager::Instance != nullptr) {
            PuzzleManager::Instance->CloseTutorial();
        }
    });
    built.objects.tutorialCloseButton = &close->gameObject();
    root->gameObject().SetActive(false);
}

void BuildAudio(Built& built) {
    GameObject* audio = GameObject::Create("Audio");
    built.objects.sfxAudio = audio->AddComponent<AudioSource>();
    built.objects.sfxAudio->SetPlayOnAwake(false);
    built.objects.piecePlacedSound = AudioClip::Load("sounds/piece_drop.ogg");
}
} // namespace

// The localization must be initialised before any step runs, because the labels read their strings
// while being built. The cameras come before the board, which uses their fixers, and the button
// bar before the panels, which are given it.
void PuzzleSceneBuilder::Build(Scene& /*scene*/, Localization* localization) {
    if (localization != nullptr && !localization->IsInitialized()) {
        localization->Initialize();
    }
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Built built;
    BuildCameras(built);
    BuildBoard(built);
    BuildTray(built);
    BuildPieces(built);

    Canvas* canvas = DefaultControls::CreateCanvas("Canvas", 0);
    built.objects.mainCameraFixer->canvasScaler = canvas->gameObject().GetComponent<CanvasScaler>();
    BuildFinalImage(built, &canvas->rectTransform());
    BuildButtonBar(built, &canvas->rectTransform());
    BuildTutorial(built, localization);
    PuzzlePanelsBuilder::Build(built.objects, &canvas->rectTransform(),
                               RectTransform::Of(*built.objects.buttons), localization);
    BuildAudio(built);

    // Comes last because the manager takes over the whole set of objects by move; built.objects
    // must not be read after this, and a pointer filled in later would never reach the manager.
    GameObject::Create("PuzzleManager")->AddComponent<PuzzleManager>(std::move(built.objects));
}
