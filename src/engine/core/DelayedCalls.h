// Calls run on the main thread after a delay in seconds (scaled or unscaled frame time), optionally
// owned by a component so that they are dropped when it is destroyed.
#pragma once

#include <functional>
#include <optional>

class Component;

class DelayedCalls {
public:
    using Id = long;

    /// Runs fn once the delay has passed; a delay of 0 runs at the start of the next frame.
    static Id Invoke(std::function<void()> fn, float delaySeconds, const Component* owner = nullptr,
                     bool unscaledTime = false);
    static void Cancel(Id id);
    static void CancelOwnedBy(const Component* owner);
    static bool IsPending(Id id);
    /// Runs every call whose time has come, in the order they fall due (ties in order of scheduling).
    static void RunDue();
    /// Unscaled seconds until the next call falls due (0 when one is due now); none when no call can
    /// fall due (none pending, or only scaled ones while time stands still).
    static std::optional<double> SecondsUntilNextDue();
    static void Clear();
};
