// The ads facade and the mediation adapter on scripted SDKs: switches, start-up, show requests,
// retries, the full-screen flag, reloads after failures, rewards, clicks, banner and opt-out.
#include "ads/AdsManager.h"

#include "ads/FakeAdsGameHooks.h"
#include "engine/core/Application.h"
#include "platform/ads/FakeAdNetwork.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

#include <BuildSettings.h>
#include <gtest/gtest.h>

namespace {
using E = MediationAdEvents;

// Drives AdsManager against fake SDKs: a test sets what is available, makes a request, fires SDK
// events by hand, then reads the counters, flags and finish results.
class AdsManagerTest : public ::testing::Test {
protected:
    // Device facts and other engine state are shared by the process, so a changed memory size must
    // not reach the next test.
    void TearDown() override { GameHarness::ResetEngineState(); }

    /// Starts the mediation network and lets it report that it is ready.
    void StartNetwork() {
        ads.Init(false);
        net.mediation.Fire(&E::sdkInitializationCompleted);
    }

    FakeAdsGameHooks hooks;
    FakeAdNetwork net;
    // Takes the hooks and SDKs declared above it, so it is constructed after them and destroyed
    // before them.
    AdsManager ads{hooks, net.sdks()};
    int rewards = 0;
    std::vector<bool> finishes;
    VoidMethod countReward = [this] { ++rewards; };
    // Keeps every result in order, so a test can tell a missing call from a false one and notice a
    // repeated call.
    InterstitialFinishMethod recordFinish = [this](bool shown) { finishes.push_back(shown); };
};

TEST_F(AdsManagerTest, RewardedAdvertsOffRunTheRewardAtOnce) {
    ads.isRewardAdsDisabled = true;
    StartNetwork();

    // With rewarded adverts off the request succeeds and the reward has already run when the call
    // returns. No advert is shown and the attempt is not counted.
    EXPECT_TRUE(ads.ShowRewardAd(countReward));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hooks.rewardAdsTried, 0);
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_EQ(net.mediation.rewardedShows, 0);
    // The start-up success action skipped the rewarded load but loaded an interstitial.
    EXPECT_EQ(net.mediation.rewardedLoads, 0);
    EXPECT_EQ(net.mediation.interstitialLoads, 1);
    EXPECT_TRUE(ads.isAdsWork);
}

TEST_F(AdsManagerTest, BeforeTheNetworkHasStartedNothingIsShownOrCounted) {
    // Both formats are marked available, so the refusals below can only come from the missing
    // initialization event.
    net.mediation.rewardedAvailable = true;
    net.mediation.interstitialReady = true;
    ads.Init(false); // started, but the SDK has not reported back yet

    EXPECT_FALSE(ads.ShowRewardAd(countReward));
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_EQ(hooks.rewardAdsTried, 0);

    ads.ShowInterstitialAd(recordFinish);
    // A refused interstitial still answers its finish action, with false, so a caller waiting on
    // it can go on.
    EXPECT_EQ(finishes, std::vector<bool>{false});
    EXPECT_FALSE(ads.isInFullscreenAd);

    ads.ShowBannerAd();
    EXPECT_FALSE(ads.ShowAdRetry());
    // None of the counters can go below zero, so a sum of 0 proves that each one is 0.
    EXPECT_EQ(net.mediation.rewardedShows + net.mediation.interstitialShows + net.mediation.bannerLoads, 0);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsManagerTest, InterstitialsOffFinishAsShownAndToleratesNoAction) {
    ads.isInterstitialAdsDisabled = true;
    StartNetwork();
    // An advert is ready, so it is the switch alone that keeps it from being shown.
    net.mediation.interstitialReady = true;

    ads.ShowInterstitialAd(recordFinish);
    ads.ShowInterstitialAd(nullptr);
    ads.ShowSkip0InterstitialAd();

    // A single true, from the first call: the request without an action and the skip-0 request add
    // nothing.
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_EQ(net.mediation.interstitialShows, 0);
    EXPECT_FALSE(ads.isInFullscreenAd);
}

TEST_F(AdsManagerTest, InitStartsTheNetworkOnlyWhenSomeMediationAdvertIsOn) {
    struct Case {
        bool rewardOff, interstitialOff, bannerOff;
        int expectedInitCalls, expectedRewardLoads, expectedInterstitialLoads;
    };
    // The banner alone is enough to start the network, as the second case shows, but it brings no
    // start-up load of the other two formats. Only with all three off is Init never passed on.
    for (const Case& c : {Case{false, false, false, 1, 1, 1}, Case{true, true, false, 1, 0, 0},
                          Case{false, true, true, 1, 1, 0}, Case{true, true, true, 0, 0, 0}}) {
        FakeAdsGameHooks caseHooks;
        FakeAdNetwork caseNet;
        AdsManager caseAds(caseHooks, caseNet.sdks());
        caseAds.isRewardAdsDisabled = c.rewardOff;
        caseAds.isInterstitialAdsDisabled = c.interstitialOff;
        caseAds.isBannerAdsDisabled = c.bannerOff;
        caseAds.Init(false);
        // Fired in the all-off case too, where isAdsWork must still stay false.
        caseNet.mediation.Fire(&E::sdkInitializationCompleted);

        SCOPED_TRACE(testing::Message() << c.rewardOff << c.interstitialOff << c.bannerOff);
        EXPECT_EQ(caseNet.mediation.initCalls, c.expectedInitCalls);
        EXPECT_EQ(caseAds.isAdsWork, c.expectedInitCalls == 1);
        EXPECT_EQ(caseNet.mediation.rewardedLoads, c.expectedRewardLoads);
        EXPECT_EQ(caseNet.mediation.interstitialLoads, c.expectedInterstitialLoads);
    }
}

TEST_F(AdsManagerTest, StartUpPassesKeyUnitsAndConsent) {
    LogCapture log;
    StartNetwork();

    EXPECT_EQ(net.mediation.initAppKey, BuildSettings::ironSourceAppKey);
    // The vector comparison is exact: these three units, in this order, and no others.
    EXPECT_EQ(net.mediation.initAdUnits,
              (std::vector<std::string>{"rewardedvideo", "interstitial", "banner"}));
    EXPECT_EQ(net.mediation.consent, std::vector<bool>{true});
    ASSERT_TRUE(net.mediation.events.rewardedVideoOnAdClosed); // handlers subscribed before the start
    EXPECT_TRUE(log.HasLine("SdkInitializationCompletedEvent: mediation ad network started"));
}

TEST_F(AdsManagerTest, AdQualitySdkStartsOnlyAboveTwoGigabytesAndReportsInTestBuilds) {
    struct Case {
        int memoryMB;
        bool testGame;
        bool started;
        bool hasReceiver;
    };
    // The limit lies between 2000 and 2001 MB. The middle case starts the SDK but has no receiver
    // because it is not a test build; the first is a test build but has too little memory.
    for (const Case& c :
         {Case{2000, true, false, false}, Case{2001, false, true, false}, Case{4096, true, true, true}}) {
        FakeAdsGameHooks caseHooks;
        caseHooks.isTestGame = c.testGame;
        FakeAdNetwork caseNet;
        AdsManager caseAds(caseHooks, caseNet.sdks());
        // The memory size is global, not part of the fakes made for the case, so each case must
        // set its own before Init.
        Application::deviceInfo().systemMemoryMB = c.memoryMB;
        caseAds.Init(false);

        SCOPED_TRACE(c.memoryMB);
        EXPECT_EQ(caseNet.adQuality.initializeCalls, c.started ? 1 : 0);
        EXPECT_EQ(caseNet.adQuality.listener != nullptr, c.hasReceiver);
        if (c.started) {
            EXPECT_EQ(caseNet.adQuality.appKey, BuildSettings::ironSourceAppKey);
        }
        if (c.hasReceiver) {
            // The capture starts after Init, so the start-up lines stay out of the exact
            // comparison below.
            LogCapture log;
            caseNet.adQuality.listener->adQualitySdkInitSuccess();
            caseNet.adQuality.listener->adQualitySdkInitFailed(AdQualityInitError::IllegalAppKey, "bad key");
            EXPECT_EQ(log.lines,
                      (std::vector<std::string>{
                          "AdQualitySdkInit: ad quality SDK started",
                          "AdQualitySdkInit: ad quality SDK failed to start: IllegalAppKey bad key"}));
        }
    }
}

TEST_F(AdsManagerTest, UnavailableRewardIsRefusedAndLaterShownByRetryWithTheFirstAction) {
    StartNetwork();
    int secondRewards = 0;

    EXPECT_FALSE(ads.ShowRewardAd(countReward));
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_EQ(hooks.EventNames(), std::vector<std::string>{"Ad:NoRewardAdAvailable"});
    EXPECT_TRUE(hooks.laterLoads.empty()); // only the SDK's own unavailable event schedules a reload
    // The refused request is remembered, but a retry still needs an available advert.
    EXPECT_FALSE(ads.ShowAdRetry());

    // The interstitial request in between changes the kind; a second reward request restores it.
    ads.ShowInterstitialAd(recordFinish);
    EXPECT_FALSE(ads.ShowRewardAd([&] { ++secondRewards; }));
    // Both refused requests count as attempts, although no advert was shown.
    EXPECT_EQ(hooks.rewardAdsTried, 2);

    net.mediation.rewardedAvailable = true;
    EXPECT_TRUE(ads.ShowAdRetry());
    EXPECT_TRUE(ads.isInFullscreenAd);
    EXPECT_EQ(net.mediation.rewardedShows, 1);
    EXPECT_EQ(hooks.rewardAdsTried, 2); // a retry is not counted
    EXPECT_TRUE(hooks.audioPaused);

    net.mediation.Fire(&E::rewardedVideoOnAdRewarded);
    // The retry runs the action of the latest reward request: the second one replaced countReward,
    // so secondRewards is 1 and rewards stays 0.
    EXPECT_EQ(secondRewards, 1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsManagerTest, InterstitialRetryWaitsForAReadyAdvertAndUsesTheRememberedFinish) {
    StartNetwork();
    // Refused, as no advert is ready, but the finish action is kept for the retries below.
    ads.ShowInterstitialAd(recordFinish);
    EXPECT_EQ(finishes, std::vector<bool>{false});
    EXPECT_EQ(hooks.EventNames(), std::vector<std::string>{"Ad:NoInterstitialAdAvailable"});

    ads.isInFullscreenAd = true; // whatever the flag is, a refused retry leaves it alone
    EXPECT_FALSE(ads.ShowAdRetry());
    EXPECT_TRUE(ads.isInFullscreenAd);
    ads.isInFullscreenAd = false;

    net.mediation.interstitialReady = true;
    EXPECT_TRUE(ads.ShowAdRetry());
    EXPECT_EQ(net.mediation.interstitialShows, 1);
    // A retry that succeeds sets the flag and pauses the audio just as a direct request does.
    EXPECT_TRUE(ads.isInFullscreenAd);
    EXPECT_TRUE(hooks.audioPaused);

    // Start-up has already loaded once, so the reload on close is measured from here.
    const int loadsBefore = net.mediation.interstitialLoads;
    net.mediation.Fire(&E::interstitialOnAdClosed);
    // The false comes from the refused first request, the true from closing the retried advert;
    // the same remembered action received both.
    EXPECT_EQ(finishes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_FALSE(hooks.audioPaused);
    EXPECT_EQ(net.mediation.interstitialLoads, loadsBefore + 1);
}

TEST_F(AdsManagerTest, RewardRunsOnceWhetherItArrivesBeforeOrAfterTheClose) {
    struct Case {
        // Pointers to members let the table list each event sequence as data, to be fired in order
        // below.
        std::vector<MediationAdEvents::Event MediationAdEvents::*> events;
        int expectedRewards;
    };
    // The SDK may report the reward before or after the close. Both orders must pay once, and a
    // close with no reward event pays nothing.
    const std::vector<Case> cases{
        {{&E::rewardedVideoOnAdOpened, &E::rewardedVideoOnAdRewarded, &E::rewardedVideoOnAdClosed}, 1},
        {{&E::rewardedVideoOnAdOpened, &E::rewardedVideoOnAdClosed, &E::rewardedVideoOnAdRewarded}, 1},
        {{&E::rewardedVideoOnAdOpened, &E::rewardedVideoOnAdClosed}, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        FakeAdsGameHooks caseHooks;
        FakeAdNetwork caseNet;
        AdsManager caseAds(caseHooks, caseNet.sdks());
        caseAds.Init(false);
        caseNet.mediation.Fire(&E::sdkInitializationCompleted);
        // Set after the start, because the show request is what needs an available advert.
        caseNet.mediation.rewardedAvailable = true;
        int caseRewards = 0;

        ASSERT_TRUE(caseAds.ShowRewardAd([&] { ++caseRewards; }));
        EXPECT_EQ(caseHooks.EventNames(), std::vector<std::string>{"Ad:RewardAdStarted"});
        EXPECT_EQ(caseHooks.rewardAdsTried, 1);
        for (auto event : cases[i].events) {
            caseNet.mediation.Fire(event);
        }
        EXPECT_EQ(caseRewards, cases[i].expectedRewards);
        // Holds for every sequence, including the one where the reward comes last: a late reward
        // must not set the flag or pause the audio again.
        EXPECT_FALSE(caseAds.isInFullscreenAd);
        EXPECT_FALSE(caseHooks.audioPaused);
        EXPECT_EQ(caseNet.mediation.rewardedLoads, 2); // the start-up load and the one after the close
    }
}

TEST_F(AdsManagerTest, FailedShowsClearTheFlagResumeAudioAndScheduleTheRightReload) {
    StartNetwork();
    net.mediation.rewardedAvailable = true;
    net.mediation.interstitialReady = true;
    LogCapture log;

    ASSERT_TRUE(ads.ShowRewardAd(countReward));
    // A failed show ends the request without paying the reward.
    net.mediation.Fire(&E::rewardedVideoOnAdShowFailed, AdError{509, "Show Fail"});
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_FALSE(hooks.audioPaused);
    EXPECT_EQ(rewards, 0);

    ads.ShowInterstitialAd(recordFinish);
    EXPECT_TRUE(ads.isInFullscreenAd);
    net.mediation.Fire(&E::interstitialOnAdShowFailed, AdError{520, "No internet"});
    EXPECT_FALSE(ads.isInFullscreenAd);
    EXPECT_FALSE(hooks.audioPaused);
    // Exactly one false: the failure answers the finish action, and the successful request before
    // it answered nothing.
    EXPECT_EQ(finishes, std::vector<bool>{false});

    // The entries follow the order of the failures. Each format asks for its own reload with its
    // own delay, 1 second for rewarded and 2 for interstitial.
    EXPECT_EQ(hooks.laterLoads,
              (std::vector<std::pair<std::string, float>>{{"Reward", 1.0f}, {"Interstitial", 2.0f}}));
    EXPECT_TRUE(log.HasLine("RewardedVideoOnAdShowFailedEvent, code :  509, description : Show Fail"));
    EXPECT_TRUE(log.HasLine("InterstitialOnAdShowFailedEvent, code :  520, description : No internet"));
}

TEST_F(AdsManagerTest, LoadFailuresAndUnavailabilityRetryAfterTheirOwnDelay) {
    StartNetwork();
    // A short name that the lambdas in the table can capture by reference.
    FakeMediationAdSdk& sdk = net.mediation;
    const AdError noFill{1158, "No fill"};
    struct Case {
        std::function<void()> fire;
        const char* kind;
        float delay;
        const char* logLine;
    };
    const Case cases[] = {
        {[&] { sdk.Fire(&E::rewardedVideoOnAdLoadFailed, noFill); }, "Reward", 1.0f,
         "RewardedVideoOnAdLoadFailed, code :  1158, description : No fill"},
        {[&] { sdk.Fire(&E::rewardedVideoOnAdUnavailable); }, "Reward", 1.0f, "RewardedVideoOnAdUnavailable"},
        {[&] { sdk.Fire(&E::interstitialOnAdLoadFailed, noFill); }, "Interstitial", 2.0f,
         "InterstitialOnAdLoadFailed, code :  1158, description : No fill"},
        {[&] { sdk.Fire(&E::bannerOnAdLoadFailed, noFill); }, "Banner", 3.0f,
         "BannerOnAdLoadFailedEvent, code :  1158, description : No fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        // The hooks are shared by all four cases, so without clearing, the second case would find
        // two entries.
        hooks.laterLoads.clear();
        LogCapture log;
        c.fire();
        EXPECT_EQ(hooks.laterLoads, (std::vector<std::pair<std::string, float>>{{c.kind, c.delay}}));
        // Comparing the whole list also proves that an event writes one line and no more.
        EXPECT_EQ(log.lines, std::vector<std::string>{c.logLine});
    }
}

TEST_F(AdsManagerTest, ClicksAreCountedAndReported) {
    StartNetwork();
    net.mediation.Fire(&E::rewardedVideoOnAdClicked);
    net.mediation.Fire(&E::interstitialOnAdClicked);
    net.mediation.Fire(&E::bannerOnAdClicked);
    // All formats share one click counter; only the event names tell them apart.
    EXPECT_EQ(hooks.adsClicked, 3);
    EXPECT_EQ(hooks.EventNames(), (std::vector<std::string>{"Ad:RewardAdClicked", "Ad:InterstitialAdClicked",
                                                            "Ad:BannerAdClicked"}));
}

TEST_F(AdsManagerTest, FinishActionThatAsksForAnotherAdvertKeepsTheFlagSet) {
    StartNetwork();
    net.mediation.interstitialReady = true;
    // The finish action asks for the next advert while the close of the first is still being
    // handled.
    ads.ShowInterstitialAd([this](bool) { ads.ShowInterstitialAd(recordFinish); });
    net.mediation.Fire(&E::interstitialOnAdClosed);

    EXPECT_EQ(net.mediation.interstitialShows, 2);
    // The flag has to be cleared before the finish action runs. Clearing it afterwards would wipe
    // out what the second show had just set.
    EXPECT_TRUE(ads.isInFullscreenAd);
    net.mediation.Fire(&E::interstitialOnAdClosed);
    // Only the second advert uses recordFinish, so its close adds the single entry.
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_FALSE(ads.isInFullscreenAd);
}

TEST_F(AdsManagerTest, BannerLoadsAtTheBottomOnFirstShowThenDisplaysAndHides) {
    StartNetwork();
    ads.ShowBannerAd();
    EXPECT_EQ(net.mediation.bannerLoads, 1);
    EXPECT_TRUE(net.mediation.bannerAtBottom);
    EXPECT_TRUE(ads.ironSourceManager.bannerLoaded);
    // The first show only asks for a load; no separate display call is made.
    EXPECT_EQ(net.mediation.bannerDisplays, 0);

    ads.HideBannerAd();
    ads.ShowBannerAd();
    // The banner is already loaded, so the second show displays it again and the load count stays
    // at 1.
    EXPECT_EQ(net.mediation.bannerLoads, 1);
    EXPECT_EQ(net.mediation.bannerHides, 1);
    EXPECT_EQ(net.mediation.bannerDisplays, 1);

    // Switching banners off after one has loaded turns both show and hide into no-ops, so the
    // counts below do not move.
    ads.isBannerAdsDisabled = true;
    ads.ShowBannerAd();
    ads.HideBannerAd();
    EXPECT_EQ(net.mediation.bannerDisplays, 1);
    EXPECT_EQ(net.mediation.bannerHides, 1);
}

TEST_F(AdsManagerTest, OptOutSetsDoNotSellAndLimitsDataUse) {
    // The network has not been started, so the setting must reach the SDK without waiting for
    // Init.
    ads.SetOptOutPersonal(false);
    EXPECT_EQ(net.mediation.metaData,
              (std::vector<std::pair<std::string, std::string>>{{"do_not_sell", "false"}}));
    // Declining the opt-out sends the metadata but leaves the data-use options alone.
    EXPECT_TRUE(net.adSource.calls.empty());
    EXPECT_FALSE(ads.ironSourceManager.optedOutPersonal);

    ads.OptOutPersonal();
    // Metadata calls pile up in the fake, so the last entry is the one made by this call.
    EXPECT_EQ(net.mediation.metaData.back(), (std::pair<std::string, std::string>{"do_not_sell", "true"}));
    ASSERT_EQ(net.adSource.calls.size(), 1u);
    EXPECT_EQ(net.adSource.calls[0].options, std::vector<std::string>{"LDU"});
    EXPECT_EQ(net.adSource.calls[0].country, 0);
    EXPECT_EQ(net.adSource.calls[0].state, 0);
    EXPECT_TRUE(ads.ironSourceManager.optedOutPersonal);
}

TEST_F(AdsManagerTest, PauseForwardingReachesTheSdk) {
    // Pauses are passed on in order and with their value, even though Init was never called.
    ads.OnApplicationPause(true);
    ads.OnApplicationPause(false);
    EXPECT_EQ(net.mediation.pauses, (std::vector<bool>{true, false}));
}
} // namespace
