// JSON-lines analytics: {"time":"2026-12-22T20:30:00.125Z","type":"design","event":"...","value":1}.
#include "platform/analytics/FileAnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {
// Turns each event into one JSON object and appends it as a line of its own to the file. Both send
// methods build the object first and hand the text to Append, which alone decides whether it is
// written. Initialize must therefore come before the first event that should be kept, since
// earlier ones are dropped, not queued.
std::string TimeStamp() {
    const auto now = Time::Now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // UTC is required because the text ends in Z.
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Continues where strftime stopped; %03d keeps leading zeros, so 7 ms becomes ".007Z".
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

// The double nearest to the float's shortest decimal form, so 120.0333f is written as 120.0333 and not
// as the float's exact binary value.
double ShortestDouble(float value) {
    char text[32];
    // to_chars writes no terminating null, so the string below is built from the returned end
    // pointer.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

// Names may be cut from longer texts in the middle of a character: such bytes become U+FFFD rather
// than stop the game.
std::string DumpLine(const nlohmann::ordered_json& line) {
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* StatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Fail:
        return "Fail";
    case ProgressionStatus::Complete:
        return "Complete";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Unknown";
}
} // namespace

FileAnalyticsService::FileAnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}

void FileAnalyticsService::Initialize() {
    initialized_ = true;
}

void FileAnalyticsService::SendDesignEvent(const std::string& eventName, std::optional<float> value) {
    // ordered_json keeps insertion order, so every line begins with the time and type.
    nlohmann::ordered_json line;
    line["time"] = TimeStamp();
    line["type"] = "design";
    line["event"] = eventName;
    // JSON has no NaN or infinity; such an event is still written, just without its value.
    if (value && std::isfinite(*value)) {
        line["value"] = ShortestDouble(*value);
    }
    Append(DumpLine(line));
}

void FileAnalyticsService::SendProgressionEvent(ProgressionStatus status, const std::string& progression,
                                                const std::string& detail) {
    nlohmann::ordered_json line;
    line["time"] = TimeStamp();
    line["type"] = "progression";
    line["status"] = StatusName(status);
    line["progression"] = progression;
    if (!detail.empty()) {
        line["detail"] = detail;
    }
    Append(DumpLine(line));
}

void FileAnalyticsService::Append(const std::string& line) {
    if (!initialized_ || !submissionEnabled_) {
        return;
    }
    // Opened and closed for each event, so no handle stays open between events.
    std::ofstream out(file_, std::ios::app);
    if (!out) {
        Log::Warning("Analytics: cannot write " + file_.string());
        return;
    }
    out << line << '\n';
    // The stream buffers the line, so a full disk may show only at the flush.
    if (!out.flush()) {
        Log::Warning("Analytics: cannot write " + file_.string());
    }
}
