// Fill decisions and main-thread timing of the demo ad network.
#include "platform/ads/DemoAdInventory.h"

#include "engine/core/DelayedCalls.h"

namespace {
unsigned SeedOf(unsigned configured) {
    return configured != 0 ? configured : std::random_device{}();
}
} // namespace

DemoAdInventory::DemoAdInventory(DemoAdSettings settings)
    : settings_(settings), random_(SeedOf(settings.seed)) {}

bool DemoAdInventory::DrawFill() {
    // Its own generator: the game's global random state drives seeded shuffles and must not move.
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < settings_.fillRate;
}

void DemoAdInventory::After(float delaySeconds, std::function<void()> fn) {
    DelayedCalls::Invoke(lifetime_.Guard(std::move(fn)), delaySeconds, nullptr, true);
}
