// Delayed start through the engine's delayed calls, so the answer comes on the main thread.
#include "platform/services/LocalGamingServicesCore.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"

void LocalGamingServicesCore::InitializeAsync(const GamingServicesOptions& options, Completion done) {
    if (initialized_ || starting_) {
        if (done) {
            done(initialized_, initialized_ ? std::string() : std::string("already starting"));
        }
        return;
    }
    starting_ = true;
    environment_ = options.environmentName;
    // The answer comes later: it is dropped if the core is gone by then.
    DelayedCalls::Invoke(lifetime_.Guard([this, done = std::move(done)] {
        starting_ = false;
        initialized_ = true;
        Log::Info("Gaming services started" +
                  (environment_.empty() ? std::string() : " in environment " + environment_));
        if (done) {
            done(true, {});
        }
    }),
                         delay_, nullptr, true);
}
