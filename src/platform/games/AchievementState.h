// One achievement as the games service reports it.
#pragma once

#include <string>

struct AchievementState {
    std::string id;
    bool completed = false;
};
