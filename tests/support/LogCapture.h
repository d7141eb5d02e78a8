// Collects the engine's log lines for as long as it lives.
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        Log::SetEnabled(true);
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// True when some line contains every one of the fragments.
    bool Contains(std::initializer_list<std::string_view> fragments) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(fragments.begin(), fragments.end(), [&](std::string_view fragment) {
                return line.find(fragment) != std::string::npos;
            });
        });
    }

    /// True when exactly this line was logged.
    bool HasLine(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    bool HasLineStartingWith(std::string_view prefix) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with(prefix); });
    }

    /// Index of the first line starting with `prefix`, or -1.
    int IndexOf(std::string_view prefix) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].starts_with(prefix)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::vector<std::string> lines;
};
