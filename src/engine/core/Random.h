// The global random generator (xorshift128). Its state can be saved and restored, which the seeded
// shuffle relies on to leave the global sequence undisturbed.
#pragma once

#include <array>
#include <cstdint>

class Random {
public:
    struct State {
        std::array<std::uint32_t, 4> s{};
        bool operator==(const State&) const = default;
    };

    static void InitState(std::uint32_t seed);
    /// Back to the state the program starts with (tests).
    static void Reset();
    static State GetState();
    static void SetState(const State& state);

    /// Integer draw in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    /// Float draw in [min, max], both ends included.
    static float Range(float min, float max);
    /// Float draw in [0, 1].
    static float value();

private:
    static std::uint32_t Next();
};
