// The test binaries' main: GoogleTest with the log held back unless a test fails.
#include "support/QuietLogListener.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define TESSELLUNE_HAS_SANITIZER_DEATH_CALLBACK 1
#endif

namespace {
QuietLogListener* g_listener = nullptr;

#ifdef TESSELLUNE_HAS_SANITIZER_DEATH_CALLBACK
void DumpLogOnSanitizerDeath() {
    if (g_listener != nullptr) {
        g_listener->DumpHeldLines();
    }
}
#endif
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    g_listener = new QuietLogListener; // owned by GoogleTest's listener list
    ::testing::UnitTest::GetInstance()->listeners().Append(g_listener);
#ifdef TESSELLUNE_HAS_SANITIZER_DEATH_CALLBACK
    __sanitizer_set_death_callback(DumpLogOnSanitizerDeath);
#endif
    const int result = RUN_ALL_TESTS();
    // The listener may outlive main's statics; the log goes back to standard error for what follows.
    delete ::testing::UnitTest::GetInstance()->listeners().Release(g_listener);
    g_listener = nullptr;
    return result;
}
