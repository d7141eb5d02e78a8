// The error for save text that cannot be read into the save data (not JSON, wrong shape, bad date text).
#pragma once

#include <stdexcept>
#include <string>

class SaveFormatError : public std::runtime_error {
public:
    explicit SaveFormatError(const std::string& message) : std::runtime_error(message) {}
};
