// A key and a value, so that asset data can hold lists of pairs (the coin reward table by piece count).
#pragma once

#include <utility>

template <typename TKey, typename TValue> class KeyValuePairSerializable {
public:
    KeyValuePairSerializable() = default;
    KeyValuePairSerializable(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    TKey Key{};
    TValue Value{};

    bool operator==(const KeyValuePairSerializable&) const = default;
};
