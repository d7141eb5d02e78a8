// Log lines of the ad-quality start-up.
#include "ads/AdQualitySdkInit.h"

#include "engine/core/Log.h"

void AdQualitySdkInit::adQualitySdkInitSuccess() {
    Log::Info("AdQualitySdkInit: ad quality SDK started");
}

// The error's name is put before the SDK's own message, so the line still identifies the failure
// when that message is empty.
void AdQualitySdkInit::adQualitySdkInitFailed(AdQualityInitError error, const std::string& errorMessage) {
    Log::Error("AdQualitySdkInit: ad quality SDK failed to start: " +
               std::string(AdQualityInitErrorName(error)) + " " + errorMessage);
}
