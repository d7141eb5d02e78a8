// Logging the demo ad source's data-processing options.
#include "platform/ads/DemoAdSourceDataProcessing.h"

#include "engine/core/Log.h"

// Keeps a copy of the latest options, replacing earlier ones, and logs them with the country and
// state codes.
void DemoAdSourceDataProcessing::SetDataProcessingOptions(const std::vector<std::string>& options,
                                                          int country, int state) {
    options_ = options;
    std::string names;
    for (const auto& option : options) {
        // The separator goes before later names only, giving "A,B" without a trailing comma.
        names += (names.empty() ? "" : ",") + option;
    }
    Log::Info("Demo ads: data processing options [" + names + "] country " + std::to_string(country) +
              " state " + std::to_string(state));
}
