// Records the data-processing options the game set, for tests.
#pragma once

#include "platform/ads/AdSourceDataProcessing.h"

#include <vector>

// Appends the options, country and state of each call to one list in call order, so a test can
// check both the values and the number of calls.
class FakeAdSourceDataProcessing : public AdSourceDataProcessing {
public:
    struct Call {
        std::vector<std::string> options;
        int country;
        int state;
    };
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        calls.push_back({options, country, state});
    }
    std::vector<Call> calls;
};
