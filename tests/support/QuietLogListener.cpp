// Holding and printing the log around each test.
#include "support/QuietLogListener.h"

#include <cstdio>

// Routes log output into two buffers, one for the running test and one for everything else, and
// decides at each end event whether to print or drop it. The writer set here captures this object,
// so the destructor resets it before the buffers go away. A mutex guards the buffers and the
// inTest_ flag that picks between them, since log calls may come from worker threads.
QuietLogListener::QuietLogListener() {
    Log::SetWriter([this](LogLevel level, std::string_view message) { Hold(level, message); });
}

QuietLogListener::~QuietLogListener() {
    Log::SetWriter({});
}

void QuietLogListener::Hold(LogLevel level, std::string_view message) {
    std::string line = "[" + std::string(Log::LevelName(level)) + "] ";
    line.append(message);
    const std::lock_guard<std::mutex> hold(lock_);
    (inTest_ ? testLines_ : outsideLines_).push_back(std::move(line));
}

void QuietLogListener::OnTestStart(const ::testing::TestInfo&) {
    const std::lock_guard<std::mutex> hold(lock_);
    testLines_.clear();
    inTest_ = true;
}

void QuietLogListener::OnTestEnd(const ::testing::TestInfo& test) {
    // Swapping under the lock empties the shared buffer and leaves the slow printing unlocked. A
    // passing test's lines are discarded with this local.
    std::vector<std::string> lines;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        inTest_ = false;
        lines.swap(testLines_);
    }
    if (test.result() != nullptr && test.result()->Failed()) {
        Print(stdout, std::string("Log of ") + test.test_suite_name() + "." + test.name(), lines);
    }
}

void QuietLogListener::OnTestProgramEnd(const ::testing::UnitTest& run) {
    std::vector<std::string> lines;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        lines.swap(outsideLines_);
    }
    if (run.Failed()) {
        Print(stdout, "Log outside the tests", lines);
    }
}

void QuietLogListener::DumpHeldLines() {
    // Called from a crash report: no lock (the crashing thread may hold it), best effort only.
    Print(stderr, "Log before the crash", outsideLines_);
    Print(stderr, "Log of the crashed test", testLines_);
}

void QuietLogListener::Print(std::FILE* to, const std::string& title, const std::vector<std::string>& lines) {
    // With nothing held, not even the title is printed.
    if (lines.empty()) {
        return;
    }
    std::fprintf(to, "---- %s (%zu lines)\n", title.c_str(), lines.size());
    for (const std::string& line : lines) {
        std::fprintf(to, "%s\n", line.c_str());
    }
    std::fprintf(to, "----\n");
    std::fflush(to);
}
