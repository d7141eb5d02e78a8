// The local review flow: request, the rating card on the overlay, completion on either button.
#include "platform/review/LocalReviewService.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "platform/overlay/OverlayPanel.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

class LocalReviewServiceTest : public ::testing::Test {
protected:
    void SetUp() override { panel = OverlayPanel::Create("Overlay"); }
    // Ten times the 0.05 s delay the tests give the service, so a pending answer has arrived
    // afterwards.
    void Settle() { harness.StepFor(0.5f); }
    // The callback writes to a local by reference, so Settle has to run before the return; an
    // answer arriving later would write to a dead variable.
    ReviewInfo Request(LocalReviewService& service) {
        ReviewInfo received;
        service.RequestReviewFlow([&](ReviewErrorCode code, const ReviewInfo& info) {
            EXPECT_EQ(code, ReviewErrorCode::NoError);
            received = info;
        });
        EXPECT_EQ(received.id, 0) << "the answer comes later, not inside the call";
        Settle();
        return received;
    }
    GameHarness harness;
    OverlayPanel* panel = nullptr;
};

TEST_F(LocalReviewServiceTest, CardCompletesTheFlowWithEitherButton) {
    LocalReviewService service(panel, 0.05f);
    // Both rounds use one service, so a finished flow must leave it ready for the next request.
    for (const char* button : {"Rate it", "Not now"}) {
        const ReviewInfo info = Request(service);
        ASSERT_GT(info.id, 0);
        std::optional<ReviewErrorCode> result;
        service.LaunchReviewFlow(info, [&](ReviewErrorCode code) { result = code; });
        ASSERT_TRUE(panel->isShown());
        EXPECT_EQ(panel->ShownTexts().front(), "Enjoying Tessellune?");
        EXPECT_FALSE(result) << "the flow waits for the player";
        EXPECT_TRUE(panel->Press(button));
        // No time is stepped after the press, so the result has to arrive inside Press. Either
        // button gives the same code, and the caller cannot tell which was chosen.
        EXPECT_EQ(result, ReviewErrorCode::NoError) << button;
        EXPECT_FALSE(panel->isShown());
    }
}

TEST_F(LocalReviewServiceTest, LaunchWithoutARequestFails) {
    LocalReviewService service(panel, 0.05f);
    std::optional<ReviewErrorCode> result;
    // This service has handed out no id, so 42 matches no request. The error is expected at once,
    // without Settle.
    service.LaunchReviewFlow(ReviewInfo{42}, [&](ReviewErrorCode code) { result = code; });
    EXPECT_EQ(result, ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_FALSE(panel->isShown());
}
