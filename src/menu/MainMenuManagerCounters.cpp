// The coin and hint counters: labels that count to the new amount instead of jumping.
#include "animation/QuickAnimationFloat.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuManager.h"
#include "state/GameManager.h"

#include <memory>

namespace {
/// Half a second at 60 frames per second.
constexpr float kCountFrames = 30.0f;

// Shows the start value at once, then queues a tween that rewrites the label on the way to the end
// value. A null label is skipped before anything is queued.
void CountTo(QuickAnimationManager& tweens, Text* label, int from, int to) {
    if (label == nullptr) {
        return;
    }
    label->SetText(std::to_string(from));
    // The tween holds a bare label pointer, so each step asks this watch first and writes nothing
    // once the label is gone.
    LifetimeToken::Watch alive = label->lifetime();
    tweens.Add(std::make_shared<QuickAnimationFloat>(
        static_cast<float>(from), static_cast<float>(to), kCountFrames, [label, alive](float value) {
            if (alive.alive()) {
                label->SetText(std::to_string(static_cast<int>(value)));
            }
        }));
}
} // namespace

void MainMenuManager::UpdateCoinsAmountText() {
    if (coinsText != nullptr && gameManager != nullptr) {
        coinsText->SetText(std::to_string(gameManager->GetCoins()));
    }
}

void MainMenuManager::UpdateHintsAmountText() {
    if (ownedHintsText != nullptr && gameManager != nullptr) {
        ownedHintsText->SetText(std::to_string(gameManager->saveData.profile.hints));
    }
}

void MainMenuManager::AnimateCoinsAmountText(int diff) {
    if (gameManager != nullptr) {
        const int coins = gameManager->GetCoins();
        // The balance already includes diff: with 120 coins and a diff of 20 the label counts from
        // 100 to 120. A negative diff counts down.
        CountTo(quickAnimationManager, coinsText, coins - diff, coins);
    }
}

void MainMenuManager::AnimateHintsAmountText(int diff) {
    if (gameManager != nullptr) {
        const int hints = gameManager->saveData.profile.hints;
        CountTo(quickAnimationManager, ownedHintsText, hints - diff, hints);
    }
}
