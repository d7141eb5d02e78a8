// Zoom button state: filled with the accent colour while the next tap will zoom.
#include "puzzle/scene/ZoomControl.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/scene/PuzzleManager.h"
#include "puzzle/scene/PuzzleSceneStyle.h"

// Ignored without a manager, while the board is blocked or once the puzzle is completed. The
// colours are not touched here; Update picks the new state up from zoomInStarted.
void ZoomControl::Clicked() {
    if (PuzzleManager* manager = PuzzleManager::Instance;
        manager != nullptr && !manager->IsBoardBlocked() && !manager->isPuzzleCompleted) {
        manager->PlayClickSound();
        manager->StartZoomIn();
    }
}

void ZoomControl::Update() {
    const PuzzleManager* manager = PuzzleManager::Instance;
    const bool armed = manager != nullptr && manager->zoomInStarted != 0;
    // first_ forces one colouring, since shownArmed_ starts out equal to the unarmed state and
    // would otherwise skip it.
    if (armed == shownArmed_ && !first_) {
        return;
    }
    first_ = false;
    shownArmed_ = armed;
    disc_->SetColor(armed ? PuzzleSceneStyle::kBarButtonActive : PuzzleSceneStyle::kBarButton);
    icon_->SetColor(armed ? PuzzleSceneStyle::kBarIconActive : PuzzleSceneStyle::kBarIcon);
}
