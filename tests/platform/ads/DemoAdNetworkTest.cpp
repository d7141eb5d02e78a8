// The local demo ad network: answers only on the main thread after its delays, fills at its rate,
// shows full-screen adverts with their countdown and close rules, and the banner; and the facade
// driving it end to end.
#include "platform/ads/DemoAdNetwork.h"

#include "ads/AdsManager.h"
#include "ads/FakeAdsGameHooks.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Time.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {
// Advert requests go in through the network's mediation, fullscreen and adQuality parts, and their
// answers come back as callbacks while Run steps the engine; Record turns the mediation ones into
// names in log, so the tests can compare whole sequences. What would be on screen lands in
// RecordingPresenter, where a test ticks, clicks and closes the session by hand, with no view
// involved. With Settings, starting takes 1 second and a load 2, so a mediation load asked for at
// once is ready after Run(3.0f).
class RecordingPresenter : public DemoAdPresenter {
public:
    void ShowFullscreen(std::shared_ptr<DemoFullscreenSession> s) override { session = std::move(s); }
    bool IsShowingFullscreen() const override { return session != nullptr; }
    void HideFullscreen() override { session.reset(); }
    void SetBanner(bool visible, std::function<void()> onClick) override {
        bannerVisible = visible;
        bannerClick = std::move(onClick);
    }
    std::shared_ptr<DemoFullscreenSession> session;
    bool bannerVisible = false;
    std::function<void()> bannerClick;
};

// The two countdowns differ, 3 seconds for interstitial and app-open adverts and 5 for rewarded
// ones, so a mix-up of the two shows. The fixed seed makes the fill draws the same in each run.
DemoAdSettings Settings(float fillRate) {
    DemoAdSettings s;
    s.initDelaySeconds = 1.0f;
    s.loadDelaySeconds = 2.0f;
    s.fillRate = fillRate;
    s.countdownSeconds = 3.0f;
    s.rewardedCountdownSeconds = 5.0f;
    s.seed = 7;
    return s;
}

class DemoAdNetworkTest : public ::testing::Test {
protected:
    /// Frames of the main loop, a quarter second each unless told: the delays here are whole quarters,
    /// so each falls due exactly on a frame (the engine keeps game time in float seconds, and 1/60 s
    /// frames would put a due time a rounding error either side of its frame).
    void Run(float seconds, float frame = 0.25f) {
        // The small tolerance keeps a rounding error in t from adding a frame. Run(0.75f) steps at
        // t = 0, 0.25 and 0.5 and stops at 0.75, three frames in all.
        for (float t = 0; t < seconds - 1e-4f; t += frame) {
            harness.engine().Step(frame);
        }
    }
    /// Subscribes to every mediation event of interest and records its name.
    void Record(DemoMediationAdSdk& sdk) {
        auto& e = sdk.events;
        e.sdkInitializationCompleted = [this] { log.push_back("started"); };
        e.rewardedVideoOnAdAvailable = [this] { log.push_back("rewardedAvailable"); };
        e.rewardedVideoOnAdReady = [this] { log.push_back("rewardedReady"); };
        e.rewardedVideoOnAdLoadFailed = [this](const AdError&) { log.push_back("rewardedLoadFailed"); };
        e.rewardedVideoOnAdOpened = [this] { log.push_back("rewardedOpened"); };
        e.rewardedVideoOnAdRewarded = [this] { log.push_back("rewarded"); };
        e.rewardedVideoOnAdClicked = [this] { log.push_back("rewardedClicked"); };
        e.rewardedVideoOnAdClosed = [this] { log.push_back("rewardedClosed"); };
        e.rewardedVideoOnAdShowFailed = [this](const AdError&) { log.push_back("rewardedShowFailed"); };
        e.interstitialOnAdReady = [this] { log.push_back("interstitialReady"); };
        e.interstitialOnAdOpened = [this] { log.push_back("interstitialOpened"); };
        e.interstitialOnAdClosed = [this] { log.push_back("interstitialClosed"); };
        e.interstitialOnAdShowFailed = [this](const AdError&) { log.push_back("interstitialShowFailed"); };
        e.bannerOnAdLoaded = [this] { log.push_back("bannerLoaded"); };
        e.bannerOnAdClicked = [this] { log.push_back("bannerClicked"); };
    }
    GameHarness harness;
    std::vector<std::string> log;
    RecordingPresenter presenter;
};

TEST_F(DemoAdNetworkTest, StartsAndFillsOnlyAfterItsDelaysOnTheMainLoop) {
    DemoAdNetwork net(Settings(1.0f));
    Record(net.mediation);
    net.mediation.Init("key", {"rewardedvideo"});
    net.mediation.LoadRewardedVideo(); // asked before the start: loaded once started
    // The start falls due on the fourth frame. The load asked for above waits for it and then
    // takes its own 2 seconds, so the advert is there at 1 + 2 = 3 seconds and not yet at 2.75.
    Run(0.75f);
    EXPECT_TRUE(log.empty());
    Run(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"started"});
    Run(1.75f);
    EXPECT_FALSE(net.mediation.IsRewardedVideoAvailable());
    Run(0.25f);
    EXPECT_TRUE(net.mediation.IsRewardedVideoAvailable());
    EXPECT_EQ(log, (std::vector<std::string>{"started", "rewardedAvailable", "rewardedReady"}));
}

TEST_F(DemoAdNetworkTest, FillRateDecidesHowManyLoadsGetAnAdvert) {
    for (float rate : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(rate);
        DemoAdNetwork net(Settings(rate));
        int filled = 0;
        int failed = 0;
        net.mediation.events.rewardedVideoOnAdReady = [&] { ++filled; };
        net.mediation.events.rewardedVideoOnAdLoadFailed = [&](const AdError&) { ++failed; };
        net.mediation.Init("key", {});
        Run(1.0f);
        for (int i = 0; i < 200; ++i) {
            net.mediation.LoadRewardedVideo();
            // One frame of 2 seconds covers the load delay in a single step, which keeps 200 loads
            // quick. Each load has to end in exactly one answer, filled or failed, for the sum
            // below to be 200.
            Run(2.0f, 2.0f);
            if (net.mediation.IsRewardedVideoAvailable()) {
                net.SetPresenter(&presenter);
                net.mediation.ShowRewardedVideo(); // use it up so the next load can fill again
                presenter.session->Close();
            }
        }
        EXPECT_EQ(filled + failed, 200);
        if (rate == 0.0f) {
            EXPECT_EQ(filled, 0);
        } else if (rate == 1.0f) {
            EXPECT_EQ(failed, 0);
        } else {
            // At a rate of 0.5 about 100 of the 200 loads fill. The standard deviation is about 7,
            // so 70 leaves more than four of them as room for chance.
            EXPECT_GT(filled, 70);
            EXPECT_GT(failed, 70);
        }
    }
}

TEST_F(DemoAdNetworkTest, RewardedAdvertPaysOnlyAfterItsCountdown) {
    for (bool watchToTheEnd : {false, true}) {
        SCOPED_TRACE(watchToTheEnd);
        log.clear();
        DemoAdNetwork net(Settings(1.0f));
        net.SetPresenter(&presenter);
        Record(net.mediation);
        net.mediation.Init("key", {});
        net.mediation.LoadRewardedVideo();
        // The 1 second start and the 2 second load; the clear below then drops their events, so
        // the log holds only those of the show.
        Run(3.0f);
        log.clear();

        net.mediation.ShowRewardedVideo();
        ASSERT_TRUE(presenter.session);
        EXPECT_FALSE(net.mediation.IsRewardedVideoAvailable());
        auto session = presenter.session;
        // 0.1 of the 5 seconds is left, and the status line rounds it up to 1 s. The advert can
        // already be clicked, but closing it now brings no reward.
        session->Tick(4.9f);
        EXPECT_EQ(session->StatusLine(), "Reward in 1 s");
        session->Click();
        if (watchToTheEnd) {
            session->Tick(0.1f);
            EXPECT_EQ(session->StatusLine(), "Reward granted");
        }
        EXPECT_TRUE(session->Close()); // a rewarded advert may always be closed
        EXPECT_FALSE(presenter.session);
        // The reward is reported when the countdown ends, ahead of the close. An early close gives
        // opened, clicked and closed, with no reward and no failure event.
        std::vector<std::string> expected{"rewardedOpened", "rewardedClicked"};
        if (watchToTheEnd) {
            expected.push_back("rewarded");
        }
        expected.push_back("rewardedClosed");
        EXPECT_EQ(log, expected);
    }
}

TEST_F(DemoAdNetworkTest, InterstitialClosesOnlyAfterItsCountdown) {
    DemoAdNetwork net(Settings(1.0f));
    net.SetPresenter(&presenter);
    Record(net.mediation);
    net.mediation.Init("key", {});
    net.mediation.LoadInterstitial();
    Run(3.0f);
    net.mediation.ShowInterstitial();
    auto session = presenter.session;
    ASSERT_TRUE(session);
    EXPECT_EQ(session->Title(), "Interstitial advert");
    // 2 of the 3 seconds are gone, so the close is refused and the button shows the 1 second left;
    // one more second brings it to zero and the close goes through.
    session->Tick(2.0f);
    EXPECT_FALSE(session->Close());
    EXPECT_EQ(session->CloseLabel(), "1");
    session->Tick(1.0f);
    EXPECT_TRUE(session->Close());
    EXPECT_FALSE(session->Close()); // a second tap does nothing
    EXPECT_EQ(log, (std::vector<std::string>{"started", "interstitialReady", "interstitialOpened",
                                             "interstitialClosed"}));
}

TEST_F(DemoAdNetworkTest, ShowWithoutAnAdvertOrAScreenFailsOnTheNextFrame) {
    DemoAdNetwork net(Settings(1.0f));
    Record(net.mediation);
    net.mediation.Init("key", {});
    net.mediation.LoadRewardedVideo();
    Run(3.0f);
    log.clear();
    net.mediation.ShowRewardedVideo(); // loaded, but no presenter attached
    // The failure must not be reported from inside the show call, so the caller's own call returns
    // first. One frame later it arrives.
    EXPECT_TRUE(log.empty());
    Run(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"rewardedShowFailed"});
    EXPECT_TRUE(net.mediation.IsRewardedVideoAvailable()); // still there for a screen to show it
}

TEST_F(DemoAdNetworkTest, SecondFullscreenAdvertIsRefusedWhileOneIsOnScreen) {
    DemoAdNetwork net(Settings(1.0f));
    net.SetPresenter(&presenter);
    Record(net.mediation);
    net.mediation.Init("key", {});
    net.mediation.LoadRewardedVideo();
    net.mediation.LoadInterstitial();
    std::shared_ptr<FullscreenAd> appOpen;
    // The app-open advert comes from the other part of the network but shares the screen with the
    // mediation adverts, so a rewarded advert on screen also makes CanShowAd false until it is
    // closed.
    net.fullscreen.Load(
        FullscreenAdKind::AppOpen, "unit", {},
        [&](std::shared_ptr<FullscreenAd> ad, std::optional<AdError>) { appOpen = std::move(ad); });
    Run(3.0f);
    ASSERT_TRUE(appOpen);
    log.clear();

    net.mediation.ShowRewardedVideo();
    const auto first = presenter.session;
    EXPECT_FALSE(appOpen->CanShowAd());
    net.mediation.ShowInterstitial();
    Run(0.25f);
    EXPECT_EQ(presenter.session, first);
    EXPECT_EQ(log, (std::vector<std::string>{"rewardedOpened", "interstitialShowFailed"}));
    EXPECT_TRUE(net.mediation.IsInterstitialReady()); // kept for later
    first->Close();
    EXPECT_TRUE(appOpen->CanShowAd());
}

TEST_F(DemoAdNetworkTest, BannerAppearsOnceLoadedAndFollowsHideAndDisplay) {
    DemoAdNetwork net(Settings(1.0f));
    net.SetPresenter(&presenter);
    Record(net.mediation);
    net.mediation.Init("key", {});
    // Asked for before the start, so it waits for that second and then loads for 2 more. It shows
    // by itself once loaded, with no DisplayBanner call.
    net.mediation.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    Run(1.0f);
    EXPECT_FALSE(presenter.bannerVisible);
    Run(2.0f);
    EXPECT_TRUE(presenter.bannerVisible);
    net.mediation.HideBanner();
    EXPECT_FALSE(presenter.bannerVisible);
    net.mediation.DisplayBanner();
    EXPECT_TRUE(presenter.bannerVisible);
    // Calls the handler from the latest SetBanner, so a click still has to reach the events after
    // a hide and display. Showing the strip again adds no second bannerLoaded.
    presenter.bannerClick();
    EXPECT_EQ(log, (std::vector<std::string>{"started", "bannerLoaded", "bannerClicked"}));
}

TEST_F(DemoAdNetworkTest, SecondNetworkAdvertIsShownOnceAndReportsItsEvents) {
    DemoAdNetwork net(Settings(1.0f));
    net.SetPresenter(&presenter);
    bool started = false;
    net.fullscreen.Initialize([&](std::optional<AdInitStatus> status) { started = status.has_value(); });
    std::shared_ptr<FullscreenAd> ad;
    std::optional<AdError> emptyUnitError;
    net.fullscreen.Load(FullscreenAdKind::AppOpen, "unit", {},
                        [&](std::shared_ptr<FullscreenAd> a, std::optional<AdError>) { ad = std::move(a); });
    net.fullscreen.Load(FullscreenAdKind::AppOpen, "", {},
                        [&](std::shared_ptr<FullscreenAd>, std::optional<AdError> e) { emptyUnitError = e; });
    // Loads here do not wait for the start as mediation loads do: 2 seconds are enough, where a
    // queued load would need 1 + 2 = 3.
    Run(2.0f);
    ASSERT_TRUE(started);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(emptyUnitError.has_value());

    std::vector<std::string> events;
    ad->events.onAdFullScreenContentOpened = [&] { events.push_back("opened"); };
    ad->events.onAdPaid = [&](const AdValue& v) { events.push_back("paid " + v.currencyCode); };
    ad->events.onAdFullScreenContentClosed = [&] { events.push_back("closed"); };
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_TRUE(presenter.session);
    EXPECT_EQ(presenter.session->Title(), "App-open advert");
    const auto session = presenter.session;
    ad.reset(); // the advert on screen keeps itself alive
    session->Tick(3.0f);
    EXPECT_TRUE(session->Close());
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid XXX", "closed"}));
}

TEST_F(DemoAdNetworkTest, NoAnswerArrivesAfterTheNetworkIsGone) {
    int calls = 0;
    {
        DemoAdNetwork net(Settings(1.0f));
        net.mediation.events.sdkInitializationCompleted = [&] { ++calls; };
        net.mediation.Init("key", {});
        net.fullscreen.Initialize([&](std::optional<AdInitStatus>) { ++calls; });
    }
    // Time moves past the 1 second at which both answers were due, so a call still queued for the
    // destroyed network would show up in the count.
    Run(2.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(DemoAdNetworkTest, FacadeOverTheDemoNetworkGrantsARewardAfterTheCountdown) {
    DemoAdNetwork net(Settings(1.0f));
    net.SetPresenter(&presenter);
    FakeAdsGameHooks hooks;
    AdsManager ads(hooks, net.sdks());
    int rewards = 0;
    ads.Init(false);
    // Nothing is loaded yet, so the show fails, but the reward callback is kept: ShowAdRetry takes
    // none, and still it is this one that raises rewards to 1.
    EXPECT_FALSE(ads.ShowRewardAd([&] { ++rewards; }));
    Run(3.0f);
    ASSERT_TRUE(ads.isAdsWork);

    EXPECT_TRUE(ads.ShowAdRetry());
    EXPECT_TRUE(hooks.audioPaused);
    ASSERT_TRUE(presenter.session);
    // Five seconds end the rewarded countdown and pay while the advert is still up; the audio and
    // the fullscreen flag return only with the close.
    presenter.session->Tick(5.0f);
    EXPECT_EQ(rewards, 1);
    presenter.session->Close();
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_FALSE(hooks.audioPaused);
    Run(2.0f);
    EXPECT_TRUE(net.mediation.IsRewardedVideoAvailable()); // the next one was loaded after the close
}

TEST_F(DemoAdNetworkTest, AdQualityCompanionReportsItsStartToTheReceiver) {
    struct Receiver : AdQualityInitListener {
        void adQualitySdkInitSuccess() override { result = "started"; }
        void adQualitySdkInitFailed(AdQualityInitError error, const std::string&) override {
            result = std::string(AdQualityInitErrorName(error));
        }
        std::string result;
    };
    DemoAdNetwork net(Settings(1.0f));
    Receiver good, bad;
    net.adQuality.Initialize("key", {&good});
    // An empty key has to end in the failure callback with IllegalAppKey and must not disturb the
    // other listener's start. The listeners are plain pointers and have to outlive their answers.
    net.adQuality.Initialize("", {&bad});
    net.adQuality.Initialize("key", {}); // nobody to tell
    EXPECT_EQ(good.result, "");
    Run(1.0f);
    EXPECT_EQ(good.result, "started");
    EXPECT_EQ(bad.result, "IllegalAppKey");
}

TEST(DemoAdSettingsTest, FileValuesOverrideDefaultsAndBadOnesAreIgnored) {
    TempDir dir;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Load reads it. The negative countdown and the text seed keep their defaults, the unknown key
    // is passed over, and the two good values still apply.
    std::ofstream(dir / DemoAdSettings::kFileName)
        << R"({"fillRate": 0.25, "loadDelaySeconds": 0.5, "countdownSeconds": -1, "seed": "x", "other": 1})";
    const DemoAdSettings s = DemoAdSettings::Load(dir / DemoAdSettings::kFileName);
    EXPECT_FLOAT_EQ(s.fillRate, 0.25f);
    EXPECT_FLOAT_EQ(s.loadDelaySeconds, 0.5f);
    EXPECT_FLOAT_EQ(s.countdownSeconds, DemoAdSettings{}.countdownSeconds);
    EXPECT_EQ(s.seed, 0u);

    const DemoAdSettings missing = DemoAdSettings::Load(dir / "none.json");
    EXPECT_FLOAT_EQ(missing.fillRate, DemoAdSettings{}.fillRate);

    DemoAdSettings options;
    EXPECT_TRUE(options.Set("rewardedCountdownSeconds", 2));
    EXPECT_FALSE(options.Set("fillRate", 1.5));
    EXPECT_FLOAT_EQ(options.rewardedCountdownSeconds, 2.0f);
    EXPECT_FLOAT_EQ(options.fillRate, DemoAdSettings{}.fillRate);
}
} // namespace
