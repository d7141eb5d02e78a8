// A scripted mediation SDK for tests: the test sets what is available and raises the events itself
// (through Fire*), and reads back every call the game made.
#pragma once

#include "platform/ads/AdEventDispatch.h"
#include "platform/ads/MediationAdSdk.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Counts or stores the calls it receives and does nothing more: no load fills and no event is
// raised by itself. A test sets the availability flags, runs the code under test, plays the
// network's answers through Fire and reads the records back. Flags and events are independent, so
// a show leaves its flag true until the test clears it.
class FakeMediationAdSdk : public MediationAdSdk {
public:
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override {
        // Only the latest key and unit list are kept; initCalls reveals repeated calls.
        initAppKey = appKey;
        initAdUnits = adUnits;
        ++initCalls;
    }
    void SetConsent(bool value) override { consent.push_back(value); }
    void SetMetaData(const std::string& key, const std::string& value) override {
        // A list of pairs keeps call order and repeated keys, which a map would lose.
        metaData.emplace_back(key, value);
    }
    void OnApplicationPause(bool isPaused) override { pauses.push_back(isPaused); }

    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo() override { ++rewardedShows; }
    void LoadRewardedVideo() override { ++rewardedLoads; }

    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialShows; }
    void LoadInterstitial() override { ++interstitialLoads; }

    void LoadBanner(BannerSize, BannerPosition position) override {
        ++bannerLoads;
        // Reflects the latest load only; the size is not recorded.
        bannerAtBottom = position == BannerPosition::Bottom;
    }
    void DisplayBanner() override { ++bannerDisplays; }
    void HideBanner() override { ++bannerHides; }

    /// Raises one event as the SDK would: Fire(&MediationAdEvents::rewardedVideoOnAdClosed).
    template <typename Member, typename... Args> void Fire(Member member, Args&&... args) {
        // The member pointer picks the event, so one template serves events with different
        // arguments.
        FireAdEvent(events.*member, std::forward<Args>(args)...);
    }

    bool rewardedAvailable = false;
    bool interstitialReady = false;

    int initCalls = 0;
    std::string initAppKey;
    std::vector<std::string> initAdUnits;
    std::vector<bool> consent;
    std::vector<std::pair<std::string, std::string>> metaData;
    std::vector<bool> pauses;
    int rewardedShows = 0;
    int rewardedLoads = 0;
    int interstitialShows = 0;
    int interstitialLoads = 0;
    int bannerLoads = 0;
    bool bannerAtBottom = false;
    int bannerDisplays = 0;
    int bannerHides = 0;
};
