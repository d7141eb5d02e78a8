// Decodes the build's keys once; a malformed key in the settings file stops the build.
#include "state/SaveKeys.h"

#include <BuildSettings.h>

static_assert(SaveKeys::ParseHex(BuildSettings::encKey).has_value(),
              "encKey in the build settings must be 64 hexadecimal digits");
static_assert(SaveKeys::ParseHex(BuildSettings::generatedAssetEncKey).has_value(),
              "generatedAssetEncKey in the build settings must be 64 hexadecimal digits");

const crypto::AesKey& SaveKeys::SaveFileKey() {
    static constexpr crypto::AesKey key = *ParseHex(BuildSettings::encKey);
    return key;
}

const crypto::AesKey& SaveKeys::GeneratedAssetKey() {
    static constexpr crypto::AesKey key = *ParseHex(BuildSettings::generatedAssetEncKey);
    return key;
}
