// The test main's log listener, seen from outside: this binary runs two probe tests of its own, and
// only the failing one's log lines reach the output.
#include "support/QuietLogListener.h"

#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {
constexpr const char* kProbeVariable = "TESSELLUNE_QUIET_LOG_PROBE";

class PassingProbe : public ::testing::Test {
    void TestBody() override { Log::Info("line of the passing probe"); }
};

class FailingProbe : public ::testing::Test {
    void TestBody() override {
        Log::Warning("line of the failing probe");
        ADD_FAILURE() << "the probe fails on purpose";
    }
};

// The probes exist only in the child run below, so a normal run neither lists nor runs them.
[[maybe_unused]] const bool g_probesRegistered = [] {
    if (std::getenv(kProbeVariable) == nullptr) {
        return false;
    }
    ::testing::RegisterTest("QuietLogProbe", "Passes", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new PassingProbe; });
    ::testing::RegisterTest("QuietLogProbe", "Fails", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new FailingProbe; });
    return true;
}();

/// Runs this test binary on the probes and returns everything it printed.
std::string RunProbes() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        std::string(kProbeVariable) + "=1 '" + self + "' --gtest_filter='QuietLogProbe.*' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        output += buffer.data();
    }
    pclose(pipe);
    return output;
}
} // namespace

TEST(QuietLogListenerTest, PrintsTheLogOfFailingTestsOnly) {
    const std::string output = RunProbes();
    ASSERT_NE(output.find("QuietLogProbe.Fails"), std::string::npos) << output;
    EXPECT_NE(output.find("[warning] line of the failing probe"), std::string::npos) << output;
    EXPECT_EQ(output.find("line of the passing probe"), std::string::npos) << output;
}
