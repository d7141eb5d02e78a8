// The two steps of the in-app rating and what a shown rating leaves behind.
#include "state/ReviewFlow.h"

#include "engine/core/Log.h"

// Requests the review info, passes it to Launched through Launch, and holds isRunning_ from the
// request until a failed answer or Launched clears it. A failure leaves reviewShown_ false, so a
// later Open tries again.
void ReviewFlow::Open() {
    if (reviewShown_ || isRunning_) {
        return;
    }
    isRunning_ = true;
    review_.RequestReviewFlow([this](ReviewErrorCode error, const ReviewInfo& info) {
        if (error != ReviewErrorCode::NoError) {
            Log::Info(ReviewErrorCodeName(error));
            isRunning_ = false;
            return;
        }
        Launch(info);
    });
}

void ReviewFlow::Launch(const ReviewInfo& info) {
    review_.LaunchReviewFlow(info, [this](ReviewErrorCode error) { Launched(error); });
}

void ReviewFlow::Launched(ReviewErrorCode error) {
    isRunning_ = false;
    if (error != ReviewErrorCode::NoError) {
        Log::Info(ReviewErrorCodeName(error));
        return;
    }
    // The flag is set before the save hook runs, so the written file already holds it.
    reviewShown_ = true;
    hooks_.save();
    hooks_.sendEvent("ReviewRequestShown");
}
