// A review service for tests: answers at once with the codes the test sets.
#pragma once

#include "platform/review/ReviewService.h"

#include <functional>
#include <vector>

class FakeReviewService : public ReviewService {
public:
    void RequestReviewFlow(RequestCallback done) override {
        ++requests;
        Answer([this, done = std::move(done)] { done(requestResult, ReviewInfo{7}); });
    }
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) override {
        ++launches;
        launchedWith = info.id;
        Answer([this, done = std::move(done)] { done(launchResult); });
    }
    /// Delivers the answers held back while `deferred` is set, including those they cause.
    void RunQueued() {
        while (!queued.empty()) {
            auto next = std::move(queued.front());
            queued.erase(queued.begin());
            next();
        }
    }

    /// Answers wait for RunQueued(), as they would come on later frames.
    bool deferred = false;
    std::vector<std::function<void()>> queued;

    void Answer(std::function<void()> answer) {
        if (deferred) {
            queued.push_back(std::move(answer));
        } else {
            answer();
        }
    }

    ReviewErrorCode requestResult = ReviewErrorCode::NoError;
    ReviewErrorCode launchResult = ReviewErrorCode::NoError;
    int requests = 0;
    int launches = 0;
    long launchedWith = 0;
};
