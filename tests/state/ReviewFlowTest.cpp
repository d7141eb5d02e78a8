// The in-app rating on its own: a failed step leaves it for later, a wait blocks a second start, and
// a shown rating is saved and reported once.
#include "state/ReviewFlow.h"

#include "platform/review/FakeReviewService.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(ReviewFlow, OnlyAShownRatingIsRememberedAndAWaitingFlowIsNotStartedTwice) {
    FakeReviewService review;
    bool reviewShown = false;
    std::vector<std::string> calls;
    ReviewFlow flow(review, reviewShown,
                    {[&] { calls.push_back("save"); }, [&](const std::string& e) { calls.push_back(e); }});

    for (const auto& [request, launch] :
         {std::pair{ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError},
          std::pair{ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow}}) {
        review.requestResult = request;
        review.launchResult = launch;
        flow.Open();
        EXPECT_FALSE(flow.isRunning()) << "a failed step ends the flow";
    }
    EXPECT_FALSE(reviewShown);
    EXPECT_TRUE(calls.empty());

    review.requestResult = ReviewErrorCode::NoError;
    review.launchResult = ReviewErrorCode::NoError;
    review.deferred = true;
    flow.Open();
    flow.Open();
    EXPECT_EQ(review.requests, 3);
    review.RunQueued();
    EXPECT_TRUE(reviewShown);
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "ReviewRequestShown"}));
    flow.Open();
    EXPECT_EQ(review.requests, 3) << "shown once, never asked again";
}
