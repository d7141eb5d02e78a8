// Start scene: title card, game manager, attribution start and the consent card.
#include "app/StartScene.h"

#include "app/GameContent.h"
#include "app/LocalServices.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/CanvasFit.h"
#include "look/GameLook.h"
#include "look/LookWidgets.h"
#include "platform/attribution/AttributionStartComponent.h"
#include "platform/overlay/OverlayPanel.h"
#include "state/GameManager.h"

#include <BuildSettings.h>

namespace {
// Puts up the title card, then creates the object that carries the attribution component and the
// game manager. The consent card is shown only if the manager added by this build is the live one
// and its save holds no consent yet. From there control passes to the button's callback, which
// reports the answer to whichever manager is live at that moment.
void BuildTitleCard() {
    // The evening scheme: the card shows before the save (and its background choice) is read.
    const GameLook& look = GameLook::Of(LookScheme::Dark);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    // The sizes below are in these units: a 960 wide label on the 1080 wide canvas leaves 60 on
    // either side.
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    canvas->gameObject().AddComponent<CanvasFit>();
    // Created before the labels, which have to show on top of it.
    RectTransform* background = RectTransform::Create("Background", canvas);
    background->StretchToParent();
    background->gameObject().AddComponent<Image>()->SetColor(look.background);
    Text* title =
        LookWidgets::Label(canvas, "Title", "Tessellune", {960.0f, 192.0f}, 120.0f, look.text, true);
    // Both labels are placed from the canvas centre, this one 60 units above it and the subtitle
    // 60 below.
    LookWidgets::Place(RectTransform::Of(title->gameObject()), {0.5f, 0.5f}, {0.0f, 60.0f}, {960.0f, 192.0f});
    Text* subtitle = LookWidgets::Label(canvas, "Subtitle", "Jigsaw puzzles, one piece at a time",
                                        {960.0f, 72.0f}, GameLook::kBodySize, look.mutedText);
    LookWidgets::Place(RectTransform::Of(subtitle->gameObject()), {0.5f, 0.5f}, {0.0f, -60.0f},
                       {960.0f, 72.0f});
}

void AskForConsent(OverlayPanel& overlay) {
    overlay.Show("Welcome to Tessellune",
                 {"Statistics stay on this computer", "and every advert is a demo one.",
                  "Players must be 18 or older."},
                 {{StartScene::kConsentButton,
                   [] {
                       // Looked up at the press, not captured when the card is shown, so a press
                       // with no live manager does nothing. The 18 passed on is the age limit
                       // stated on the card, which has no field for entering an age.
                       if (GameManager::Instance != nullptr) {
                           GameManager::Instance->GiveConsent(18);
                       }
                   },
                   true, StartScene::kConsentButtonName}});
}
} // namespace

void StartScene::Build(Scene& /*scene*/, LocalServices& services, GameContent& content) {
    BuildTitleCard();
    GameObject* root = GameObject::Create("GameManager");
    root->AddComponent<AttributionStartComponent>(services.services().attribution,
                                                  std::string(BuildSettings::attributionAppId));
    // The check below reads the instance and the save right after this call, so the manager must
    // have set both by the time it is added.
    auto* manager = root->AddComponent<GameManager>(services.services(), &content.catalogue(),
                                                    &content.sharedAssets(), &content.tags());
    // A second launch of the scene meets the surviving manager, which has its answer already.
    if (GameManager::Instance == manager && !manager->saveData.isGivenConsent) {
        AskForConsent(services.overlay());
    }
}
