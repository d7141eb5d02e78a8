// Key-value pairs in asset data: a list read from JSON and written back.
#include "tools/KeyValuePairSerializableJson.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Parses a list of integer pairs and writes it back, then reads one string-to-float pair, to show
// that the conversion works for different key and value types.
TEST(KeyValuePairSerializable, ListOfPairsReadsFromAndWritesToAssetJson) {
    using Reward = KeyValuePairSerializable<int, int>;
    const auto json = nlohmann::json::parse(R"([{"Key":16,"Value":5},{"Key":100,"Value":20},{"Key":400}])");
    const auto rewards = json.get<std::vector<Reward>>();
    // The third pair has no Value in the JSON, so it reads as 0, and writing the list back spells
    // that 0 out.
    EXPECT_EQ(rewards, (std::vector<Reward>{{16, 5}, {100, 20}, {400, 0}}));
    EXPECT_EQ(nlohmann::json(rewards).dump(),
              R"([{"Key":16,"Value":5},{"Key":100,"Value":20},{"Key":400,"Value":0}])");

    const auto named = nlohmann::json::parse(R"({"Key":"confetti","Value":2.5})")
                           .get<KeyValuePairSerializable<std::string, float>>();
    EXPECT_EQ(named.Key, "confetti");
    EXPECT_EQ(named.Value, 2.5f);
}
