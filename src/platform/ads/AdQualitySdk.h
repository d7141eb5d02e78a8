// What the game needs of the mediation's ad-quality companion: start with the app key, optionally
// telling a receiver whether the start worked.
#pragma once

#include "engine/core/LifetimeToken.h"

#include <string>
#include <string_view>

enum class AdQualityInitError { IllegalAppKey, ExceptionOnInit, ConnectionError };

std::string_view AdQualityInitErrorName(AdQualityInitError error);

class AdQualityInitListener {
public:
    virtual ~AdQualityInitListener() = default;
    virtual void adQualitySdkInitSuccess() = 0;
    virtual void adQualitySdkInitFailed(AdQualityInitError error, const std::string& errorMessage) = 0;

    /// Ends with the listener, so an answer arriving after it is gone is dropped.
    LifetimeToken::Watch lifetime() const { return lifetime_.watch(); }

private:
    LifetimeToken lifetime_;
};

struct AdQualityConfig {
    /// Told the start-up result on the main thread; none means nobody is told.
    AdQualityInitListener* listener = nullptr;
};

class AdQualitySdk {
public:
    virtual ~AdQualitySdk() = default;
    virtual void Initialize(const std::string& appKey, const AdQualityConfig& config) = 0;
};
