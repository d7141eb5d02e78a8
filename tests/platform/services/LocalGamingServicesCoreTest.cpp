// The local gaming-services core: a delayed start, answered once, and dropped when the core is gone.
#include "platform/services/LocalGamingServicesCore.h"

#include "support/GameHarness.h"

#include <gtest/gtest.h>

TEST(LocalGamingServicesCore, StartsAfterItsDelayInTheGivenEnvironment) {
    GameHarness harness;
    LocalGamingServicesCore core(0.2f);
    int answers = 0;
    core.InitializeAsync({"production"}, [&](bool ok, const std::string&) { answers += ok ? 1 : 0; });
    bool secondOk = true;
    core.InitializeAsync({"production"}, [&](bool ok, const std::string&) { secondOk = ok; });
    EXPECT_FALSE(secondOk) << "a second start while the first runs is refused";
    EXPECT_FALSE(core.IsInitialized());
    harness.StepFor(0.3f);
    EXPECT_TRUE(core.IsInitialized());
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(core.environmentName(), "production");
}

TEST(LocalGamingServicesCore, AnAnswerDueAfterTheCoreIsGoneIsDropped) {
    GameHarness harness;
    bool answered = false;
    {
        LocalGamingServicesCore core(0.2f);
        core.InitializeAsync({}, [&](bool, const std::string&) { answered = true; });
    }
    harness.StepFor(0.3f); // the sanitizers catch a call into the freed core
    EXPECT_FALSE(answered);
}
