// An achievement the local games service knows: unlocked at once, or after a number of steps.
#pragma once

#include <string>

struct AchievementDefinition {
    std::string id;
    std::string title;
    /// 0 for an unlock achievement; otherwise the steps that complete it.
    int targetSteps = 0;
};
