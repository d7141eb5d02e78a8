// Analytics sending with the player's opt-out, and the start of analytics, gaming services and
// attribution.
#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/attribution/AttributionStartComponent.h"
#include "platform/attribution/AttributionTracker.h"
#include "platform/services/GamingServicesCore.h"
#include "state/GameManager.h"
#include "state/GameServices.h"

#include <exception>

// Ties analytics and attribution to the opt-out flag kept in the save. Design events pass through
// the GameAnalyticsSendEvent pair, which drops them while the flag is set, and the start of
// analytics and of attribution tests the same flag; gaming services start regardless of it. Since
// the flag lives in saveData, the save has to be loaded before these answers reflect the player's
// choice.
bool GameManager::IsOptedOut() const {
    return saveData.optedOutAnalytics;
}

void GameManager::GameAnalyticsSendEvent(const std::string& eventName) {
    if (!IsOptedOut()) {
        services_.analytics.SendDesignEvent(eventName);
    }
}

void GameManager::GameAnalyticsSendEvent(const std::string& eventName, float value) {
    if (!IsOptedOut()) {
        services_.analytics.SendDesignEvent(eventName, value);
    }
}

void GameManager::AnalyticsSendEventWatchedAd(const std::string& adType) {
    GameAnalyticsSendEvent("WatchedAd:" + adType);
}

void GameManager::InitAnalytics() {
    if (IsOptedOut() || isTestGame) {
        return;
    }
    services_.analytics.Initialize();
    Log::Info("Analytics inited");
}

void GameManager::InitUGS() {
    GamingServicesOptions options;
    // A run that is not a test game keeps the default environment that GamingServicesOptions
    // carries.
    if (isTestGame) {
        options.environmentName = "dev";
    }
    services_.gamingServices.InitializeAsync(options, [](bool ok, const std::string& error) {
        if (!ok) {
            Log::Warning("Gaming services failed to start: " + error);
        }
    });
}

void GameManager::InitKochava() {
    // DaysPlayed of 2 still lets attribution start; 3 does not.
    if (IsOptedOut() || saveData.isCheckedAttribution || saveData.profile.playerStats.DaysPlayed > 2) {
        return;
    }
    if (AttributionStartComponent::Instance != nullptr) {
        Log::Info("Save loaded: starting the attribution tracker");
        if (!AttributionStartComponent::Instance->isInitCalled) {
            AttributionStartComponent::Instance->Init();
        }
        return;
    }
    Log::Info("Save loaded before the attribution component came up");
    // With no component to call yet, the static flag records that the save side is ready.
    AttributionStartComponent::saveLoaded = true;
}

void GameManager::AnalyticsOptOut() {
    // A set flag means the services are not told again, so a caller that needs them told in this
    // run must clear the flag first, as the cloud load does.
    if (IsOptedOut()) {
        return;
    }
    try {
        services_.analytics.SetSubmissionEnabled(false);
        services_.attribution.Shutdown(false);
        adsManager->OptOutPersonal();
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to opt out from Analytics. ") + error.what());
    }
    saveData.optedOutAnalytics = true;
    Save();
}
