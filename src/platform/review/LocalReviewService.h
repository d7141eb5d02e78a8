// The local review service: the request succeeds after a short latency, the launch shows a small
// "rate this game" card and reports completion when the player closes it, whichever button they press
// (the game never learns whether a rating was given).
#pragma once

#include "engine/core/LifetimeToken.h"
#include "platform/review/ReviewService.h"

class OverlayPanel;

class LocalReviewService : public ReviewService {
public:
    explicit LocalReviewService(OverlayPanel* panel, float latencySeconds = 0.1f);

    void RequestReviewFlow(RequestCallback done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) override;

private:
    OverlayPanel* panel_;
    float latency_;
    long nextId_ = 1;
    LifetimeToken lifetime_;
};
