// The local gaming-services core: starts after a short delay, as a remote one would, and remembers the
// environment it was started in.
#pragma once

#include "engine/core/LifetimeToken.h"
#include "platform/services/GamingServicesCore.h"

class LocalGamingServicesCore : public GamingServicesCore {
public:
    explicit LocalGamingServicesCore(float startDelaySeconds = 0.2f) : delay_(startDelaySeconds) {}

    void InitializeAsync(const GamingServicesOptions& options, Completion done) override;
    bool IsInitialized() const override { return initialized_; }
    const std::string& environmentName() const { return environment_; }

private:
    float delay_;
    bool initialized_ = false;
    bool starting_ = false;
    std::string environment_;
    LifetimeToken lifetime_;
};
