// Start scene: title card, game manager, attribution start and the consent card.
#include "app/StartScene.h"

#include "app/GameContent.h"
#include "app/LocalServices.h"
#include "app/demo/DemoStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/attribution/AttributionStartComponent.h"
#include "platform/overlay/OverlayPanel.h"
#include "state/GameManager.h"

#include <BuildSettings.h>

namespace {
// Puts up a static title card, then creates one root object that carries the attribution component
// and the game manager. The manager receives the run's services and pointers into the content.
// Only after it has been added can the code tell whether this manager became the shared instance
// and whether its save already holds consent. If consent is still open, a card goes up on the
// services' overlay, and its button hands the answer to whichever manager is current at that
// moment.
void AddLine(RectTransform* canvas, const char* name, const std::string& value,
             const std::shared_ptr<Font>& font, int size, Color color, float y) {
    RectTransform* rect = RectTransform::Create(name, canvas);
    rect->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect->SetAnchoredPosition({0.0f, y});
    // The anchors span the canvas width, so a zero width delta means full width. The height leaves
    // room around the glyphs: size 120 gives 192 units and size 44 gives 70.4.
    rect->SetSizeDelta({0.0f, static_cast<float>(size) * 1.6f});
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetFont(font);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText(value);
    text->raycastTarget = false;
}

// The background is created before the two lines because later siblings draw on top; moving it
// down would cover the text.
void BuildTitleCard() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    // Sizes and offsets on this card are in units of a 1080 by 1920 portrait canvas, not in
    // pixels.
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    RectTransform* background = RectTransform::Create("Background", canvas);
    background->StretchToParent();
    background->gameObject().AddComponent<Image>()->SetColor(DemoStyle::kBackground);
    AddLine(canvas, "Title", "Tessellune", Font::FromAssets("Inter-SemiBold.otf"), 120, DemoStyle::kText,
            60.0f);
    AddLine(canvas, "Subtitle", "Jigsaw puzzles, one piece at a time", Font::Default(), 44,
            DemoStyle::kSubtleText, -60.0f);
}

// The button passes 18, the minimum age stated on the card; no age is typed in.
void AskForConsent(OverlayPanel& overlay) {
    overlay.Show("Welcome to Tessellune",
                 {"Statistics stay on this computer", "and every advert is a demo one.",
                  "Players must be 18 or older."},
                 {{StartScene::kConsentButton,
                   [] {
                       // The manager is looked up on the press instead of being captured, so the
                       // callback holds no pointer that could outlive it.
                       if (GameManager::Instance != nullptr) {
                           GameManager::Instance->GiveConsent(18);
                       }
                   },
                   true}});
}
} // namespace

void StartScene::Build(Scene& /*scene*/, LocalServices& services, GameContent& content) {
    BuildTitleCard();
    GameObject* root = GameObject::Create("GameManager");
    root->AddComponent<AttributionStartComponent>(services.services().attribution,
                                                  std::string(BuildSettings::attributionAppId));
    auto* manager = root->AddComponent<GameManager>(services.services(), &content.catalogue(),
                                                    &content.sharedAssets(), &content.tags());
    // A second launch of the scene meets the surviving manager, which has its answer already.
    if (GameManager::Instance == manager && !manager->saveData.isGivenConsent) {
        // Both tests are needed: a manager that is not the shared instance must not ask, and a
        // save with consent already given goes on without the card.
        AskForConsent(services.overlay());
    }
}
