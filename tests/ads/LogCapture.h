// Collects the engine's log lines for the duration of a test.
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> lines;
};
