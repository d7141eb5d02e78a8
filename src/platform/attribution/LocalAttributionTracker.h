// The local tracker: records its start and shutdown as JSON lines in a file of the data folder.
#pragma once

#include "platform/attribution/AttributionTracker.h"

#include <filesystem>

class LocalAttributionTracker : public AttributionTracker {
public:
    explicit LocalAttributionTracker(std::filesystem::path file) : file_(std::move(file)) {}

    void Start(const std::string& appId) override;
    void Shutdown(bool deleteData) override;
    bool IsStarted() const override { return started_; }

private:
    void Append(const std::string& what, const std::string& detail);

    std::filesystem::path file_;
    bool started_ = false;
};
