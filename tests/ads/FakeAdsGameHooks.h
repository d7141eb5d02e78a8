// Game-manager hooks for advert tests: records delayed loads, events, statistics and the audio pause.
#pragma once

#include "ads/AdsGameHooks.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Stands in for the game behind the advert managers and writes down what they ask of it. Delayed
// loads are only recorded with their kind and delay; no timer runs, so no load follows by itself.
// Events, counts and audio changes are kept in public fields that tests read, and may clear
// between steps.
class FakeAdsGameHooks : public AdsGameHooks {
public:
    struct Event {
        std::string name;
        std::optional<float> value;
    };

    void LoadRewardAdLater(float t) override { laterLoads.emplace_back("Reward", t); }
    void LoadInterstitialAdLater(float t) override { laterLoads.emplace_back("Interstitial", t); }
    void LoadSkip0InterstitialAdLater(float t) override { laterLoads.emplace_back("Skip0Interstitial", t); }
    void LoadBannerAdLater(float t) override { laterLoads.emplace_back("Banner", t); }
    void LoadOpenAppAdLater(float t) override { laterLoads.emplace_back("OpenApp", t); }

    // The value stays empty, which keeps an event sent without a value apart from one sent with
    // zero.
    void GameAnalyticsSendEvent(const std::string& eventName) override { events.push_back({eventName, {}}); }
    void GameAnalyticsSendEvent(const std::string& eventName, float value) override {
        events.push_back({eventName, value});
    }

    void CountRewardAdTried() override { ++rewardAdsTried; }
    void CountAdClicked() override { ++adsClicked; }
    bool IsTestGame() const override { return isTestGame; }
    void SetGameAudioPaused(bool paused) override {
        audioPaused = paused;
        // audioPaused holds just the latest state, while this list keeps every call in order,
        // including repeated ones.
        audioPauseCalls.push_back(paused);
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) {
            names.push_back(e.name);
        }
        return names;
    }

    std::vector<std::pair<std::string, float>> laterLoads;
    std::vector<Event> events;
    int rewardAdsTried = 0;
    int adsClicked = 0;
    bool isTestGame = false;
    bool audioPaused = false;
    std::vector<bool> audioPauseCalls;
};
