// An error reported by an ad SDK: an integer code and a readable description.
#pragma once

#include <string>

struct AdError {
    int code = 0;
    std::string description;

    std::string ToString() const { return "code " + std::to_string(code) + ": " + description; }
};
