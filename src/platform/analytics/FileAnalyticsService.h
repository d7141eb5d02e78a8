// The local analytics service: every event is appended to a JSON-lines file in the data folder, so a
// session reads back as a record of what happened.
#pragma once

#include "platform/analytics/AnalyticsService.h"

#include <filesystem>

class FileAnalyticsService : public AnalyticsService {
public:
    /// Events go to file (created on first write); nothing is written before Initialize().
    explicit FileAnalyticsService(std::filesystem::path file);

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void SendDesignEvent(const std::string& eventName, std::optional<float> value) override;
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression,
                              const std::string& detail) override;
    void SetSubmissionEnabled(bool enabled) override { submissionEnabled_ = enabled; }

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    bool initialized_ = false;
    bool submissionEnabled_ = true;
};
