// A receiver's lifetime, for answers that arrive after it may be gone: watches taken from the token
// tell whether the receiver still exists, and a guarded callable does nothing once it is gone.
#pragma once

#include <memory>
#include <utility>

class LifetimeToken {
public:
    /// What an answer carries: cheap to copy, safe to copy on another thread.
    class Watch {
    public:
        /// Watches nothing: never alive.
        Watch() = default;
        bool alive() const { return !life_.expired(); }

    private:
        friend class LifetimeToken;
        explicit Watch(std::weak_ptr<const void> life) : life_(std::move(life)) {}
        std::weak_ptr<const void> life_;
    };

    LifetimeToken() = default;
    // A copy belongs to another receiver, so it has a lifetime of its own; assignment keeps this one's.
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    LifetimeToken& operator=(const LifetimeToken&) { return *this; }
    ~LifetimeToken() = default;

    Watch watch() const { return Watch(life_); }

    /// Ends the lifetime before the token itself goes, for a receiver whose destructor still has work
    /// to do that answers must not see.
    void End() { life_.reset(); }

    /// fn, run only while the receiver lives; its result is dropped, as answers return nothing.
    template <class F> auto Guard(F fn) const {
        return [watch = watch(), fn = std::move(fn)](auto&&... args) mutable {
            if (watch.alive()) {
                fn(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};
