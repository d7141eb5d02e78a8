// A key and a value that asset data can hold in lists (the coin reward table by piece count).
#pragma once

#include <utility>

template <typename TKey, typename TValue> struct KeyValuePairSerializable {
    TKey Key{};
    TValue Value{};

    KeyValuePairSerializable() = default;
    KeyValuePairSerializable(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    bool operator==(const KeyValuePairSerializable&) const = default;
};
