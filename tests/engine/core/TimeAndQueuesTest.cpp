// The clock, the random generator's state, the main-thread queue and delayed calls.
#include "engine/core/DelayedCalls.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

// Checks the engine's clock, random generator, main-thread queue and delayed calls, each driven by
// hand. The clock feeds the delayed calls, so those tests set the time scale and step the harness,
// then look at which callbacks ran, in what order and on which frame.
TEST(TimeTest, ScaledAndUnscaledTimeFollowTheScale) {
    GameHarness harness; // a fresh clock, advanced by hand below
    Time::Advance(0.5f);
    Time::SetTimeScale(0.0f);
    // With scale 0 only unscaled time grows: it reaches 0.5 + 0.5 = 1.0 while scaled time stays at
    // 0.5.
    Time::Advance(0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    Time::SetTimeScale(2.0f);
    // At scale 2 this adds 0.5, taking scaled time to 1.0. The stopped advance counted as a frame
    // too, hence three.
    Time::Advance(0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 3);
    const auto fixed = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365));
    Time::SetWallClock([fixed] { return fixed; });
    EXPECT_EQ(Time::Now(), fixed);
    // Reset also removes the fixed wall clock, so Now() stops returning that value.
    Time::Reset();
    EXPECT_NE(Time::Now(), fixed);
}

TEST(RandomTest, StateRestoreReplaysTheSequenceAndRangesHoldTheirEnds) {
    Random::InitState(123);
    const Random::State saved = Random::GetState();
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(Random::Range(0, 7));
    }
    Random::SetState(saved);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Random::Range(0, 7), first[static_cast<std::size_t>(i)]);
    }
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range excludes its upper end, giving -3 to 2, while the float range may
        // return both ends. With six possible values, 2000 draws all but surely include the
        // lowest.
        const int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        sawMin |= v == -3;
        const float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(123);
    EXPECT_EQ(Random::GetState(), saved) << "equal seeds give equal states";
}

TEST(MainThreadQueueTest, WorkPostedFromOtherThreadsRunsInOrderOnRunPending) {
    GameHarness harness; // an empty queue, drained by hand below
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            MainThreadQueue::Post([&ran, i] { ran.push_back(i); });
        }
    });
    worker.join();
    // The worker has finished, yet nothing has run: Post only queues, and RunPending does the work
    // on the calling thread.
    EXPECT_TRUE(ran.empty());
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { ran.push_back(99); }); });
    MainThreadQueue::RunPending();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    MainThreadQueue::RunPending();
    EXPECT_EQ(ran.back(), 99) << "work posted while draining waits for the next frame";
}

TEST(DelayedCallsTest, CallsRunWhenDueInDueOrderAndCanBeCancelled) {
    GameHarness harness;
    std::vector<std::string> ran;
    DelayedCalls::Invoke([&] { ran.push_back("late"); }, 1.0f);
    DelayedCalls::Invoke([&] { ran.push_back("early"); }, 0.5f);
    const auto cancelled = DelayedCalls::Invoke([&] { ran.push_back("cancelled"); }, 0.2f);
    // No owner, and the last argument makes the delay count unscaled time, so it comes due while
    // the scale is 0.
    DelayedCalls::Invoke([&] { ran.push_back("unscaled"); }, 0.3f, nullptr, true);
    DelayedCalls::Cancel(cancelled);
    Time::SetTimeScale(0.0f);
    harness.StepFor(0.4f);
    EXPECT_EQ(ran, (std::vector<std::string>{"unscaled"})) << "scaled calls wait while time is stopped";
    Time::SetTimeScale(1.0f);
    // Scaled time starts from zero here and reaches 1.0, passing 0.5 and then 1.0, so "early" runs
    // first although it was queued second.
    harness.StepFor(1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"unscaled", "early", "late"}));
    EXPECT_FALSE(DelayedCalls::IsPending(cancelled));
}

TEST(DelayedCallsTest, ACallDueOnAFrameRunsOnThatFrameHoursIntoTheGame) {
    // Far into a run the clock's float value moves in steps of a millisecond; due times must not.
    for (const double hours : {1.0, 3.0, 7.5, 20.0}) {
        GameHarness harness;
        // At 20 hours the clock stands at 72000 s, where neighbouring floats lie about 0.008 s
        // apart, nearly half a frame at 60 per second.
        Time::Advance(0.0f, hours * 3600.0);
        // The clock keeps running between rounds, so each start meets a different rounding.
        for (int start = 0; start < 30; ++start) {
            int ranOnFrame = -1;
            int frame = 0;
            DelayedCalls::Invoke([&] { ranOnFrame = frame; }, 6.0f / 60.0f);
            // Going on to frame 8 lets a late call show its frame number; -1 means it did not run
            // at all.
            for (frame = 1; frame <= 8 && ranOnFrame < 0; ++frame) {
                harness.Step();
            }
            EXPECT_EQ(ranOnFrame, 6) << hours << " hours in, start " << start;
        }
    }
}
