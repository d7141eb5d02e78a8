// Start options of the gaming-services core.
#pragma once

#include <string>

struct GamingServicesOptions {
    /// Empty for the default (production) environment.
    std::string environmentName;
};
