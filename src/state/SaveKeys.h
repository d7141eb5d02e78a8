// The two AES keys of the build: the save file's and the generated pictures'. Both come from the build
// settings as 64 hexadecimal digits; they are never logged or written anywhere.
#pragma once

#include "platform/crypto/Aes256Cbc.h"

#include <optional>
#include <string_view>

class SaveKeys {
public:
    static const crypto::AesKey& SaveFileKey();
    static const crypto::AesKey& GeneratedAssetKey();

    /// 64 hexadecimal digits (either case) to 32 bytes; none for any other text.
    static constexpr std::optional<crypto::AesKey> ParseHex(std::string_view hex) {
        if (hex.size() != 2 * crypto::kAesKeySize) {
            return std::nullopt;
        }
        crypto::AesKey key{};
        for (std::size_t i = 0; i < key.size(); ++i) {
            const int high = Nibble(hex[2 * i]);
            const int low = Nibble(hex[2 * i + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            key[i] = static_cast<std::uint8_t>(high * 16 + low);
        }
        return key;
    }

private:
    static constexpr int Nibble(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }
};
