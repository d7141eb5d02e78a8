// The delayed-call list, checked once per frame.
#include "engine/core/DelayedCalls.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace {
// Keeps pending calls in one unsorted list, each with an absolute due time on the clock it was
// scheduled against. RunDue takes the due ones out and runs them; SecondsUntilNextDue turns the
// rest into a wait. The list has no lock, so its users must share one thread.
struct Call {
    DelayedCalls::Id id;
    double due;
    bool unscaled;
    const Component* owner;
    std::function<void()> fn;
};

std::vector<Call> g_calls;
DelayedCalls::Id g_nextId = 1;

double Now(bool unscaled) {
    return unscaled ? Time::preciseUnscaledTime() : Time::preciseTime();
}
} // namespace

DelayedCalls::Id DelayedCalls::Invoke(std::function<void()> fn, float delaySeconds, const Component* owner,
                                      bool unscaledTime) {
    const Id id = g_nextId++;
    g_calls.push_back(
        {id, Now(unscaledTime) + std::max(0.0f, delaySeconds), unscaledTime, owner, std::move(fn)});
    return id;
}

void DelayedCalls::Cancel(Id id) {
    std::erase_if(g_calls, [id](const Call& c) { return c.id == id; });
}

void DelayedCalls::CancelOwnedBy(const Component* owner) {
    // Unowned calls store a null owner, so a null argument would otherwise drop them all.
    if (owner != nullptr) {
        std::erase_if(g_calls, [owner](const Call& c) { return c.owner == owner; });
    }
}

bool DelayedCalls::IsPending(Id id) {
    return std::any_of(g_calls.begin(), g_calls.end(), [id](const Call& c) { return c.id == id; });
}

void DelayedCalls::RunDue() {
    std::vector<Call> due;
    for (auto it = g_calls.begin(); it != g_calls.end();) {
        // The tolerance absorbs rounding: a call due at 2.0 runs when the clock reads
        // 1.9999999995.
        if (it->due <= Now(it->unscaled) + 1e-9) {
            due.push_back(std::move(*it));
            it = g_calls.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
    // Runs after the scan, since a call may Invoke or Cancel and so invalidate the iterator.
    for (auto& call : due) {
        call.fn();
    }
}

std::optional<double> DelayedCalls::SecondsUntilNextDue() {
    std::optional<double> soonest;
    for (const Call& call : g_calls) {
        double wait = call.due - Now(call.unscaled);
        if (!call.unscaled) {
            if (Time::timeScale() <= 0.0f) {
                continue;
            }
            // Scaled to unscaled: 3 seconds left at a scale of 0.5 take 6.
            wait /= Time::timeScale();
        }
        wait = std::max(0.0, wait);
        soonest = soonest ? std::min(*soonest, wait) : wait;
    }
    return soonest;
}

void DelayedCalls::Clear() {
    g_calls.clear();
}
