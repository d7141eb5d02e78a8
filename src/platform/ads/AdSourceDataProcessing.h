// The data-processing options of one further ad source behind the mediation network: option names
// ("LDU" limits data use), a country code and a state code.
#pragma once

#include <string>
#include <vector>

class AdSourceDataProcessing {
public:
    virtual ~AdSourceDataProcessing() = default;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                          int state) = 0;
};
