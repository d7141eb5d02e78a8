// Keeps a green test run quiet: the engine's log lines are collected per test and printed only for a
// test that fails (or crashes under the sanitizers). Lines logged outside any test are printed at the
// end of a run that failed.
#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class QuietLogListener : public ::testing::EmptyTestEventListener {
public:
    QuietLogListener();
    ~QuietLogListener() override;
    QuietLogListener(const QuietLogListener&) = delete;
    QuietLogListener& operator=(const QuietLogListener&) = delete;

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
    void OnTestProgramEnd(const ::testing::UnitTest& run) override;

    /// Writes the lines held so far to standard error (a crash report calls it).
    void DumpHeldLines();

private:
    void Hold(LogLevel level, std::string_view message);
    static void Print(std::FILE* to, const std::string& title, const std::vector<std::string>& lines);

    std::mutex lock_; // worker threads log too
    std::vector<std::string> testLines_;
    std::vector<std::string> outsideLines_;
    bool inTest_ = false;
};
