// The encrypted container: byte layout, fresh vectors, refusal of damaged input, the payload cap, and
// the logged file operations of the generated pictures.
#include "state/EncryptedContainer.h"

#include "platform/crypto/CryptoError.h"
#include "state/Crc32.h"
#include "state/EncryptedFileStore.h"
#include "state/SaveKeys.h"
#include "state/StateTestSupport.h"

#include <gtest/gtest.h>

using state_test::ReadBytes;
using state_test::WriteBytes;

namespace {

// Exercises sealed data at two levels: EncryptedContainer on byte vectors, and EncryptedFileStore
// on files in a temporary folder. A container is four checksum bytes, a 16-byte vector and then
// the AES-256-CBC cipher text. The container refuses bad input by throwing, while the store logs
// the failure and returns false or an empty optional, so the store tests also read the captured
// log.
crypto::Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// 64 hex digits make the 32 bytes of an AES-256 key. The dereference relies on ParseHex accepting
// them, and it runs before any test starts.
const crypto::AesKey kOtherKey = *SaveKeys::ParseHex(std::string(64, 'a'));

} // namespace

TEST(EncryptedContainer, LayoutIsReservedBytesThenVectorThenCipherText) {
    const crypto::Bytes payload = Text("{\"a\":1}\n");
    const crypto::AesKey& key = SaveKeys::GeneratedAssetKey();
    const crypto::Bytes container = EncryptedContainer::Seal(payload, key);

    // The payload is 8 bytes, which padding fills up to one 16-byte block, so the whole container
    // is 36 bytes.
    ASSERT_EQ(container.size(), 4u + 16u + 16u);
    const std::uint32_t crc = Crc32::Of(payload);
    EXPECT_EQ(crypto::Bytes(container.begin(), container.begin() + 4),
              (crypto::Bytes{static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8),
                             static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24)}))
        << "the reserved bytes hold the payload's CRC-32, little-endian";
    // Takes the container apart by hand and decrypts it without Open, so a layout mistake shared
    // by Seal and Open would still show.
    crypto::AesIv iv{};
    std::copy(container.begin() + 4, container.begin() + 20, iv.begin());
    const crypto::Bytes cipher(container.begin() + 20, container.end());
    EXPECT_EQ(crypto::DecryptAes256Cbc(key, iv, cipher), payload);
    EXPECT_EQ(EncryptedContainer::Open(container, key), payload);
}

TEST(EncryptedContainer, EverySealTakesANewVector) {
    const crypto::Bytes payload = Text("same payload");
    const crypto::AesKey& key = SaveKeys::SaveFileKey();
    const crypto::Bytes first = EncryptedContainer::Seal(payload, key);
    const crypto::Bytes second = EncryptedContainer::Seal(payload, key);
    // Compares bytes 4 to 19, the vector alone. Equal payloads have equal checksums, so the first
    // four bytes are the same in both containers.
    EXPECT_NE(crypto::Bytes(first.begin() + 4, first.begin() + 20),
              crypto::Bytes(second.begin() + 4, second.begin() + 20));
    EXPECT_NE(first, second);
    EXPECT_EQ(EncryptedContainer::Open(first, key), payload);
    EXPECT_EQ(EncryptedContainer::Open(second, key), payload);
}

TEST(EncryptedContainer, ZeroReservedBytesMeanNoChecksumOtherwiseTheChecksumMustMatch) {
    const crypto::Bytes payload = Text(std::string(40, 'x'));
    const crypto::AesKey& key = SaveKeys::SaveFileKey();
    crypto::Bytes unchecked = EncryptedContainer::Seal(payload, key);
    std::fill(unchecked.begin(), unchecked.begin() + 4, 0);
    EXPECT_EQ(EncryptedContainer::Open(unchecked, key), payload) << "a file of an older build";

    crypto::Bytes wrongChecksum = EncryptedContainer::Seal(payload, key);
    // Only the stored checksum changes here. The cipher text still decrypts correctly, so the
    // comparison of checksums is what has to refuse it.
    wrongChecksum[2] ^= 0x01;
    EXPECT_THROW(EncryptedContainer::Open(wrongChecksum, key), std::runtime_error);

    TempDir dir;
    WriteBytes(dir / "unchecked.bin", unchecked);
    EXPECT_EQ(EncryptedContainer::ReadFile(dir / "unchecked.bin", key), payload);
    WriteBytes(dir / "wrong.bin", wrongChecksum);
    EXPECT_THROW(EncryptedContainer::ReadFile(dir / "wrong.bin", key), std::runtime_error);
}

TEST(EncryptedContainer, ShortAlteredOrForeignContainersAreRefused) {
    const crypto::AesKey& key = SaveKeys::SaveFileKey();
    const crypto::Bytes good = EncryptedContainer::Seal(Text(std::string(40, 'x')), key);
    crypto::Bytes altered = good;
    altered.back() ^= 0x80;
    crypto::Bytes alteredVector = good;
    alteredVector[19] ^= 0x01; // changes one bit of the first block only; the padding still checks out
    crypto::Bytes alteredMiddle = good;
    alteredMiddle[25] ^= 0x04; // garbles the first block, the padding still checks out
    // In order: nothing at all, one byte less than the 20-byte header, a header without cipher
    // text, and cipher text cut from 48 to 43 bytes, which is no whole number of blocks. The
    // remaining three keep their length but have a changed byte in the last block, the vector and
    // the first block.
    const crypto::Bytes cases[] = {{},
                                   crypto::Bytes(good.begin(), good.begin() + 19),
                                   crypto::Bytes(good.begin(), good.begin() + 20),
                                   crypto::Bytes(good.begin(), good.end() - 5),
                                   altered,
                                   alteredVector,
                                   alteredMiddle};
    for (const crypto::Bytes& container : cases) {
        EXPECT_ANY_THROW(EncryptedContainer::Open(container, key)) << container.size();
    }
}

TEST(EncryptedFileStore, SavesAndLoadsBytesExactly) {
    TempDir dir;
    LogCapture log;
    EncryptedFileStore store;
    crypto::Bytes picture(70000);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        // As 31 is odd, the low byte runs through all 256 values, zero included, so any handling
        // of the data as text would damage it.
        picture[i] = static_cast<std::uint8_t>(i * 31 + 7);
    }
    const auto path = dir / "GeneratedPuzzle_0.bin";
    ASSERT_TRUE(store.SaveEncryptedFile(path, picture, SaveKeys::GeneratedAssetKey()));
    EXPECT_TRUE(log.HasLineStartingWith("Saved file successfully"));
    // 70000 is exactly 4375 blocks, and the padding then adds a full block: 4376 times 16 is
    // 70016, plus the 20-byte header makes 70036.
    EXPECT_EQ(ReadBytes(path).size(), 20u + (picture.size() / 16 + 1) * 16);

    const auto loaded = store.LoadEncryptedFile(path, SaveKeys::GeneratedAssetKey());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, picture);
    EXPECT_TRUE(log.HasLineStartingWith("Loaded file " + path.string() + " successfully"));
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"GeneratedPuzzle_0.bin"}) << "no temporary file left";
}

TEST(EncryptedFileStore, FailuresAreLoggedAndReturnNothing) {
    TempDir dir;
    LogCapture log;
    EncryptedFileStore store;
    EXPECT_FALSE(store.LoadEncryptedFile(dir / "missing.bin", SaveKeys::GeneratedAssetKey()).has_value());
    EXPECT_TRUE(log.HasLineStartingWith("Failed to load file. "));

    const auto path = dir / "picture.bin";
    ASSERT_TRUE(store.SaveEncryptedFile(path, Text("jpeg bytes"), SaveKeys::GeneratedAssetKey()));
    log.lines.clear();
    const auto wrongKey = store.LoadEncryptedFile(path, kOtherKey);
    // A wrong key passes the padding check about once in 80 tries; with a fixed key pair the outcome is
    // fixed, and either way the bytes are not the payload.
    EXPECT_TRUE(!wrongKey.has_value() || *wrongKey != Text("jpeg bytes"));
    // Ten bytes cannot even hold the 20-byte header, so the load fails on size, and the log line
    // gives that size.
    WriteBytes(path, crypto::Bytes(10, 0));
    EXPECT_FALSE(store.LoadEncryptedFile(path, SaveKeys::GeneratedAssetKey()).has_value());
    EXPECT_TRUE(log.HasLineStartingWith("Failed to load file. The file is 10 bytes"));

    log.lines.clear();
    // The parent folder does not exist and the store does not create it, so the save has to fail
    // and say so.
    EXPECT_FALSE(
        store.SaveEncryptedFile(dir / "no-such-folder" / "x.bin", Text("x"), SaveKeys::GeneratedAssetKey()));
    EXPECT_TRUE(log.HasLineStartingWith("Failed to save file. "));
}

TEST(EncryptedFileStore, PayloadIsCutAtTenMebibytesButStillChecked) {
    TempDir dir;
    LogCapture log;
    EncryptedFileStore store;
    const crypto::AesKey& key = SaveKeys::GeneratedAssetKey();
    const std::size_t cap = EncryptedFileStore::kMaxPayloadBytes;
    ASSERT_EQ(cap, 10485760u);
    // Exactly at the cap, one byte over and far over. Saving succeeds each time, and loading gives
    // back exactly the first 10 MiB.
    for (const std::size_t size : {cap, cap + 1, cap + 100000}) {
        crypto::Bytes payload(size);
        for (std::size_t i = 0; i < size; ++i) {
            // A period of 251 does not line up with 16-byte blocks, so a shifted or repeated chunk
            // would show up in the comparison below.
            payload[i] = static_cast<std::uint8_t>(i % 251);
        }
        const auto path = dir / "big.bin";
        ASSERT_TRUE(store.SaveEncryptedFile(path, payload, key));
        const auto loaded = store.LoadEncryptedFile(path, key);
        ASSERT_TRUE(loaded.has_value()) << size;
        ASSERT_EQ(loaded->size(), cap) << size;
        // This form of std::equal reads as many payload bytes as were loaded; the size assertion
        // before it keeps that within the payload.
        EXPECT_TRUE(std::equal(loaded->begin(), loaded->end(), payload.begin())) << size;

        crypto::Bytes damaged = ReadBytes(path);
        damaged.back() ^= 0x55; // beyond the cap, but the padding check still sees it
        // The damaged file stays under the same name, so the next size also shows that a save
        // replaces an existing file.
        WriteBytes(path, damaged);
        EXPECT_FALSE(store.LoadEncryptedFile(path, key).has_value()) << size;
    }
}
