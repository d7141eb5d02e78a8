// Catalogue look-ups, counting, indexing and random draws.
#include "catalogue/SpriteListData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <unordered_set>

// Answers look-ups over one catalogue and those chained to it, in two ways. By name it tries
// spriteDict, the chained catalogues and then the search-only images; by index it walks
// spriteList, addedSpriteList and each chained catalogue. GetAmount, the index look-up and
// AppendFullList must keep to that same sequence, because the random draws combine them. Putting a
// sprite in spriteList does not make its name findable until Init indexes it. The chained calls
// recurse, so a cycle in otherLists would never end.
void SpriteListData::Init() {
    for (const auto& sprite : spriteList) {
        if (sprite) {
            spriteDict.insert_or_assign(sprite->name(), sprite);
        }
    }
}

SpriteListData::SpritePtr SpriteListData::GetSprite(const std::string& name) const {
    if (auto it = spriteDict.find(name); it != spriteDict.end()) {
        return it->second;
    }
    for (const auto& other : otherLists) {
        if (!other) {
            continue;
        }
        if (auto found = other->GetSprite(name)) {
            return found;
        }
    }
    for (const auto& sprite : addedSpriteListSearchOnly) {
        if (sprite && sprite->name() == name) {
            return sprite;
        }
    }
    return nullptr;
}

int SpriteListData::GetAmount() const {
    // Null slots are counted too, matching the index look-up and the full list, which both keep
    // them.
    int amount = static_cast<int>(spriteList.size() + addedSpriteList.size());
    for (const auto& other : otherLists) {
        if (other) {
            amount += other->GetAmount();
        }
    }
    return amount;
}

SpriteListData::SpritePtr SpriteListData::GetSprite(int index) const {
    if (index < 0) {
        return nullptr;
    }
    // The offset shrinks by each part it passes. With 10 built-in and 4 added images, index 12
    // gives addedSpriteList[2], and index 15 asks the first chained catalogue for its image 1.
    auto offset = static_cast<std::size_t>(index);
    if (offset < spriteList.size()) {
        return spriteList[offset];
    }
    offset -= spriteList.size();
    if (offset < addedSpriteList.size()) {
        return addedSpriteList[offset];
    }
    offset -= addedSpriteList.size();
    for (const auto& other : otherLists) {
        if (!other) {
            continue;
        }
        const auto otherAmount = static_cast<std::size_t>(other->GetAmount());
        if (offset < otherAmount) {
            return other->GetSprite(static_cast<int>(offset));
        }
        offset -= otherAmount;
    }
    return nullptr;
}

SpriteListData::SpritePtr SpriteListData::GetRandomSprite() const {
    // In an empty catalogue no index is in range, so the result is null whatever number is drawn.
    return GetSprite(Random::Range(0, GetAmount()));
}

SpriteListData::SpritePtr
SpriteListData::GetRandomSpriteDifferent(const std::vector<std::string>& excludedNames) const {
    // One draw among the allowed images gives the same uniform choice as redrawing until an allowed one
    // comes up, and cannot spin when (almost) everything is excluded.
    const std::unordered_set<std::string> excluded(excludedNames.begin(), excludedNames.end());
    const std::vector<SpritePtr> all = GetFullSpriteList();
    std::vector<SpritePtr> allowed;
    allowed.reserve(all.size());
    for (const auto& sprite : all) {
        if (sprite && !excluded.contains(sprite->name())) {
            allowed.push_back(sprite);
        }
    }
    if (allowed.empty()) {
        // The allowed list is also empty when the catalogue itself is; that case gets no warning,
        // and the draw below then returns null.
        if (!all.empty()) {
            Log::Warning(
                "Every catalogue picture is excluded from the random choice; offering one of them again");
        }
        return GetRandomSprite();
    }
    return allowed[static_cast<std::size_t>(Random::Range(0, static_cast<int>(allowed.size())))];
}

std::vector<SpriteListData::SpritePtr> SpriteListData::GetFullSpriteList() const {
    std::vector<SpritePtr> out;
    out.reserve(static_cast<std::size_t>(GetAmount()));
    AppendFullList(out);
    return out;
}

void SpriteListData::AppendFullList(std::vector<SpritePtr>& out) const {
    out.insert(out.end(), spriteList.begin(), spriteList.end());
    out.insert(out.end(), addedSpriteList.begin(), addedSpriteList.end());
    for (const auto& other : otherLists) {
        if (other) {
            other->AppendFullList(out);
        }
    }
}

void SpriteListData::AddSpriteSearchOnly(SpritePtr sprite) {
    // Nulls are kept out here because RemoveSpriteSearchOnly reads the name of each entry without
    // testing it.
    if (sprite) {
        addedSpriteListSearchOnly.push_back(std::move(sprite));
    }
}

void SpriteListData::RemoveSpriteSearchOnly(const std::string& name) {
    std::erase_if(addedSpriteListSearchOnly, [&](const SpritePtr& sprite) { return sprite->name() == name; });
}

void SpriteListData::AddSprites(const std::vector<SpritePtr>& sprites) {
    for (const auto& sprite : sprites) {
        if (!sprite) {
            continue;
        }
        addedSpriteList.push_back(sprite);
        // An image that repeats an indexed name takes over the look-up by name, while the earlier
        // one keeps its place in the counted sequence.
        spriteDict.insert_or_assign(sprite->name(), sprite);
    }
}
