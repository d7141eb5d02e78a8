// Keyframe curves: Hermite segments, stepping forwards and backwards, reset and seeking.
#include "animation/QuickAnimationFloatSerie.h"

#include "animation/QuickAnimationManager.h"
#include "animation/TweenClock.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// Plays keyframe curves and checks the values they report, when they finish, and how they take
// reset, reversal and seeking. Tick moves the clock and then updates the manager, which steps the
// series added to it; their callbacks append to values and count finishes, which the tests read
// back. Both keep growing through a test, so one that plays a second curve clears them or looks at
// the last value alone. These curves run at 60 frames per second, so a default Tick is one frame.
QAKeyframe Key(int frames, float value, float inTangent = 0.0f, float outTangent = 0.0f) {
    QAKeyframe k(frames, value);
    k.inTangent = inTangent;
    k.outTangent = outTangent;
    return k;
}

class FloatSerieTest : public ::testing::Test {
protected:
    void Tick(float seconds = 1.0f / 60.0f) {
        // The clock moves first because the update works with the frame time set here; in the
        // other order a tick would play with the time left by the one before.
        clock.Frame(seconds);
        manager.Update();
    }
    std::shared_ptr<QuickAnimationFloatSerie> Add(std::vector<QAKeyframe> keys) {
        auto serie = std::make_shared<QuickAnimationFloatSerie>(
            std::move(keys), [this](float v) { values.push_back(v); }, [this] { ++finishes; });
        manager.Add(serie);
        return serie;
    }

    TweenClock clock;
    QuickAnimationManager manager;
    std::vector<float> values;
    int finishes = 0;
};
} // namespace

TEST(QAKeyframeEvaluate, HermiteSegment) {
    // `at` is a frame on the curve's own axis, not an offset from k0: frame 45 between keys 30 and
    // 90 is t = (45 - 30) / 60 = 1/4.
    struct Case {
        QAKeyframe k0;
        QAKeyframe k1;
        float at;
        float expected;
    };
    const Case cases[] = {
        {Key(0, 0.0f), Key(60, 1.0f), 0.0f, 0.0f},
        {Key(0, 0.0f), Key(60, 1.0f), 15.0f, 0.15625f}, // 3t^2 - 2t^3 at t = 1/4
        {Key(0, 0.0f), Key(60, 1.0f), 30.0f, 0.5f},
        {Key(0, 0.0f), Key(60, 1.0f), 60.0f, 1.0f},
        {Key(0, 0.0f), Key(60, 1.0f), 75.0f, 1.0f}, // past the segment: the end value
        // Tangents are per second and the segment lasts one second: t^3 - 2t^2 + t at 1/4 is 0.140625.
        {Key(0, 0.0f, 0.0f, 1.0f), Key(60, 1.0f), 15.0f, 0.15625f + 0.140625f},
        // The same leaving slope over two seconds counts twice, over half a second half.
        {Key(0, 0.0f, 0.0f, 1.0f), Key(120, 1.0f), 30.0f, 0.15625f + 2.0f * 0.140625f},
        {Key(0, 0.0f, 0.0f, 1.0f), Key(30, 1.0f), 7.5f, 0.15625f + 0.5f * 0.140625f},
        // An arriving slope weighs in with t^3 - t^2 = -0.046875 at 1/4; over two seconds it counts twice.
        {Key(0, 0.0f), Key(120, 1.0f, 1.0f), 30.0f, 0.15625f - 2.0f * 0.046875f},
        // A segment that does not start at frame 0, falling from 4 to 2.
        {Key(30, 4.0f), Key(90, 2.0f), 60.0f, 3.0f},
        {Key(30, 4.0f), Key(90, 2.0f), 45.0f, 4.0f - 2.0f * 0.15625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(QAKeyframe::Evaluate(c.at, c.k0, c.k1), c.expected, 1e-5f)
            << c.k0.frames << "->" << c.k1.frames << " at " << c.at;
    }
}

TEST(QAKeyframeEvaluate, SecondsAreConvertedToFrames) {
    // The last argument is the frame rate that turns seconds into frames: 0.5 s at 30 is frame 15.
    // Value and tangents come through unscaled.
    const QAKeyframe k(0.5f, 2.0f, 1.0f, 3.0f, 0.2f, 0.4f, QAKeyframe::WeightedMode::Both, 30);
    EXPECT_EQ(k.frames, 15.0f);
    EXPECT_EQ(k.value, 2.0f);
    EXPECT_EQ(k.inTangent, 1.0f);
    EXPECT_EQ(k.outTangent, 3.0f);
    EXPECT_EQ(QAKeyframe(2.0f, 1.0f, 60).frames, 120.0f);
}

TEST_F(FloatSerieTest, CurveReachesHalfwayAtFrameThirtyAndExactlyOneAtSixty) {
    Add({Key(0, 0.0f), Key(60, 1.0f)});
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    EXPECT_NEAR(values.back(), 0.5f, 1e-4f);
    EXPECT_EQ(finishes, 0);
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    // Adding a series reports nothing and each tick reports one value, so the list starts at frame
    // 1 and its 60th entry is the end key.
    ASSERT_EQ(values.size(), 60U);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(manager.quickAnimList().empty());
}

TEST_F(FloatSerieTest, OutgoingTangentMakesTheStartSteeper) {
    std::vector<float> flat;
    // The manager still holds this unfinished series when `flat` goes out of scope, so no tick may
    // follow the end of the test body.
    manager.Add(std::make_shared<QuickAnimationFloatSerie>(
        std::vector<QAKeyframe>{Key(0, 0.0f), Key(60, 1.0f)}, [&](float v) { flat.push_back(v); }));
    Add({Key(0, 0.0f, 0.0f, 1.0f), Key(60, 1.0f)});
    for (int i = 0; i < 10; ++i) {
        Tick();
    }
    // Ten ticks are t = 1/6, where the tangent adds t^3 - 2t^2 + t = 0.116 to the flat curve; the
    // margin of 0.05 stays below that.
    EXPECT_GT(values.back(), flat.back() + 0.05f);
}

TEST_F(FloatSerieTest, PlaysEverySegmentAndPassesOneKeyframePerStep) {
    Add({Key(0, 0.0f), Key(30, 1.0f), Key(60, -1.0f)});
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    EXPECT_EQ(values.back(), 1.0f);
    for (int i = 0; i < 15; ++i) {
        Tick();
    }
    EXPECT_NEAR(values.back(), 0.0f, 1e-4f) << "halfway down the second segment";
    for (int i = 0; i < 15; ++i) {
        Tick();
    }
    EXPECT_EQ(values.back(), -1.0f);
    EXPECT_EQ(finishes, 1);

    // A two-second frame passes only the first keyframe; the second frame ends the series.
    values.clear();
    finishes = 0;
    Add({Key(0, 0.0f), Key(30, 1.0f), Key(60, -1.0f)});
    // Two seconds are 120 frames, twice the whole curve, yet the step stops at the key it passes,
    // so a long frame cannot skip a keyframe.
    Tick(2.0f);
    EXPECT_EQ(finishes, 0);
    Tick(2.0f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(values.back(), -1.0f);
}

TEST_F(FloatSerieTest, ResetReportsTheFirstValueAndPlaysAgain) {
    auto serie = Add({Key(0, 3.0f), Key(30, 1.0f)});
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    ASSERT_EQ(finishes, 1);
    values.clear();
    serie->Reset();
    EXPECT_EQ(values, std::vector<float>{3.0f});
    // A finished series has been dropped from the manager, so it must be added again before ticks
    // reach it.
    manager.Add(serie);
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    // One value from Reset plus 30 from the ticks. Index 15 is therefore 15 ticks in, halfway from
    // 3 to 1.
    EXPECT_EQ(values.size(), 31U);
    EXPECT_NEAR(values[15], 2.0f, 1e-4f);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(finishes, 2);
}

TEST_F(FloatSerieTest, NegativeSpeedPlaysTheCurveBackwards) {
    auto serie = Add({Key(0, 0.0f), Key(30, 1.0f), Key(60, 3.0f)});
    serie->SetReverse(true);
    // Reset picks its starting end by direction, so it comes after SetReverse; here it reports the
    // last key's 3 instead of the first key's 0.
    serie->Reset();
    EXPECT_EQ(values, std::vector<float>{3.0f});
    int steps = 0;
    // The step limit ends the loop if the series fails to finish, so the test fails instead of
    // hanging.
    while (finishes == 0 && steps < 200) {
        Tick();
        ++steps;
    }
    EXPECT_EQ(steps, 60);
    // Index 0 holds the value from Reset, so index i is frame 60 - i: index 30 is the middle key,
    // index 45 is frame 15, halfway between 0 and 1.
    EXPECT_NEAR(values[30], 1.0f, 1e-4f) << "the middle keyframe is passed on the way down";
    EXPECT_NEAR(values[45], 0.5f, 1e-4f);
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_LE(values[i], values[i - 1]) << "step " << i;
    }
    EXPECT_EQ(values.back(), 0.0f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(FloatSerieTest, NormalizedTimeSeeksOverTheWholeCurve) {
    struct Case {
        float speed;
        float time;
        float expected;
        bool finishes;
    };
    // Time counts from the first key in both directions: 0.75 is frame 45 of 60, halfway from 1 to
    // 3, at either speed. Which end finishes the series does depend on direction: 1 when playing
    // forwards, 0 when playing backwards.
    for (const Case c :
         {Case{1.0f, 0.25f, 0.5f, false}, Case{1.0f, 0.5f, 1.0f, false}, Case{1.0f, 0.75f, 2.0f, false},
          Case{1.0f, 1.0f, 3.0f, true}, Case{-1.0f, 0.75f, 2.0f, false}, Case{-1.0f, 0.0f, 0.0f, true}}) {
        values.clear();
        finishes = 0;
        // This series is not given to a manager, so the single value expected below comes from the
        // seek itself.
        QuickAnimationFloatSerie serie(
            {Key(0, 0.0f), Key(30, 1.0f), Key(60, 3.0f)}, [&](float v) { values.push_back(v); },
            [&] { ++finishes; });
        serie.SetSpeed(c.speed);
        serie.SetNormalizedTime(c.time);
        ASSERT_EQ(values.size(), 1U);
        EXPECT_NEAR(values[0], c.expected, 1e-4f) << "speed " << c.speed << " time " << c.time;
        EXPECT_EQ(finishes, c.finishes ? 1 : 0) << "speed " << c.speed << " time " << c.time;
        EXPECT_EQ(serie.finished, c.finishes);
    }

    // After seeking the series goes on from there in its direction.
    auto serie = Add({Key(0, 0.0f), Key(30, 1.0f), Key(60, 3.0f)});
    // Seeks to frame 15. Fifteen ticks reach the key at frame 30, and after the turn 30 ticks lead
    // back to frame 0.
    serie->SetNormalizedTime(0.25f);
    for (int i = 0; i < 15; ++i) {
        Tick();
    }
    EXPECT_NEAR(values.back(), 1.0f, 1e-4f);
    serie->SetReverse(true);
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    EXPECT_EQ(values.back(), 0.0f);
    EXPECT_TRUE(serie->finished);
}

TEST_F(FloatSerieTest, FewerThanTwoKeyframesIsLoggedAndEndsQuietly) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto serie = Add({Key(0, 1.0f)});
    // The sink refers to the local `lines`, so it is detached at once; the count covers building
    // and adding the series, not the calls below.
    Log::SetSink({});
    EXPECT_EQ(lines.size(), 1U);
    serie->Reset();
    serie->SetNormalizedTime(0.5f);
    Tick();
    // With a single key there is no segment to play: reset, seek and tick report no value and no
    // finish, yet the tick still removes the series from the manager.
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(manager.quickAnimList().empty());
}
