// The local analytics file: one JSON object per line, nothing before start or after opt-out.
#include "platform/analytics/FileAnalyticsService.h"

#include "engine/core/Time.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
// Reads back the file the analytics service wrote and checks its records field by field. ReadLines
// parses each line separately, so a line that is not complete JSON throws and fails the test.
// Tests call Initialize before the events they expect to find, and work in a temporary folder of
// their own.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}
} // namespace

TEST(FileAnalyticsServiceTest, WritesDesignAndProgressionEventsAsJsonLines) {
    TempDir dir;
    // A fixed wall clock makes the timestamp predictable; the last three digits, 125, must survive
    // as the milliseconds.
    Time::SetWallClock(
        [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1766435400125)); });
    FileAnalyticsService service(dir / "analytics.jsonl");
    service.SendDesignEvent("Early", std::nullopt);
    service.Initialize();
    service.SendDesignEvent("AppState:Quit:time", 12.5f);
    service.SendDesignEvent("Menu:OpenedSettings", std::nullopt);
    service.SendProgressionEvent(ProgressionStatus::Fail, "Puzzle", "StartPuzzle:InMiddleOfPuzzle");
    service.SetSubmissionEnabled(false);
    service.SendDesignEvent("AfterOptOut", std::nullopt);
    // Done before the checks, because a failing ASSERT leaves the test at once and would skip it.
    Time::Reset();

    const auto lines = ReadLines(dir / "analytics.jsonl");
    // Of the five events sent, the one before Initialize and the one after the opt-out are
    // missing.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["time"], "2025-12-22T20:30:00.125Z");
    EXPECT_EQ(lines[0]["event"], "AppState:Quit:time");
    EXPECT_DOUBLE_EQ(lines[0]["value"].get<double>(), 12.5);
    // An event without a value has no such key at all, rather than a null or a zero.
    EXPECT_FALSE(lines[1].contains("value"));
    EXPECT_EQ(lines[2]["type"], "progression");
    EXPECT_EQ(lines[2]["status"], "Fail");
    EXPECT_EQ(lines[2]["detail"], "StartPuzzle:InMiddleOfPuzzle");
}

TEST(FileAnalyticsServiceTest, UnwritableFileIsLoggedNotThrown) {
    TempDir dir;
    FileAnalyticsService service(dir / "missing-folder" / "analytics.jsonl");
    service.Initialize();
    EXPECT_NO_THROW(service.SendDesignEvent("X", 1.0f));
    // The service must not create the missing folder to make the write succeed.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
}

TEST(FileAnalyticsServiceTest, NameCutInsideACharacterIsWrittenWithAReplacement) {
    TempDir dir;
    FileAnalyticsService service(dir / "analytics.jsonl");
    service.Initialize();
    // "StartPuzzle:name:" and a picture name cut after a fixed number of bytes, inside the "ê".
    const std::string cut = std::string("StartPuzzle:name:F\xC3\xAAte").substr(0, 19);
    // The prefix takes 17 bytes and F the 18th, so the cut keeps the first of the two bytes of
    // "ê". The JSON library throws on such broken UTF-8 by default.
    EXPECT_NO_THROW(service.SendDesignEvent(cut, std::nullopt));
    const auto lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // The three bytes after F are U+FFFD, the replacement character, standing in for the lone
    // byte.
    EXPECT_EQ(lines[0]["event"], "StartPuzzle:name:F\xEF\xBF\xBD");
}
