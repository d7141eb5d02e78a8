// The frames-per-second read-out and the background switcher.
#include "screen/FpsCounter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screen/ScreenTestScene.h"

#include <string>
#include <vector>

namespace {
// Runs an FpsCounter against a label and collects the texts it writes, then compares the numbers
// in them with the frame rate that was fed in. The last test uses the same counter for its other
// job, switching between three background objects.
class FpsCounterTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AddCounter();
    }
    // Needed again after Restart, so that counter and label point at objects of the new engine and
    // read-outs of the previous rate are dropped.
    void AddCounter() {
        shown.clear();
        counter = GameObject::Create("Fps")->AddComponent<FpsCounter>();
        label = RectTransform::Create("FpsLabel")->gameObject().AddComponent<Text>();
        counter->fpsText = label;
    }
    /// Frames, taking every read-out off the label as it appears.
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            FrameOf(seconds);
            if (!label->text().empty()) {
                shown.push_back(label->text());
                // Emptying the label marks the text as taken; otherwise an unchanged read-out
                // would be collected again on each later frame.
                label->SetText("");
            }
        }
    }
    FpsCounter* counter = nullptr;
    Text* label = nullptr;
    std::vector<std::string> shown;
};

int ShownFps(const std::string& text) {
    EXPECT_EQ(text.rfind("Fps: ", 0), 0U) << text;
    // The prefix is five characters long, so "Fps: 60" yields 60.
    return std::stoi(text.substr(5));
}
} // namespace

TEST_F(FpsCounterTest, ShowsTheFramesOfEachSecondFirstAfterOneSecond) {
    for (int frameRate : {30, 60}) {
        Restart();
        AddCounter();
        // At 30 frames per second these 28 frames end just short of one second. The next 62 bring
        // the total to 90 frames, or three seconds, enough for at least two read-outs.
        Frames(frameRate - 2, 1.0f / static_cast<float>(frameRate));
        EXPECT_TRUE(shown.empty()) << "nothing before the first second is over";
        Frames(2 * frameRate + 2, 1.0f / static_cast<float>(frameRate));
        ASSERT_GE(shown.size(), 2U) << frameRate;
        for (const std::string& text : shown) {
            EXPECT_NEAR(ShownFps(text), frameRate, 1) << text;
        }
    }
}

TEST_F(FpsCounterTest, CountsRealSecondsAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    // About 2.08 s of real time: two full seconds, and too little for a third read-out.
    Frames(125, 1.0f / 60.0f);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_NEAR(ShownFps(shown.back()), 60, 1);
}

TEST_F(FpsCounterTest, BackgroundSwitchCyclesAutumnNightNormal) {
    GameObject* autumn = GameObject::Create("Autumn");
    GameObject* night = GameObject::Create("Night");
    GameObject* normal = GameObject::Create("Normal");
    counter->automn = autumn;
    counter->night = night;
    counter->normalBG = normal;
    night->SetActive(false);
    autumn->SetActive(false);
    struct Shown {
        bool autumn;
        bool night;
        bool normal;
    };
    // From the normal background: autumn, then night, then back to normal, then autumn again.
    for (const Shown expected : {Shown{true, false, false}, Shown{false, true, false},
                                 Shown{false, false, true}, Shown{true, false, false}}) {
        counter->DPIUpdate();
        EXPECT_EQ(autumn->activeSelf(), expected.autumn);
        EXPECT_EQ(night->activeSelf(), expected.night);
        EXPECT_EQ(normal->activeSelf(), expected.normal);
    }
}
