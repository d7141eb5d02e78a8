// The error thrown by the cipher and the random source; its text says what went wrong, never a key.
#pragma once

#include <stdexcept>
#include <string>

namespace crypto {

class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace crypto
