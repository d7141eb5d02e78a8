// Four flags named like a vector's components; a piece's sides are x left, y bottom, z right, w top.
#pragma once

struct Bool4 {
    bool x = false;
    bool y = false;
    bool z = false;
    bool w = false;

    constexpr bool operator==(const Bool4&) const = default;
};
