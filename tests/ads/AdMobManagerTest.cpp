// The second-network adapter on a scripted SDK: start-up, the app-open advert and its four-hour life,
// and the skip-0 interstitial.
#include "ads/AdMobManager.h"

#include "ads/AdsManager.h"
#include "ads/FakeAdsGameHooks.h"
#include "engine/core/Time.h"
#include "platform/ads/FakeAdNetwork.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

#include <BuildSettings.h>
#include <gtest/gtest.h>

namespace {
using Kind = FullscreenAdKind;
using AdE = FullscreenAdEvents;
using namespace std::chrono_literals;

// 2026-12-22 00:00:00 UTC; the tests move the wall clock from here.
const Time::WallClock kMidnight{std::chrono::seconds(1797897600)};

// Runs the adapter through a whole AdsManager, with the SDKs and game hooks replaced by fakes that
// record calls and answer only when a test tells them to.
class AdMobManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = kMidnight + 9h;
        // The clock reads the member each time it is asked, so a test moves time just by assigning
        // to now.
        Time::SetWallClock([this] { return now; });
    }
    // The wall clock set above is process-wide and its lambda points into this fixture, so engine
    // state is reset after each test.
    void TearDown() override { GameHarness::ResetEngineState(); }

    void StartNetwork() {
        ads.InitStart();
        // A status value means the start succeeded; the loads asked for as a result stay pending
        // until a test fills or fails them.
        net.fullscreen.initCompletion(AdInitStatus{});
    }

    Time::WallClock now;
    FakeAdsGameHooks hooks;
    FakeAdNetwork net;
    // Built from hooks and net, so it must be declared after them; members are destroyed in
    // reverse order, which makes it go first.
    AdsManager ads{hooks, net.sdks()};
    std::vector<bool> finishes;
    InterstitialFinishMethod recordFinish = [this](bool shown) { finishes.push_back(shown); };
};

TEST_F(AdMobManagerTest, StartUpLoadsWhatTheSwitchesAllow) {
    struct Case {
        bool interstitialOff, appOpenOff;
        int inits, interstitialLoads, appOpenLoads;
    };
    // One allowed format is enough to start the SDK, and then only that format is loaded. With
    // both off the SDK is not initialized at all.
    for (const Case& c : {Case{false, false, 1, 1, 1}, Case{true, false, 1, 0, 1}, Case{false, true, 1, 1, 0},
                          Case{true, true, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.interstitialOff << c.appOpenOff);
        FakeAdsGameHooks caseHooks;
        FakeAdNetwork caseNet;
        AdsManager caseAds(caseHooks, caseNet.sdks());
        caseAds.isInterstitialAdsDisabled = c.interstitialOff;
        caseAds.isOpenAppAdsDisabled = c.appOpenOff;
        caseAds.InitStart();
        EXPECT_EQ(caseNet.fullscreen.initializeCalls, c.inits);
        // Without an initialize call there is no completion to answer, so the rest of the case
        // does not apply.
        if (c.inits == 0) {
            continue;
        }
        EXPECT_TRUE(caseNet.fullscreen.eventsOnMainThread);
        caseNet.fullscreen.initCompletion(AdInitStatus{});
        EXPECT_EQ(caseNet.fullscreen.PendingCount(Kind::Interstitial), c.interstitialLoads);
        EXPECT_EQ(caseNet.fullscreen.PendingCount(Kind::AppOpen), c.appOpenLoads);
    }
}

TEST_F(AdMobManagerTest, FailedStartIsReportedAndLoadsNothing) {
    LogCapture log;
    ads.InitStart();
    // An empty status is how the SDK reports a failed start.
    net.fullscreen.initCompletion(std::nullopt);
    EXPECT_EQ(hooks.EventNames(), std::vector<std::string>{"Ad:AdmobInitFailed"});
    EXPECT_TRUE(net.fullscreen.pending.empty());
    EXPECT_TRUE(log.HasLine("AdMob: initialization failed"));
}

TEST_F(AdMobManagerTest, LoadsUseTheConfiguredUnits) {
    StartNetwork();
    // The order matters to the checks below: the interstitial is requested first, the app-open
    // advert second.
    ASSERT_EQ(net.fullscreen.pending.size(), 2u);
    EXPECT_EQ(net.fullscreen.pending[0].adUnitId, BuildSettings::adMobInterstitialAdUnitId);
    EXPECT_EQ(net.fullscreen.pending[1].adUnitId, BuildSettings::adMobAppOpenAdUnitId);
}

TEST_F(AdMobManagerTest, AppOpenBeforeAnyLoadIsNotReady) {
    StartNetwork();
    // The load is still pending, so the request is refused at once: the finish action gets false
    // and the full-screen flag stays clear.
    ads.ShowAppOpenAd(recordFinish);
    EXPECT_EQ(hooks.EventNames(), std::vector<std::string>{"Ad:AppOpenAdNotReady"});
    EXPECT_EQ(finishes, std::vector<bool>{false});
    EXPECT_FALSE(ads.isInFullscreenAd);
}

TEST_F(AdMobManagerTest, ExpiredAppOpenReportsSecondsPastExpiryAndReloads) {
    StartNetwork();
    LogCapture log;
    // Loaded at 09:00, so the four-hour life ends at 13:00.
    const auto ad = net.fullscreen.Fill(Kind::AppOpen, "resp-9");
    EXPECT_TRUE(log.HasLine("App open ad loaded with response: resp-9"));
    EXPECT_TRUE(ads.adMobManager.IsAppOpenAdAvailable());

    // 13:30 is half an hour past the end, which the event reports as 1800 seconds.
    now = kMidnight + 13h + 30min;
    EXPECT_FALSE(ads.adMobManager.IsAppOpenAdAvailable());
    ads.ShowAppOpenAd(recordFinish);

    ASSERT_EQ(hooks.events.size(), 1u);
    EXPECT_EQ(hooks.events[0].name, "Ad:AppOpenAdExpired");
    EXPECT_FLOAT_EQ(hooks.events[0].value.value_or(-1), 1800.0f);
    // The expired advert is thrown away unshown and a new load is already waiting, yet this
    // request still finishes with false; it does not wait for the new one.
    EXPECT_EQ(ad->shows, 0);
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(net.fullscreen.PendingCount(Kind::AppOpen), 1);
    EXPECT_EQ(finishes, std::vector<bool>{false});
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_TRUE(log.HasLine("App open ad is expired, reloading"));
}

TEST_F(AdMobManagerTest, AppOpenShownWithinItsLifeFinishesTrueAfterCloseAndReloads) {
    StartNetwork();
    const auto ad = net.fullscreen.Fill(Kind::AppOpen, "resp-1");
    // 12:59, one minute before the advert would expire.
    now += 3h + 59min;

    ads.ShowAppOpenAd(recordFinish);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(ads.isInFullscreenAd);
    EXPECT_TRUE(hooks.audioPaused);
    // Showing alone does not finish the request; the action waits for the close event.
    EXPECT_TRUE(finishes.empty());

    ad->Fire(&AdE::onAdFullScreenContentOpened);
    ad->Fire(&AdE::onAdFullScreenContentClosed);
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_FALSE(hooks.audioPaused);
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(net.fullscreen.PendingCount(Kind::AppOpen), 1);
}

TEST_F(AdMobManagerTest, AppOpenThatFailsToOpenFinishesFalseAndReloads) {
    StartNetwork();
    const auto ad = net.fullscreen.Fill(Kind::AppOpen, "resp-1");
    ads.ShowAppOpenAd(recordFinish);
    LogCapture log;
    // The show had already set the flag and paused the audio, so the failure has to undo both as
    // well as finish with false.
    ad->Fire(&AdE::onAdFullScreenContentFailed, AdError{3, "ad reused"});

    EXPECT_EQ(finishes, std::vector<bool>{false});
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_FALSE(hooks.audioPaused);
    EXPECT_EQ(net.fullscreen.PendingCount(Kind::AppOpen), 1);
    EXPECT_TRUE(log.HasLine("App open ad failed to open full screen content with error : code 3: ad reused"));
}

TEST_F(AdMobManagerTest, AppOpenLoadFailureRetriesAfterFiveSeconds) {
    StartNetwork();
    net.fullscreen.Fail(Kind::AppOpen, AdError{2, "network"});
    // The delay is only handed to the game hook, so no time has to pass here.
    EXPECT_EQ(hooks.laterLoads, (std::vector<std::pair<std::string, float>>{{"OpenApp", 5.0f}}));
    ads.ShowAppOpenAd(recordFinish);
    EXPECT_EQ(hooks.EventNames(), std::vector<std::string>{"Ad:AppOpenAdNotReady"});
}

TEST_F(AdMobManagerTest, Skip0InterstitialShowsWhenReadyAndIsReplacedAfterClose) {
    StartNetwork();
    ads.ShowSkip0InterstitialAd();
    // The early request is also not remembered: the advert filled below is shown only after a
    // second call.
    EXPECT_FALSE(ads.isInFullscreenAd); // nothing loaded yet

    const auto ad = net.fullscreen.Fill(Kind::Interstitial, "int-1");
    ads.ShowSkip0InterstitialAd();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(ads.isInFullscreenAd);
    EXPECT_TRUE(hooks.audioPaused);

    ad->Fire(&AdE::onAdFullScreenContentClosed);
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_FALSE(hooks.audioPaused);
    EXPECT_TRUE(ad->destroyed);
    // The start-up load was used up by the fill, so this one pending load is the replacement asked
    // for on close.
    EXPECT_EQ(net.fullscreen.PendingCount(Kind::Interstitial), 1);
}

TEST_F(AdMobManagerTest, Skip0InterstitialLoadFailureIsNotRetried) {
    StartNetwork();
    LogCapture log;
    net.fullscreen.Fail(Kind::Interstitial, AdError{3, "no fill"});
    // Unlike the app-open advert, a failed interstitial leaves neither a delayed load nor a
    // pending one.
    EXPECT_TRUE(hooks.laterLoads.empty());
    EXPECT_EQ(net.fullscreen.PendingCount(Kind::Interstitial), 0);
    EXPECT_TRUE(log.HasLine("AdMob: interstitial ad failed to load an ad with error : code 3: no fill"));
}

TEST_F(AdMobManagerTest, LoadAnsweredAfterTheAdapterIsGoneIsIgnored) {
    FakeAdsGameHooks caseHooks;
    FakeAdNetwork caseNet;
    {
        // The inner block destroys the manager while its app-open load is still pending; the hooks
        // and the network live outside it, so the answer can arrive afterwards.
        AdsManager caseAds(caseHooks, caseNet.sdks());
        caseAds.InitStart();
        caseNet.fullscreen.initCompletion(AdInitStatus{});
    }
    const auto ad = caseNet.fullscreen.Fill(Kind::AppOpen, "late");
    // An empty close handler shows that the late answer did not attach anything to the advert.
    EXPECT_FALSE(ad->events.onAdFullScreenContentClosed);
}
} // namespace
