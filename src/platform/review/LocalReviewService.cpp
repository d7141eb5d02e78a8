// The review card, drawn on the platform overlay.
#include "platform/review/LocalReviewService.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "platform/overlay/OverlayPanel.h"

// Issues a numbered ticket for each request and shows the card just for numbers already issued,
// reporting the close through the launch callback.
LocalReviewService::LocalReviewService(OverlayPanel* panel, float latencySeconds)
    : panel_(panel), latency_(latencySeconds) {}

void LocalReviewService::RequestReviewFlow(RequestCallback done) {
    const ReviewInfo info{nextId_++};
    DelayedCalls::Invoke(
        lifetime_.Guard([done = std::move(done), info] { done(ReviewErrorCode::NoError, info); }), latency_,
        nullptr, true);
}

void LocalReviewService::LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) {
    // Ids count up from 1, so after one request only id 1 passes; a default ReviewInfo with id 0
    // is refused.
    if (panel_ == nullptr || info.id <= 0 || info.id >= nextId_) {
        done(ReviewErrorCode::ErrorLaunchingFlow);
        return;
    }
    // Both buttons share this ending, and the choice reaches the log but not the caller.
    auto finish = [done = std::move(done)](bool rated) {
        Log::Info(rated ? "Review: the player chose to rate" : "Review: the player closed the card");
        done(ReviewErrorCode::NoError);
    };
    panel_->Show(
        "Enjoying Tessellune?", {"If you like the game, a rating helps", "other puzzle lovers find it."},
        {{"Not now", [finish] { finish(false); }, false}, {"Rate it", [finish] { finish(true); }, true}});
}
