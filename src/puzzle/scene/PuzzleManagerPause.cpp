// The pause panel: it stops the clock, shows the solve time and lets the player set the music and
// effects volumes, which are saved when the panel closes.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IconFont.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "puzzle/scene/PuzzleManager.h"
#include "state/GameManager.h"

namespace {
// Opens and closes the pause panel and handles its volume controls. Pause notes the time and
// UnPause adds the length of the break to totalPauseTime, which SolveTimeNow subtracts. Volume
// changes are accepted only between the two: they take effect at once and set settingsChanged, and
// UnPause saves only if that flag is set. Sliders and glyphs are refreshed from the game manager's
// values, so they agree with the stored setting.
void ShowGlyph(Text* glyph, float volume, const char* on, const char* off) {
    if (glyph != nullptr) {
        glyph->SetText(IconFont::MaterialIcons().Glyph(volume > 0.0f ? on : off));
    }
}
} // namespace

void PuzzleManager::Pause() {
    if (isPuzzleCompleted || isPaused || gameManager == nullptr) {
        return;
    }
    PuzzlePlayObjects& ui = scene.play;
    if (ui.pauseScreen != nullptr) {
        ui.pauseScreen->SetActive(true);
    }
    if (scene.buttons != nullptr) {
        scene.buttons->SetActive(false);
    }
    // Starts fresh for each pause, so closing the panel without touching a volume writes nothing.
    settingsChanged = false;
    puzzleSolveTime = SolveTimeNow();
    if (ui.solveTimeText != nullptr) {
        ui.solveTimeText->SetText(GetSolveTimeString(puzzleSolveTime));
    }
    // The sliders show the saved volumes (they may have changed in the menu).
    if (ui.bgmSlider != nullptr) {
        // Set without notifying, because showing the stored value is not a change by the player.
        ui.bgmSlider->SetValueWithoutNotify(gameManager->GetBgmVolume(1.0f));
    }
    if (ui.sfxSlider != nullptr) {
        ui.sfxSlider->SetValueWithoutNotify(gameManager->GetSfxVolume(1.0f));
    }
    ShowGlyph(ui.bgmToggleGlyph, gameManager->GetBgmVolume(1.0f), "music_note", "music_off");
    ShowGlyph(ui.sfxToggleGlyph, gameManager->GetSfxVolume(1.0f), "volume_up", "volume_off");
    // The start of the break, which UnPause needs to work out its length.
    pauseTime = Now();
    isPaused = true;
    PlayClickSound();
    MarkStateChanged();
}

void PuzzleManager::UnPause() {
    if (!isPaused) {
        return;
    }
    if (scene.play.pauseScreen != nullptr) {
        scene.play.pauseScreen->SetActive(false);
    }
    if (scene.buttons != nullptr) {
        scene.buttons->SetActive(true);
    }
    isPaused = false;
    // Paused at 50 and resumed at 65, this adds 15, so the solve time continues from where it
    // stood when the panel opened.
    totalPauseTime += Now() - pauseTime;
    if (settingsChanged) {
        gameManager->Save();
    }
    PlayClickSound();
    MarkStateChanged();
}

// Brings the music source and its glyph in line with the setting. The source's volume is asked for
// relative to its original level, while the glyph only needs to know whether the setting is above
// zero.
void PuzzleManager::ApplyVolumeToMusic() {
    if (scene.bgmAudio != nullptr) {
        scene.bgmAudio->SetVolume(gameManager->GetBgmVolume(bgmAudioOrignalVolume));
    }
    ShowGlyph(scene.play.bgmToggleGlyph, gameManager->GetBgmVolume(1.0f), "music_note", "music_off");
}

void PuzzleManager::SetBgmVolume(float volume) {
    if (gameManager == nullptr) {
        return;
    }
    // Outside a pause a slider change is refused, and the slider is put back to the stored value
    // so it does not show a volume that is not in use.
    if (!isPaused) {
        if (scene.play.bgmSlider != nullptr) {
            scene.play.bgmSlider->SetValueWithoutNotify(gameManager->GetBgmVolume(1.0f));
        }
        return;
    }
    gameManager->SetBgmVolume(volume);
    ApplyVolumeToMusic();
    settingsChanged = true;
}

// Follows the same rules as the music slider. No audio source is updated, because effects read
// their volume each time one is played.
void PuzzleManager::SetSfxVolume(float volume) {
    if (gameManager == nullptr) {
        return;
    }
    if (!isPaused) {
        if (scene.play.sfxSlider != nullptr) {
            scene.play.sfxSlider->SetValueWithoutNotify(gameManager->GetSfxVolume(1.0f));
        }
        return;
    }
    gameManager->SetSfxVolume(volume);
    ShowGlyph(scene.play.sfxToggleGlyph, gameManager->GetSfxVolume(1.0f), "volume_up", "volume_off");
    settingsChanged = true;
}

void PuzzleManager::ToggleBgmVolume() {
    if (!isPaused) {
        return;
    }
    gameManager->SetBgmVolume(gameManager->GetBgmVolume(1.0f) > 0.0f ? 0.0f : 1.0f);
    ApplyVolumeToMusic();
    if (scene.play.bgmSlider != nullptr) {
        scene.play.bgmSlider->SetValueWithoutNotify(gameManager->GetBgmVolume(1.0f));
    }
    settingsChanged = true;
}

void PuzzleManager::ToggleSfxVolume() {
    if (!isPaused) {
        return;
    }
    gameManager->SetSfxVolume(gameManager->GetSfxVolume(1.0f) > 0.0f ? 0.0f : 1.0f);
    ShowGlyph(scene.play.sfxToggleGlyph, gameManager->GetSfxVolume(1.0f), "volume_up", "volume_off");
    if (scene.play.sfxSlider != nullptr) {
        scene.play.sfxSlider->SetValueWithoutNotify(gameManager->GetSfxVolume(1.0f));
    }
    settingsChanged = true;
    // Played after the change, so the click itself lets the player hear the new setting.
    PlayClickSound();
}
