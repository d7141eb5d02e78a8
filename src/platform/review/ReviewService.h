// What the game needs of an in-app review service: request a review flow, then launch it. Answers
// arrive on the main thread.
#pragma once

#include "platform/review/ReviewErrorCode.h"

#include <functional>

/// What a successful request hands to the launch.
struct ReviewInfo {
    long id = 0;
};

class ReviewService {
public:
    using RequestCallback = std::function<void(ReviewErrorCode, const ReviewInfo&)>;
    using LaunchCallback = std::function<void(ReviewErrorCode)>;

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(RequestCallback done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) = 0;
};
