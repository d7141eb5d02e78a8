// xorshift128 generator; seeding uses the same linear step for every word so equal seeds give equal
// sequences on every platform.
#include "engine/core/Random.h"

namespace {
constexpr Random::State kStartState{{0x6C078965u, 0x12345678u, 0x9ABCDEF0u, 0x0F1E2D3Cu}};
Random::State g_state = kStartState;
} // namespace

void Random::Reset() {
    g_state = kStartState;
}

void Random::InitState(std::uint32_t seed) {
    g_state.s[0] = seed;
    for (std::size_t i = 1; i < g_state.s.size(); ++i) {
        g_state.s[i] =
            1812433253u * (g_state.s[i - 1] ^ (g_state.s[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }
    if ((g_state.s[0] | g_state.s[1] | g_state.s[2] | g_state.s[3]) == 0) {
        g_state.s[3] = 1; // xorshift must never hold an all-zero state
    }
}

Random::State Random::GetState() {
    return g_state;
}
void Random::SetState(const State& state) {
    g_state = state;
}

std::uint32_t Random::Next() {
    auto& s = g_state.s;
    std::uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::value() {
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}
