// What the game needs of an analytics service: design events with an optional value, progression
// events, and a switch that turns submission off for good.
#pragma once

#include "platform/analytics/ProgressionStatus.h"

#include <optional>
#include <string>

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SendDesignEvent(const std::string& eventName, std::optional<float> value = std::nullopt) = 0;
    /// progression is the progression's name ("Puzzle"); detail an optional second part.
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& progression,
                                      const std::string& detail = {}) = 0;
    /// After this no event is submitted, whatever is sent.
    virtual void SetSubmissionEnabled(bool enabled) = 0;
};
