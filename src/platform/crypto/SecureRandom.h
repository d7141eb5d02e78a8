// Bytes from the system's cryptographic random source (initialisation vectors).
#pragma once

#include <cstdint>
#include <span>

namespace crypto {

class SecureRandom {
public:
    /// Fills `out` with random bytes. Throws CryptoError when the source fails.
    static void Fill(std::span<std::uint8_t> out);
};

} // namespace crypto
