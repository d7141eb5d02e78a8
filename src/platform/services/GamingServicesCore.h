// The gaming-services core: started once, asynchronously; the answer arrives on the main thread.
#pragma once

#include "platform/services/GamingServicesOptions.h"

#include <functional>
#include <string>

class GamingServicesCore {
public:
    /// Called on the main thread with success, or failure and the error's text.
    using Completion = std::function<void(bool ok, const std::string& error)>;

    virtual ~GamingServicesCore() = default;
    virtual void InitializeAsync(const GamingServicesOptions& options, Completion done) = 0;
    virtual bool IsInitialized() const = 0;
};
