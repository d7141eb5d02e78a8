// A gaming-services core for tests: records the start and lets the test finish it.
#pragma once

#include "platform/services/GamingServicesCore.h"

#include <vector>

class FakeGamingServicesCore : public GamingServicesCore {
public:
    void InitializeAsync(const GamingServicesOptions& options, Completion done) override {
        starts.push_back(options);
        pending = std::move(done);
    }
    bool IsInitialized() const override { return initialized; }
    void Finish(bool ok, const std::string& error = {}) {
        initialized = ok;
        if (pending) {
            auto done = std::move(pending);
            done(ok, error);
        }
    }

    std::vector<GamingServicesOptions> starts;
    Completion pending;
    bool initialized = false;
};
