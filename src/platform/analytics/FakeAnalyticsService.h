// An analytics service for tests: keeps every submitted event in memory.
#pragma once

#include "platform/analytics/AnalyticsService.h"

#include <string>
#include <vector>

// Records design events and progressions in two separate lists that a test reads directly. Each
// list keeps its own sending order, but the order between the two is not recorded. The submission
// switch gates both lists.
class FakeAnalyticsService : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::optional<float> value;
    };

    // Counts calls instead of setting a flag, so a test can notice a repeated start.
    void Initialize() override { ++initializeCalls; }
    bool IsInitialized() const override { return initializeCalls > 0; }
    void SendDesignEvent(const std::string& eventName, std::optional<float> value) override {
        // Only the switch is checked here: events sent before Initialize are kept too, and
        // switching off leaves earlier ones in place.
        if (submissionEnabled) {
            events.push_back({eventName, value});
        }
    }
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression,
                              const std::string& detail) override {
        if (submissionEnabled) {
            progressions.push_back({status, progression, detail});
        }
    }
    void SetSubmissionEnabled(bool enabled) override { submissionEnabled = enabled; }

    /// Names of the design events, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) {
            names.push_back(e.name);
        }
        return names;
    }

    struct Progression {
        ProgressionStatus status;
        std::string progression;
        std::string detail;
    };
    int initializeCalls = 0;
    bool submissionEnabled = true;
    std::vector<Event> events;
    std::vector<Progression> progressions;
};
