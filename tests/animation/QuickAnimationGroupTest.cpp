// Series and groups of tweens: ending, looping, end conditions, start moments, speed passed on.
#include "animation/QuickAnimationFloat.h"
#include "animation/QuickAnimationManager.h"
#include "animation/QuickAnimationMulti.h"
#include "animation/QuickAnimationSerie.h"
#include "animation/TweenClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// Plays series and groups of tweens through a real manager on a fake clock, and checks on which
// tick members and whole finish and which speed and time reach the members. Tests build tweens
// that write their values into a or b and append their names to events, then advance frame by
// frame. The vector sizes show how often a member was stepped, and events shows the order of the
// finishes. In each frame the clock moves before the manager updates, so that the tweens see the
// new frame time and wall clock.
class GroupTest : public ::testing::Test {
protected:
    void Tick(float seconds = 1.0f / 60.0f) {
        clock.Frame(seconds);
        manager.Update();
    }
    /// A float tween 0..1 that writes its values to `out` and logs its finish as `name`.
    std::shared_ptr<QuickAnimationFloat> Member(const std::string& name, float frames,
                                                std::vector<float>& out) {
        // The callbacks keep a reference to out and a pointer to the fixture, so both must outlive
        // the last tick of the tween; the name is copied into the callback.
        return std::make_shared<QuickAnimationFloat>(
            0.0f, 1.0f, frames, [&out](float v) { out.push_back(v); },
            [this, name] { events.push_back(name); });
    }
    /// Ticks until `finished` is set; returns the number of ticks (0 if it never happened within the limit).
    int TicksUntil(const bool& finished, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            // The tick comes before the check, so at least one frame passes even if the flag is
            // already set, and the returned count includes the finishing tick.
            Tick();
            if (finished) {
                return i;
            }
        }
        return 0;
    }

    // Declared before the manager, so the fake wall clock is installed before the manager exists
    // and Time is reset only after the manager is gone.
    TweenClock clock;
    QuickAnimationManager manager;
    std::vector<std::string> events;
    std::vector<float> a;
    std::vector<float> b;
};
} // namespace

TEST_F(GroupTest, SeriesPlaysMembersInTurnAndFinishesAfterTheLast) {
    bool done = false;
    manager.Add(std::make_shared<QuickAnimationSerie>(
        std::vector<std::shared_ptr<QuickAnimationBase>>{Member("first", 30.0f, a),
                                                         Member("second", 30.0f, b)},
        false, nullptr, [&] {
            events.push_back("series");
            done = true;
        }));
    // The series reports its end in the same tick as its last member: 30 + 30 = 60, with no extra
    // tick as a group needs.
    EXPECT_EQ(TicksUntil(done), 60) << "two 30-frame members last one second";
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "series"}));
    EXPECT_EQ(a.size(), 30U);
    EXPECT_EQ(b.size(), 30U) << "the second member starts on the tick after the first ends";
    EXPECT_TRUE(manager.quickAnimList().empty());
}

TEST_F(GroupTest, LoopingSeriesReplaysUntilItsEndConditionHolds) {
    bool stop = false;
    int finishes = 0;
    bool done = false;
    manager.Add(std::make_shared<QuickAnimationSerie>(
        std::vector<std::shared_ptr<QuickAnimationBase>>{Member("first", 3.0f, a), Member("second", 3.0f, b)},
        true, [&] { return stop; },
        [&] {
            ++finishes;
            done = true;
        }));
    // A round takes 3 + 3 = 6 ticks, so 12 ticks are exactly two rounds and no tick is lost on the
    // restart.
    for (int i = 0; i < 12; ++i) {
        Tick();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "first", "second"}));
    EXPECT_EQ(a.size(), 6U);
    // The end of a round does not call the finish callback; only the end of the whole series does.
    EXPECT_EQ(finishes, 0);
    EXPECT_NEAR(a[3], 1.0f / 3.0f, 1e-4f) << "a replayed member starts again from its start value";

    // This tick starts the third round, so the condition comes true while the first member is
    // partway through.
    Tick();
    stop = true;
    const std::size_t before = a.size();
    EXPECT_EQ(TicksUntil(done), 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(a.size(), before) << "the member is not stepped in the tick the condition ends the series";
    EXPECT_TRUE(manager.quickAnimList().empty());
}

TEST_F(GroupTest, GroupPlaysMembersTogetherAndEndsOneTickAfterTheLongest) {
    bool done = false;
    manager.Add(std::make_shared<QuickAnimationMulti>(
        std::vector<std::shared_ptr<QuickAnimationBase>>{Member("short", 10.0f, a), Member("long", 30.0f, b)},
        false, nullptr, [&] {
            events.push_back("group");
            done = true;
        }));
    // The group ends on the tick after its longest member has finished, so 30 frames of play give
    // 31 ticks.
    EXPECT_EQ(TicksUntil(done), 31);
    EXPECT_EQ(a.size(), 10U) << "a finished member is not stepped again";
    EXPECT_EQ(b.size(), 30U);
    EXPECT_EQ(events, (std::vector<std::string>{"short", "long", "group"}));
}

TEST_F(GroupTest, LoopingGroupRestartsItsMembersAndEndsOnItsCondition) {
    bool stop = false;
    bool done = false;
    manager.Add(std::make_shared<QuickAnimationMulti>(
        std::vector<std::shared_ptr<QuickAnimationBase>>{Member("short", 2.0f, a), Member("long", 4.0f, b)},
        true, [&] { return stop; }, [&] { done = true; }));
    // Ticks 1 to 4 play, 5 restarts, 6 to 9 play and 10 restarts, which gives the long member 2 *
    // 4 = 8 updates.
    for (int i = 0; i < 10; ++i) {
        Tick();
    }
    // Each round is four ticks of play and one of restarting.
    EXPECT_EQ(events, (std::vector<std::string>{"short", "long", "short", "long"}));
    EXPECT_EQ(b.size(), 8U);
    EXPECT_FALSE(done);
    // The condition ends the group on the very next tick, although its members have just been
    // restarted and are not finished.
    stop = true;
    EXPECT_EQ(TicksUntil(done), 1);
}

TEST_F(GroupTest, GroupPassesSpeedDirectionAndNormalizedTimeToMembers) {
    auto shortOne = Member("short", 10.0f, a);
    auto longOne = Member("long", 30.0f, b);
    // A speed of its own shows that the group overwrites member speeds instead of multiplying
    // them: the result below is 2, not 0.5 * 2 = 1.
    longOne->SetSpeed(0.5f);
    QuickAnimationMulti group({shortOne, longOne}, false);
    group.SetSpeed(2.0f);
    EXPECT_EQ(group.Speed(), 2.0f);
    EXPECT_EQ(shortOne->Speed(), 2.0f);
    EXPECT_EQ(longOne->Speed(), 2.0f);
    group.SetReverse(true);
    EXPECT_EQ(shortOne->Speed(), -2.0f);
    EXPECT_EQ(longOne->Speed(), -2.0f);
    // Each member is placed by its own length, 0.5 * 10 = 5 and 0.5 * 30 = 15, and the reversed
    // direction does not mirror the position.
    group.SetNormalizedTime(0.5f);
    EXPECT_EQ(shortOne->currentFrame, 5.0f);
    EXPECT_EQ(longOne->currentFrame, 15.0f);
}

TEST_F(GroupTest, DoubleSpeedGroupFinishesInHalfTheTime) {
    bool done = false;
    auto group = std::make_shared<QuickAnimationMulti>(
        std::vector<std::shared_ptr<QuickAnimationBase>>{Member("short", 10.0f, a), Member("long", 30.0f, b)},
        false, nullptr, [&] { done = true; });
    group->SetSpeed(2.0f);
    manager.Add(group);
    // At double speed the 30 frames take 15 ticks, and the group needs its one closing tick on
    // top.
    EXPECT_EQ(TicksUntil(done), 16);
    EXPECT_EQ(b.back(), 1.0f);
}

TEST_F(GroupTest, CompositionsWaitForTheirStartMomentAndIgnoreTimeScale) {
    Time::SetTimeScale(0.0f);
    auto unscaled = std::make_shared<QuickAnimationFloat>(
        0.0f, 1.0f, 5.0f, [&](float v) { a.push_back(v); }, nullptr, true);
    auto scaled = std::make_shared<QuickAnimationFloat>(0.0f, 1.0f, 5.0f, [&](float v) { b.push_back(v); });
    bool seriesDone = false;
    // The start moment of 0.26 s lies between tick 15 (0.25 s) and tick 16 (about 0.267 s), so
    // rounding in the clock cannot shift the start to another tick.
    manager.Add(
        std::make_shared<QuickAnimationSerie>(std::vector<std::shared_ptr<QuickAnimationBase>>{unscaled},
                                              clock.In(0.26), false, nullptr, [&] { seriesDone = true; }));
    manager.Add(std::make_shared<QuickAnimationMulti>(
        std::vector<std::shared_ptr<QuickAnimationBase>>{scaled}, clock.In(0.26), false));
    for (int i = 0; i < 15; ++i) {
        Tick();
    }
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.empty());
    // Ticks 16 to 20 play the five frames; the starting tick already counts as the first step.
    EXPECT_EQ(TicksUntil(seriesDone), 5) << "the series starts on the 16th tick and plays on unscaled time";
    EXPECT_EQ(a.back(), 1.0f);
    EXPECT_FALSE(b.empty());
    EXPECT_EQ(b.back(), 0.0f) << "a scaled member still stands still at time scale 0";
}

TEST_F(GroupTest, ResettingASeriesRestartsItsFirstMember) {
    auto first = Member("first", 2.0f, a);
    auto second = Member("second", 2.0f, b);
    auto series = std::make_shared<QuickAnimationSerie>(
        std::vector<std::shared_ptr<QuickAnimationBase>>{first, second}, false);
    manager.Add(series);
    // Two members of two frames finish in four ticks; the fifth runs after the series has ended.
    for (int i = 0; i < 5; ++i) {
        Tick();
    }
    ASSERT_TRUE(series->finished);
    series->Reset();
    EXPECT_EQ(series->animationIndex, 0);
    EXPECT_FALSE(first->finished);
    EXPECT_EQ(first->currentVal, 0.0f);
    // The manager drops a finished animation, so resetting the series is not enough to play it
    // again; it has to be added once more.
    manager.Add(series);
    for (int i = 0; i < 4; ++i) {
        Tick();
    }
    EXPECT_TRUE(series->finished);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "first", "second"}));
}
