// A saved game opened in the games service: its name and what the service knows about it.
#pragma once

#include <string>

struct SavedGame {
    std::string name;
    double playedTimeSeconds = 0.0;
    std::string description;
    /// The stored version this handle was opened at; commits compare it to spot another device's write.
    long version = 0;
    bool isOpen = false;
};
