// The demo ad screens on the engine's UI: what is drawn, the close button's countdown rule, taps on the
// advert and the banner, and the network and view letting go of each other.
#include "platform/ads/DemoAdView.h"

#include "engine/core/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"
#include "platform/ads/DemoAdNetwork.h"

namespace {
// The tests ask the network for an advert, let RunFor pass its short delays, and then look at
// DemoAdView from outside: Drawn searches the texts on the canvases, Tap presses at fixed screen
// points, and Record logs the events that come back. With QuickSettings both the start and a load
// take 0.1 seconds and both countdowns 2. The last tests check that network and view can be
// destroyed in either order, and that the countdown works with the loop asleep.
DemoAdSettings QuickSettings() {
    DemoAdSettings s;
    s.initDelaySeconds = 0.1f;
    s.loadDelaySeconds = 0.1f;
    s.fillRate = 1.0f;
    s.countdownSeconds = 2.0f;
    s.rewardedCountdownSeconds = 2.0f;
    return s;
}

class DemoAdViewTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        view = DemoAdView::Create(network);
        Record();
        network.mediation.Init("key", {});
        // Passes the 0.1 second start, so the tests begin with a started network and a load needs
        // just its own 0.1 seconds.
        RunFor(0.2f);
    }

    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        for (Canvas* c : Canvas::AllSorted()) {
            for (Graphic* g : c->GraphicsInDrawOrder()) {
                if (auto* text = dynamic_cast<Text*>(g)) {
                    texts.push_back(text->text());
                }
            }
        }
        return texts;
    }
    bool Drawn(const std::string& text) const {
        const auto texts = DrawnTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void Record() {
        auto& e = network.mediation.events;
        e.interstitialOnAdClicked = [this] { log.push_back("clicked"); };
        e.interstitialOnAdClosed = [this] { log.push_back("closed"); };
        e.rewardedVideoOnAdRewarded = [this] { log.push_back("rewarded"); };
        e.rewardedVideoOnAdClosed = [this] { log.push_back("closed"); };
        e.bannerOnAdClicked = [this] { log.push_back("bannerClicked"); };
    }

    // The y axis points up: 1840 is near the top of the screen and the banner's 10 near the
    // bottom.
    const Vector2 closeButton{870.0f, 1840.0f};
    const Vector2 advertBody{540.0f, 1000.0f};
    const Vector2 bannerStrip{540.0f, 10.0f}; // inside a standard 50 dp banner at any density
    DemoAdNetwork network{QuickSettings()};
    // Not owned: the view lives on a game object and goes with it.
    DemoAdView* view = nullptr;
    std::vector<std::string> log;
};

TEST_F(DemoAdViewTest, InterstitialIsLabelledCountsDownAndClosesOnlyAfterwards) {
    network.mediation.LoadInterstitial();
    RunFor(0.2f);
    network.mediation.ShowInterstitial();
    Frame();
    EXPECT_TRUE(Drawn("DEMO ADVERT"));
    EXPECT_TRUE(Drawn("Interstitial advert"));
    EXPECT_TRUE(Drawn("Close in 2 s"));

    Tap(advertBody);
    Tap(closeButton); // too early: the close button is not yet interactable
    EXPECT_EQ(log, std::vector<std::string>{"clicked"});
    ASSERT_TRUE(view->session());

    RunFor(2.0f);
    EXPECT_TRUE(Drawn("Close"));
    Tap(closeButton);
    EXPECT_EQ(log, (std::vector<std::string>{"clicked", "closed"}));
    EXPECT_FALSE(view->session());
    EXPECT_FALSE(Drawn("DEMO ADVERT"));
}

TEST_F(DemoAdViewTest, RewardedAdvertPaysAfterItsCountdownEvenUnderAStoppedGameClock) {
    network.mediation.LoadRewardedVideo();
    RunFor(0.2f);
    network.mediation.ShowRewardedVideo();
    Time::SetTimeScale(0.0f); // a paused game must not stop the advert's countdown
    Frame();
    EXPECT_TRUE(Drawn("Rewarded advert"));
    EXPECT_TRUE(Drawn("Close (no reward)"));
    // The countdown goes on though the time scale is 0: 2.1 seconds pass against a countdown of 2.
    RunFor(2.1f);
    EXPECT_TRUE(Drawn("Reward granted"));
    Tap(closeButton);
    // The time scale is global state, so it is put back for the tests that follow.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded", "closed"}));
}

TEST_F(DemoAdViewTest, BannerStripShowsAtTheBottomAndCountsTaps) {
    EXPECT_FALSE(view->isBannerShown());
    network.mediation.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    RunFor(0.2f);
    ASSERT_TRUE(view->isBannerShown());
    EXPECT_TRUE(Drawn("Demo banner advert - local test network"));
    Tap(bannerStrip);
    EXPECT_EQ(log, std::vector<std::string>{"bannerClicked"});
    network.mediation.HideBanner();
    Frame();
    EXPECT_FALSE(view->isBannerShown());
}

TEST(DemoAdViewLifetimeTest, NetworkAndViewLetGoOfEachOther) {
    GameHarness harness;
    {
        DemoAdNetwork network(QuickSettings());
        DemoAdView* view = DemoAdView::Create(network);
        EXPECT_EQ(network.inventory.presenter(), view);
        GameObject::Destroy(&view->gameObject());
        // Lets the destruction take effect; the check after it expects the view to have taken
        // itself off the network.
        harness.StepFor(0.1f);
        EXPECT_EQ(network.inventory.presenter(), nullptr);
    }
    {
        auto network = std::make_unique<DemoAdNetwork>(QuickSettings());
        DemoAdView* view = DemoAdView::Create(*network);
        // The other order: the network goes first while the view still exists, so the view must
        // drop its reference to it.
        network.reset();
        GameObject::Destroy(&view->gameObject()); // must not reach the destroyed network
        harness.StepFor(0.1f);
    }
}
} // namespace

TEST_F(DemoAdViewTest, TheCountdownRunsOnWhileTheLoopSleepsAndWakesItForEachSecond) {
    HeadlessBackend headless(1080, 1920);
    // A second engine on the headless backend, whose RunFor can wait between frames, so frames run
    // and seconds waited can be counted.
    Engine idle(headless);
    network.mediation.LoadInterstitial();
    idle.RunFor(0.2);
    network.mediation.ShowInterstitial();
    idle.Step();
    ASSERT_TRUE(Drawn("Close in 2 s"));

    const long before = idle.framesRun();
    // 1.1 of the 2 seconds have passed, and the 0.9 left are shown as 1 s.
    idle.RunFor(1.1);
    EXPECT_TRUE(Drawn("Close in 1 s"));
    idle.RunFor(1.0);
    EXPECT_TRUE(Drawn("Close"));
    // At 60 frames a second these 2.1 seconds would take about 126 frames. At most 12 may run, and
    // more than 1.8 seconds have to be spent waiting.
    EXPECT_LE(idle.framesRun() - before, 12) << "a frame for each second shown, not sixty";
    EXPECT_GT(headless.secondsWaited(), 1.8);
    Tap(closeButton);
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
}
