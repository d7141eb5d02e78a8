// JSON form of a key-value pair in asset data: {"Key": ..., "Value": ...}.
#pragma once

#include "tools/KeyValuePairSerializable.h"

#include <nlohmann/json.hpp>

template <typename BasicJson, typename TKey, typename TValue>
void to_json(BasicJson& json, const KeyValuePairSerializable<TKey, TValue>& pair) {
    json = BasicJson{{"Key", pair.Key}, {"Value", pair.Value}};
}

/// A missing "Key" or "Value" keeps the value of an empty pair.
template <typename BasicJson, typename TKey, typename TValue>
void from_json(const BasicJson& json, KeyValuePairSerializable<TKey, TValue>& pair) {
    pair = KeyValuePairSerializable<TKey, TValue>{};
    if (auto key = json.find("Key"); key != json.end()) {
        key->get_to(pair.Key);
    }
    if (auto value = json.find("Value"); value != json.end()) {
        value->get_to(pair.Value);
    }
}
