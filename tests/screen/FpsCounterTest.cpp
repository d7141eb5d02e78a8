// The frames-per-second read-out and the background switcher.
#include "screen/FpsCounter.h"

#include "engine/core/DelayedCalls.h"
#include "screen/ScreenTestScene.h"

#include <string>
#include <vector>

namespace {
class FpsCounterTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AddCounter();
    }
    void AddCounter() {
        DelayedCalls::Clear();
        shown.clear();
        counter = GameObject::Create("Fps")->AddComponent<FpsCounter>();
        counter->fpsText = [this](std::string_view text) { shown.emplace_back(text); };
    }
    void TearDown() override {
        DelayedCalls::Clear();
        ScreenTest::TearDown();
    }

    FpsCounter* counter = nullptr;
    std::vector<std::string> shown;
};

int ShownFps(const std::string& text) {
    EXPECT_EQ(text.rfind("Fps: ", 0), 0U) << text;
    return std::stoi(text.substr(5));
}
} // namespace

TEST_F(FpsCounterTest, ShowsTheFramesOfEachSecondFirstAfterOneSecond) {
    for (int frameRate : {30, 60}) {
        SceneManager::Reset();
        AddCounter();
        for (int i = 0; i < frameRate - 2; ++i) {
            Frame(1.0f / static_cast<float>(frameRate));
        }
        EXPECT_TRUE(shown.empty()) << "nothing before the first second is over";
        for (int i = 0; i < 2 * frameRate + 2; ++i) {
            Frame(1.0f / static_cast<float>(frameRate));
        }
        ASSERT_GE(shown.size(), 2U) << frameRate;
        for (const std::string& text : shown) {
            EXPECT_NEAR(ShownFps(text), frameRate, 1) << text;
        }
    }
}

TEST_F(FpsCounterTest, CountsRealSecondsAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 125; ++i) {
        Frame();
    }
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
