// Tween core: frame-rate independent timing, start moments, time scale, the manager's tick rules,
// colour fades, speed and direction.
#include "animation/QuickAnimationManager.h"

#include "animation/QuickAnimationColor.h"
#include "animation/QuickAnimationFloat.h"
#include "animation/QuickAnimationRunLater.h"
#include "animation/QuickAnimationVector3.h"
#include "animation/TweenClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// Runs single tweens through a manager on a fake clock and checks which values and finish calls
// arrive on which tick. Tween lengths are given in frames of a sixtieth of a second, so the
// default tick moves a tween of normal speed by one frame. Most tests pass callbacks that record
// into local variables, add the tween, tick a known number of times and compare the records. Those
// callbacks hold references to the locals, so no tick may follow once the locals are gone.
class QuickAnimationTest : public ::testing::Test {
protected:
    /// One frame: the clock moves, then the manager ticks.
    void Tick(float seconds = 1.0f / 60.0f) {
        clock.Frame(seconds);
        manager.Update();
    }

    TweenClock clock;
    QuickAnimationManager manager;
};

// The expected steps are the frame rate times half a second, the length of the 30-frame tween
// under test, for example 120 / 2 = 60.
struct FrameRateCase {
    int fps;
    int expectedSteps;
};

// Joins the fixture with the parameter interface, so that a parameterised test has both Tick and
// GetParam.
class QuickAnimationFrameRate : public QuickAnimationTest,
                                public ::testing::WithParamInterface<FrameRateCase> {};
} // namespace

TEST_P(QuickAnimationFrameRate, ThirtyFramesLastHalfASecondAtAnyRate) {
    const FrameRateCase c = GetParam();
    std::vector<float> values;
    // Zero means not finished yet, which works because the step counter is already at 1 on the
    // first tick.
    int finishedOnStep = 0;
    int step = 0;
    manager.Add(std::make_shared<QuickAnimationFloat>(
        2.0f, 5.0f, 30.0f, [&](float v) { values.push_back(v); }, [&] { finishedOnStep = step; }));
    float elapsed = 0.0f;
    while (finishedOnStep == 0 && step < 1000) {
        // The counter must rise before the tick, since the finish callback reads it during the
        // tick.
        ++step;
        elapsed += 1.0f / static_cast<float>(c.fps);
        Tick(1.0f / static_cast<float>(c.fps));
    }
    EXPECT_EQ(finishedOnStep, c.expectedSteps);
    EXPECT_NEAR(elapsed, 0.5f, 1e-4f);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(c.expectedSteps)) << "one update per step, none after";
    EXPECT_EQ(values.back(), 5.0f) << "the last step delivers the exact end value";
    // After k of n steps the value is 2 + 3 * k / n; at 30 fps, step 5 of 15 gives 3. The last
    // step is left out because its value is compared exactly above.
    for (int k = 1; k < c.expectedSteps; ++k) {
        EXPECT_NEAR(values[static_cast<std::size_t>(k - 1)],
                    2.0f + 3.0f * static_cast<float>(k) / c.expectedSteps, 1e-3f)
            << "step " << k;
    }
    EXPECT_TRUE(manager.quickAnimList().empty());

    // One more frame after the end shows that the finished tween is not called again.
    Tick(1.0f / static_cast<float>(c.fps));
    EXPECT_EQ(values.size(), static_cast<std::size_t>(c.expectedSteps));
}

INSTANTIATE_TEST_SUITE_P(Rates, QuickAnimationFrameRate,
                         ::testing::Values(FrameRateCase{30, 15}, FrameRateCase{60, 30},
                                           FrameRateCase{120, 60}),
                         [](const ::testing::TestParamInfo<FrameRateCase>& rate) {
                             // The suffix ends up in the test name, where only letters, digits and
                             // underscores are allowed.
                             return std::to_string(rate.param.fps) + "fps";
                         });

TEST_F(QuickAnimationTest, ZeroLengthTweenEndsOnItsFirstStepEvenInAZeroDeltaFrame) {
    // With a delta of zero the frame counter cannot advance, so the tween has to count as ended
    // where it stands; the end value must still come out exactly.
    for (float delta : {1.0f / 60.0f, 0.0f}) {
        std::vector<float> values;
        int finishes = 0;
        manager.Add(std::make_shared<QuickAnimationFloat>(
            0.0f, 7.0f, 0.0f, [&](float v) { values.push_back(v); }, [&] { ++finishes; }));
        Tick(delta);
        EXPECT_EQ(values, std::vector<float>{7.0f}) << "delta " << delta;
        EXPECT_EQ(finishes, 1) << "delta " << delta;
        // The tween has to be out of the list before the next round, because its callbacks refer
        // to variables that live for one round only.
        EXPECT_TRUE(manager.quickAnimList().empty());
    }
}

TEST_F(QuickAnimationTest, WaitsForItsStartMomentThenRunsItsFullLength) {
    int updates = 0;
    int finishes = 0;
    float last = -1.0f;
    manager.Add(std::make_shared<QuickAnimationFloat>(
        0.0f, 1.0f, 30.0f,
        [&](float v) {
            ++updates;
            last = v;
        },
        clock.In(0.5), [&] { ++finishes; }));
    // Frames are running but the start moment is half a second away: nothing may be called.
    for (int i = 0; i < 29; ++i) {
        Tick();
    }
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(manager.quickAnimList().size(), 1U);

    int steps = 0;
    while (finishes == 0 && steps < 100) {
        Tick();
        ++steps;
    }
    // Equal counts mean that the tick which reaches the start moment is already the first step,
    // and that no later tick is skipped.
    EXPECT_EQ(updates, steps);
    EXPECT_EQ(steps, 30) << "after waiting the tween still runs all of its 30 frames";
    EXPECT_EQ(last, 1.0f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(QuickAnimationTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
    Time::SetTimeScale(0.0f);
    float scaledValue = -1.0f;
    float unscaledValue = -1.0f;
    bool scaledFinished = false;
    bool unscaledFinished = false;
    // Both tweens are alike except for the last argument, which makes the second one run on
    // unscaled time.
    manager.Add(std::make_shared<QuickAnimationFloat>(
        0.0f, 1.0f, 30.0f, [&](float v) { scaledValue = v; }, [&] { scaledFinished = true; }, false));
    manager.Add(std::make_shared<QuickAnimationFloat>(
        0.0f, 1.0f, 30.0f, [&](float v) { unscaledValue = v; }, [&] { unscaledFinished = true; }, true));
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    EXPECT_TRUE(unscaledFinished);
    EXPECT_EQ(unscaledValue, 1.0f);
    EXPECT_FALSE(scaledFinished);
    EXPECT_EQ(scaledValue, 0.0f) << "the scaled tween is stepped but does not move";

    // The held tween goes on from frame 0 with each tick now worth two frames, so 30 / 2 = 15
    // ticks finish it.
    Time::SetTimeScale(2.0f);
    for (int i = 0; i < 15; ++i) {
        Tick();
    }
    EXPECT_TRUE(scaledFinished) << "at double time scale 30 frames take 15 real frames";
}

TEST_F(QuickAnimationTest, TweensAddedDuringATickAreSteppedInThatTickInOrder) {
    std::vector<std::string> calls;
    auto chained =
        std::make_shared<QuickAnimationFloat>(0.0f, 1.0f, 30.0f, [&](float) { calls.push_back("chained"); });
    // With a length of zero this finishes on its first step, so its callback adds the next tween
    // while the manager is still walking its list.
    manager.Add(std::make_shared<QuickAnimationRunLater>(0.0f, [&] {
        calls.push_back("first finished");
        manager.Add(chained);
    }));
    manager.Add(
        std::make_shared<QuickAnimationFloat>(0.0f, 1.0f, 30.0f, [&](float) { calls.push_back("second"); }));

    Tick();
    // The new tween goes to the end of the list and the walk reaches it there, which is why it
    // comes after the second one although it was added earlier in the tick.
    EXPECT_EQ(calls, (std::vector<std::string>{"first finished", "second", "chained"}));
    ASSERT_EQ(manager.quickAnimList().size(), 2U) << "the finished one is removed after the walk";
    EXPECT_EQ(manager.quickAnimList()[1], chained);
    EXPECT_FLOAT_EQ(chained->currentFrame, 1.0f) << "stepped exactly once in the tick that added it";
}

TEST_F(QuickAnimationTest, NothingIsSteppedBeforeItIsAdded) {
    float value = -1.0f;
    // Constructing a tween does not register it with a manager, so the tick below moves neither
    // its value nor its counter.
    auto tween = std::make_shared<QuickAnimationFloat>(0.0f, 1.0f, 30.0f, [&](float v) { value = v; });
    Tick();
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(tween->currentFrame, 0.0f);
}

TEST_F(QuickAnimationTest, RunLaterCallsOnlyItsFinishAfterItsLength) {
    int finishes = 0;
    manager.Add(std::make_shared<QuickAnimationRunLater>(12.0f, [&] { ++finishes; }));
    // Eleven ticks stop one short of the length; the twelfth makes the call and the thirteenth
    // must not repeat it.
    for (int i = 0; i < 11; ++i) {
        Tick();
    }
    EXPECT_EQ(finishes, 0);
    Tick();
    EXPECT_EQ(finishes, 1);
    Tick();
    EXPECT_EQ(finishes, 1);
}

TEST_F(QuickAnimationTest, ColourFadesChangeOnlyAlpha) {
    const Color rose(0.9f, 0.3f, 0.5f, 1.0f);
    std::vector<Color> fadeOut;
    std::vector<Color> fadeIn;
    // With the colour first, the fade runs from the colour's own alpha to the given one.
    manager.Add(
        std::make_shared<QuickAnimationColor>(rose, 0.0f, 10.0f, [&](Color c) { fadeOut.push_back(c); }));
    // With the alpha first, the fade runs from the given alpha to the colour's own.
    manager.Add(
        std::make_shared<QuickAnimationColor>(0.2f, rose, 10.0f, [&](Color c) { fadeIn.push_back(c); }));
    for (int i = 0; i < 10; ++i) {
        Tick();
    }
    ASSERT_EQ(fadeOut.size(), 10U);
    ASSERT_EQ(fadeIn.size(), 10U);
    for (std::size_t i = 0; i < fadeOut.size(); ++i) {
        for (const Color& c : {fadeOut[i], fadeIn[i]}) {
            // The channels are compared exactly, so even a small rounding drift from blending them
            // would fail.
            EXPECT_EQ(c.r, rose.r);
            EXPECT_EQ(c.g, rose.g);
            EXPECT_EQ(c.b, rose.b);
        }
    }
    // Index 4 is the fifth of ten steps, halfway: 1 to 0 gives 0.5, and 0.2 to 1 gives 0.2 + 0.8 *
    // 0.5 = 0.6.
    EXPECT_NEAR(fadeOut[4].a, 0.5f, 1e-4f);
    EXPECT_NEAR(fadeIn[4].a, 0.6f, 1e-4f);
    EXPECT_EQ(fadeOut.back(), Color(0.9f, 0.3f, 0.5f, 0.0f));
    EXPECT_EQ(fadeIn.back(), rose);
}

TEST_F(QuickAnimationTest, VectorTweensMoveEveryComponent) {
    Vector3 value;
    manager.Add(std::make_shared<QuickAnimationVector3>(
        Vector3(0.0f, 10.0f, -2.0f), Vector3(6.0f, 4.0f, 2.0f), 6.0f, [&](Vector3 v) { value = v; }));
    Tick();
    Tick();
    // Two of six frames are a third of the way: 0 + 6 / 3 = 2, 10 - 6 / 3 = 8 and -2 + 4 / 3 =
    // -2/3.
    EXPECT_NEAR(value.x, 2.0f, 1e-4f);
    EXPECT_NEAR(value.y, 8.0f, 1e-4f);
    EXPECT_NEAR(value.z, -2.0f / 3.0f, 1e-4f);
}

TEST(QuickAnimationSpeed, SetReverseKeepsTheMagnitudeAndSetsTheSign) {
    struct Case {
        float speed;
        bool reversed;
        float expected;
    };
    // A speed of -2.5 that is reversed stays -2.5: the flag sets the direction and does not toggle
    // it. At zero the comparison holds for either sign, because -0 equals 0.
    for (const Case c : {Case{1.0f, true, -1.0f}, Case{2.5f, true, -2.5f}, Case{-2.5f, true, -2.5f},
                         Case{-3.0f, false, 3.0f}, Case{3.0f, false, 3.0f}, Case{0.0f, true, 0.0f},
                         Case{0.0f, false, 0.0f}}) {
        QuickAnimationRunLater tween(10.0f, nullptr);
        tween.SetSpeed(c.speed);
        tween.SetReverse(c.reversed);
        EXPECT_EQ(tween.Speed(), c.expected) << c.speed << (c.reversed ? " reversed" : " forward");
    }
}

TEST_F(QuickAnimationTest, DoubleSpeedMovesTheValueWithTheCounter) {
    std::vector<float> values;
    auto tween =
        std::make_shared<QuickAnimationFloat>(0.0f, 1.0f, 30.0f, [&](float v) { values.push_back(v); });
    tween->SetSpeed(2.0f);
    manager.Add(tween);
    for (int i = 0; i < 15; ++i) {
        Tick();
    }
    ASSERT_EQ(values.size(), 15U);
    EXPECT_TRUE(tween->finished);
    // Index 6 is the seventh step, at frame 14 of 30; index 13 is at frame 28, so the last step
    // covers the same two frames as the others.
    EXPECT_NEAR(values[6], 7.0f * 2.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(values[13], 14.0f * 2.0f / 30.0f, 1e-4f) << "no jump to the end on the last step";
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(QuickAnimationTest, ReversedTweenPlaysBackFromTheEndToTheStart) {
    std::vector<float> values;
    int finishes = 0;
    auto tween = std::make_shared<QuickAnimationFloat>(
        10.0f, 20.0f, 10.0f, [&](float v) { values.push_back(v); }, [&] { ++finishes; });
    // The direction has to be set before the reset, because the reset picks the starting end from
    // it: frame 10 and value 20 when reversed, frame 0 and value 10 when forward.
    tween->SetReverse(true);
    tween->Reset();
    EXPECT_EQ(tween->currentFrame, 10.0f);
    EXPECT_EQ(tween->currentVal, 20.0f);
    manager.Add(tween);
    for (int i = 0; i < 10; ++i) {
        Tick();
    }
    ASSERT_EQ(values.size(), 10U);
    // Each step takes one frame off the counter, so the first reported value is 10 + 10 * 9 / 10 =
    // 19 and not the starting value 20.
    EXPECT_NEAR(values[0], 19.0f, 1e-4f);
    EXPECT_NEAR(values[4], 15.0f, 1e-4f);
    EXPECT_EQ(values.back(), 10.0f);
    EXPECT_EQ(finishes, 1);

    tween->SetReverse(false);
    tween->Reset();
    EXPECT_EQ(tween->currentFrame, 0.0f);
    EXPECT_EQ(tween->currentVal, 10.0f);
    EXPECT_FALSE(tween->finished);
}

TEST_F(QuickAnimationTest, NormalizedTimeMovesCounterAndValueWithoutReporting) {
    int updates = 0;
    float value = 0.0f;
    auto tween = std::make_shared<QuickAnimationFloat>(0.0f, 8.0f, 40.0f, [&](float v) {
        ++updates;
        value = v;
    });
    // Three quarters of 40 frames is frame 30, which leaves ten steps to the end.
    tween->SetNormalizedTime(0.75f);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(tween->currentFrame, 30.0f);
    manager.Add(tween);
    Tick();
    // Frame 31 of 40 gives 8 * 31 / 40 = 6.2.
    EXPECT_NEAR(value, 6.2f, 1e-4f) << "the next step goes on from three quarters";
    for (int i = 0; i < 9; ++i) {
        Tick();
    }
    EXPECT_TRUE(tween->finished);
    EXPECT_EQ(updates, 10);
}
