// What the ad adapters need of the game manager: delayed advert loads, analytics events, the advert
// statistics of the save data, whether this is a test build, and the global audio pause.
#pragma once

#include <string>

class AdsGameHooks {
public:
    virtual ~AdsGameHooks() = default;

    /// Each schedules one load of its kind after t seconds of game time, whatever the switches say.
    virtual void LoadRewardAdLater(float t) = 0;
    virtual void LoadInterstitialAdLater(float t) = 0;
    virtual void LoadSkip0InterstitialAdLater(float t) = 0;
    virtual void LoadBannerAdLater(float t) = 0;
    virtual void LoadOpenAppAdLater(float t) = 0;

    /// Design events; dropped by the game manager while the player has opted out.
    virtual void GameAnalyticsSendEvent(const std::string& eventName) = 0;
    virtual void GameAnalyticsSendEvent(const std::string& eventName, float value) = 0;

    /// saveData.profile.playerStats.rewardAdsTried += 1.
    virtual void CountRewardAdTried() = 0;
    /// saveData.profile.playerStats.adsClicked += 1.
    virtual void CountAdClicked() = 0;

    virtual bool IsTestGame() const = 0;
    /// Pauses (true) or resumes (false) all game audio while a full-screen advert is up.
    virtual void SetGameAudioPaused(bool paused) = 0;
};
