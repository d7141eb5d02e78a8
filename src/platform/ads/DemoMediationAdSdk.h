// The local demo stand-in for the mediation ad SDK: starts after a delay, fills loads at the configured
// rate after a delay, shows its full-screen demo adverts and banner through the inventory's presenter,
// and raises every event on the main thread. It contacts nobody.
#pragma once

#include "platform/ads/DemoAdInventory.h"
#include "platform/ads/MediationAdSdk.h"

#include <map>

class DemoMediationAdSdk : public MediationAdSdk {
public:
    explicit DemoMediationAdSdk(DemoAdInventory& inventory) : inventory_(inventory) {}

    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void SetConsent(bool consent) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void OnApplicationPause(bool isPaused) override;

    bool IsRewardedVideoAvailable() const override { return rewarded_.state == Slot::Ready; }
    void ShowRewardedVideo() override;
    void LoadRewardedVideo() override;

    bool IsInterstitialReady() const override { return interstitial_.state == Slot::Ready; }
    void ShowInterstitial() override;
    void LoadInterstitial() override;

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;

    bool isInitialized() const { return initialized_; }
    bool isBannerVisible() const { return bannerLoaded_ && bannerWanted_; }
    const std::map<std::string, std::string>& metaData() const { return metaData_; }

private:
    struct Slot {
        enum State { Empty, Loading, Ready } state = Empty;
        bool loadWhenStarted = false;
    };

    void Load(Slot& slot, bool rewarded);
    void Show(Slot& slot, bool rewarded);
    void UpdateBanner();

    DemoAdInventory& inventory_;
    bool initializing_ = false;
    bool initialized_ = false;
    Slot rewarded_;
    Slot interstitial_;
    bool bannerLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerWanted_ = false;
    std::map<std::string, std::string> metaData_;
};
