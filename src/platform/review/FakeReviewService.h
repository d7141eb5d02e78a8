// A review service for tests: answers at once with the codes the test sets.
#pragma once

#include "platform/review/ReviewService.h"

class FakeReviewService : public ReviewService {
public:
    void RequestReviewFlow(RequestCallback done) override {
        ++requests;
        done(requestResult, ReviewInfo{7});
    }
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) override {
        ++launches;
        launchedWith = info.id;
        done(launchResult);
    }

    ReviewErrorCode requestResult = ReviewErrorCode::NoError;
    ReviewErrorCode launchResult = ReviewErrorCode::NoError;
    int requests = 0;
    int launches = 0;
    long launchedWith = 0;
};
