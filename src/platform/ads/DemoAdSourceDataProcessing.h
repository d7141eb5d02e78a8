// The demo network's further ad source: remembers and logs its data-processing options.
#pragma once

#include "platform/ads/AdSourceDataProcessing.h"

class DemoAdSourceDataProcessing : public AdSourceDataProcessing {
public:
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;
    const std::vector<std::string>& options() const { return options_; }

private:
    std::vector<std::string> options_;
};
