// Random bytes from OpenSSL's seeded generator.
#include "platform/crypto/SecureRandom.h"

#include "platform/crypto/CryptoError.h"

#include <climits>
#include <openssl/rand.h>

namespace crypto {

// Passes the caller's span to RAND_bytes, which takes an int count: a span above INT_MAX throws
// before the narrowing cast, and an empty span returns without asking the generator.
void SecureRandom::Fill(std::span<std::uint8_t> out) {
    if (out.size() > static_cast<std::size_t>(INT_MAX)) {
        throw CryptoError("Too many random bytes requested at once");
    }
    if (!out.empty() && RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
        throw CryptoError("The random source failed");
    }
}

} // namespace crypto
