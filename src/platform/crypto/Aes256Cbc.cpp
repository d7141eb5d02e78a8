// AES-256-CBC through OpenSSL's EVP interface (PKCS#7 padding is the EVP default).
#include "platform/crypto/Aes256Cbc.h"

#include "platform/crypto/CryptoError.h"

#include <algorithm>
#include <climits>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <string>

namespace crypto {
namespace {

// Encrypts in one call into a buffer sized in advance, and decrypts through a streaming context
// that the one-shot function also uses. A decryptor takes any number of Update calls and then one
// Finish, all appending to the caller's buffer. Failures are thrown as CryptoError, and the
// contexts are freed by their owning pointers even then.
std::string OpenSslReason(const char* what) {
    std::string message = what;
    const unsigned long code = ERR_get_error();
    if (code != 0) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        message += " (";
        message += text;
        message += ")";
    }
    // Drops what is left in the thread's error queue, so a later failure does not report an old
    // reason.
    ERR_clear_error();
    return message;
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

CtxPtr NewContext() {
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        throw CryptoError(OpenSslReason("Cannot create a cipher context"));
    }
    return ctx;
}

// EVP takes int lengths; feed it in slices well below INT_MAX.
constexpr std::size_t kMaxSlice = std::size_t{1} << 30;

} // namespace

Bytes EncryptAes256Cbc(const AesKey& key, const AesIv& iv, std::span<const std::uint8_t> plain,
                       std::size_t headroom) {
    CtxPtr ctx = NewContext();
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
        throw CryptoError(OpenSslReason("Cannot start encryption"));
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough. With headroom 4 and 20 plain bytes
    // the buffer is 40: Update writes 16 at offset 4, Final 16 at offset 20, and the result is cut
    // to 36.
    Bytes out(headroom + plain.size() + kAesBlockSize);
    std::size_t written = headroom;
    for (std::size_t pos = 0; pos < plain.size(); pos += kMaxSlice) {
        const std::size_t slice = std::min(kMaxSlice, plain.size() - pos);
        int produced = 0;
        if (EVP_EncryptUpdate(ctx.get(), out.data() + written, &produced, plain.data() + pos,
                              static_cast<int>(slice)) != 1) {
            throw CryptoError(OpenSslReason("Encryption failed"));
        }
        written += static_cast<std::size_t>(produced);
    }
    int produced = 0;
    // Runs for empty input too, which then gives one whole block of padding.
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &produced) != 1) {
        throw CryptoError(OpenSslReason("Encryption failed"));
    }
    out.resize(written + static_cast<std::size_t>(produced));
    return out;
}

// Returns only after Finish accepts the padding; on an exception the partial plain text is
// discarded with out.
Bytes DecryptAes256Cbc(const AesKey& key, const AesIv& iv, std::span<const std::uint8_t> cipher) {
    Aes256CbcDecryptor decryptor(key, iv);
    Bytes out;
    out.reserve(cipher.size());
    decryptor.Update(cipher, out);
    decryptor.Finish(out);
    return out;
}

struct Aes256CbcDecryptor::Context {
    CtxPtr ctx;
    // Total over all Update calls, which lets Finish judge the length itself.
    std::size_t cipherBytes = 0;
};

Aes256CbcDecryptor::Aes256CbcDecryptor(const AesKey& key, const AesIv& iv)
    : context_(new Context{NewContext()}) {
    if (EVP_DecryptInit_ex(context_->ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
        throw CryptoError(OpenSslReason("Cannot start decryption"));
    }
}

// Defined here because Context is incomplete in the header, where unique_ptr could not delete it.
Aes256CbcDecryptor::~Aes256CbcDecryptor() = default;

void Aes256CbcDecryptor::Update(std::span<const std::uint8_t> cipher, Bytes& out) {
    for (std::size_t pos = 0; pos < cipher.size(); pos += kMaxSlice) {
        const std::size_t slice = std::min(kMaxSlice, cipher.size() - pos);
        const std::size_t start = out.size();
        // A call may also release the block held back earlier, hence the spare block. Pieces of 32
        // and 16 bytes give 16 each; with 5 bytes of padding, Finish adds the last 11.
        out.resize(start + slice + kAesBlockSize);
        int produced = 0;
        if (EVP_DecryptUpdate(context_->ctx.get(), out.data() + start, &produced, cipher.data() + pos,
                              static_cast<int>(slice)) != 1) {
            // Removes only this slice's space; plain text from earlier slices stays in out.
            out.resize(start);
            throw CryptoError(OpenSslReason("Decryption failed"));
        }
        out.resize(start + static_cast<std::size_t>(produced));
        context_->cipherBytes += slice;
    }
}

void Aes256CbcDecryptor::Finish(Bytes& out) {
    // Even empty plain text encrypts to 16 bytes, so zero is refused. Checking first gives a wrong
    // length its own message instead of a padding error.
    if (context_->cipherBytes == 0 || context_->cipherBytes % kAesBlockSize != 0) {
        throw CryptoError("Decryption failed: the cipher text is " + std::to_string(context_->cipherBytes) +
                          " bytes, not a positive multiple of 16");
    }
    const std::size_t start = out.size();
    out.resize(start + kAesBlockSize);
    int produced = 0;
    if (EVP_DecryptFinal_ex(context_->ctx.get(), out.data() + start, &produced) != 1) {
        // Text appended by earlier Update calls remains, so the caller must discard out after this
        // exception.
        out.resize(start);
        throw CryptoError(OpenSslReason("Decryption failed: bad padding (another key or damaged data)"));
    }
    out.resize(start + static_cast<std::size_t>(produced));
}

} // namespace crypto
