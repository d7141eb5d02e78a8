// Buying the puzzle's picture on the finish screen, and sharing a card of the solved puzzle: the share
// camera draws the card into a texture, which is written as a PNG and handed to the share sheet.
#include "BuildSettings.h"
#include "animation/QuickAnimationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "platform/image/ImageCodec.h"
#include "platform/share/ShareSheet.h"
#include "puzzle/SharedAssetsData.h"
#include "puzzle/scene/PuzzleManager.h"
#include "state/GameManager.h"
#include "tools/Tools.h"

#include <exception>

namespace {
constexpr const char* kShareTitle = "Share with";
constexpr const char* kShareText = "I just solved this puzzle: ";
} // namespace

// Works only while the final picture is shown. The cost and the ownership are checked before
// anything is charged, so a second tap after the purchase does nothing.
void PuzzleManager::BuyPuzzleImage() {
    if (finishStage != FinishStage::FinalPicture || gameManager == nullptr ||
        gameManager->sharedAssetsData == nullptr) {
        return;
    }
    const int cost = gameManager->sharedAssetsData->puzzleImageCost;
    const std::string& name = CurrentSave().puzzleSettings.puzzleImageName;
    if (!gameManager->HaveEnoughCoins(cost) || gameManager->IsOwned(name)) {
        return;
    }
    // The balance is noted before the coins are taken, because CountCoinsUp needs the old value as
    // its starting point.
    const int before = gameManager->GetCoins();
    gameManager->AddCoins(-cost);
    ShopItem item;
    item.type = name;
    item.category = GameItemCategory::PuzzleImage;
    item.isPermanent = true;
    gameManager->AddItem(item);
    // Saved once, after both the payment and the item, so no save made here holds one without the
    // other.
    gameManager->Save();
    gameManager->GameAnalyticsSendEvent("Shop:PermItemBought:PuzzleImage:" +
                                        Tools::SubstringUntilEnd(name, 0, 33));
    if (scene.play.buyImageButton != nullptr) {
        scene.play.buyImageButton->gameObject().SetActive(false);
    }
    PlayClickSound();
    CountCoinsUp(before, 0.0f);
    MarkStateChanged();
}

// The name is fixed, so every new card replaces the one before it, and RenderSharePicture and
// ShareImage agree on the file.
std::string PuzzleManager::ShareFilePath() const {
    return (Paths::PersistentDataPath() / kShareFileName).string();
}

void PuzzleManager::ClickShareImage() {
    if (finishStage != FinishStage::FinalPicture || gameManager == nullptr) {
        return;
    }
    // The stamp the player equipped, if the card holds one of that name; an unknown name draws none.
    if (GameObject* stamps = scene.play.shareSprayImageObj; stamps != nullptr) {
        const std::string equipped = gameManager->EquippedItem(GameItemCategory::ShareSprayImage);
        // Visits every stamp and not just the wanted one, so a stamp left on by an earlier share
        // is switched off. With nothing equipped, all are hidden.
        for (Transform* child : stamps->transform().children()) {
            child->gameObject().SetActive(!equipped.empty() && child->gameObject().name() == equipped);
        }
    }
    ShareImage();
}

// Returns true only when a new PNG has been written; each failure is logged with its reason.
bool PuzzleManager::RenderSharePicture() {
    PuzzlePlayObjects& ui = scene.play;
    Renderer* renderer = Renderer::current();
    if (ui.shareCard == nullptr || ui.shareCamera == nullptr || ui.imageShared == nullptr ||
        renderer == nullptr) {
        Log::Warning("Failed to share image. The share card cannot be drawn");
        return false;
    }
    // The card is active only for this one render, so it does not remain in the scene afterwards.
    ui.shareCard->SetActive(true);
    ui.shareCamera->Render();
    ui.shareCard->SetActive(false);
    std::vector<std::uint8_t> pixels = renderer->ReadPixels(ui.imageShared.get());
    PixelImage picture(kShareSize, kShareSize);
    // Confirms that the read returned exactly the bytes of a kShareSize square, since the buffer
    // replaces the picture's own below and must match its dimensions.
    if (pixels.size() != picture.pixels.size()) {
        Log::Warning("Failed to share image. The share card was not drawn at its size");
        return false;
    }
    // The share picture is opaque: the card's alpha is dropped.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    picture.pixels = std::move(pixels);
    if (ImageStatus saved = ImageCodec::SavePng(picture, ShareFilePath()); !saved) {
        Log::Warning("Failed to share image. " + saved.error);
        return false;
    }
    return true;
}

// Needs a game manager, which ClickShareImage has checked. The sound plays before the card is
// drawn, so it is heard even if sharing then fails.
bool PuzzleManager::ShareImage() {
    if (scene.sfxAudio != nullptr && gameManager->sharedAssetsData != nullptr &&
        gameManager->sharedAssetsData->shareSound != nullptr) {
        scene.sfxAudio->PlayOneShot(gameManager->sharedAssetsData->shareSound,
                                    gameManager->GetSfxVolume(0.5f));
    }
    // A picture that could not be written is not shared: the file on disk may be an older puzzle's.
    if (!RenderSharePicture()) {
        return false;
    }
    ShareSheet* sheet = gameManager->shareSheet();
    if (sheet == nullptr) {
        Log::Warning("Failed to share image. No share sheet on this device");
        return false;
    }
    // Set before the sheet opens, so that a callback arriving during the call can clear it without
    // being overwritten. ShareCallback resets it, or the catch block when the sheet throws.
    gameManager->isStopAppPauseAnalytics = true;
    try {
        sheet->Share({ShareFilePath(), kShareTitle, kShareText, BuildSettings::storePageUrl},
                     lifetime_.Guard([this](ShareResult result, const std::string& target) {
                         ShareCallback(result == ShareResult::Shared, target);
                     }));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Failed to share image. ") + e.what());
        gameManager->isStopAppPauseAnalytics = false;
        return false;
    }
    // True means the sheet was opened with the picture; whether the player really shared it is
    // only known in ShareCallback.
    return true;
}

// The analytics flag is cleared for every outcome, also when the player cancels, but the event is
// sent only for a completed share.
void PuzzleManager::ShareCallback(bool shared, const std::string& shareTarget) {
    gameManager->isStopAppPauseAnalytics = false;
    if (shared) {
        gameManager->GameAnalyticsSendEvent("sharedImage:" + shareTarget);
    }
}
