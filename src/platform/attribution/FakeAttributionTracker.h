// An attribution tracker for tests: counts starts and shutdowns.
#pragma once

#include "platform/attribution/AttributionTracker.h"

#include <vector>

// Keeps the argument of every Start and Shutdown in call order, so a test can check both how often
// and with what they were called. Repeated starts are recorded too.
class FakeAttributionTracker : public AttributionTracker {
public:
    void Start(const std::string& appId) override {
        startedWith.push_back(appId);
        started = true;
    }
    void Shutdown(bool deleteData) override {
        shutdowns.push_back(deleteData);
        started = false;
    }
    bool IsStarted() const override { return started; }

    std::vector<std::string> startedWith;
    std::vector<bool> shutdowns;
    bool started = false;
};
