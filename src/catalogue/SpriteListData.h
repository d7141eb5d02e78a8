// The catalogue of puzzle pictures: built-in images, bundle images added at run time, the player's own
// images (found by name only) and further chained catalogues.
#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class SpriteListData {
public:
    using SpritePtr = std::shared_ptr<Sprite>;

    /// Further catalogues chained after this one (they must not lead back to this one).
    std::vector<std::shared_ptr<SpriteListData>> otherLists;
    /// The built-in images, in asset order.
    std::vector<SpritePtr> spriteList;
    /// Images added at run time from the catalogue bundle.
    std::vector<SpritePtr> addedSpriteList;
    /// The player's created and generated images: found by name, never listed, counted or drawn.
    std::vector<SpritePtr> addedSpriteListSearchOnly;
    /// Name index of this catalogue's own images.
    std::unordered_map<std::string, SpritePtr> spriteDict;

    /// Indexes every built-in image by name (a later one of the same name wins). Chained lists are not
    /// indexed here; the index is added to, not cleared, so bundle images stay found.
    void Init();

    /// This catalogue's index, then each chained catalogue in order, then the search-only images.
    SpritePtr GetSprite(const std::string& name) const;
    /// Built-in + bundle images of this and every chained catalogue; search-only images not counted.
    int GetAmount() const;
    /// Indexes the sequence GetAmount() counts: built-in, bundle, then each chained catalogue.
    SpritePtr GetSprite(int index) const;
    /// A uniformly drawn image of that sequence; none for an empty catalogue.
    SpritePtr GetRandomSprite() const;
    /// A uniformly drawn image whose name is not excluded. When every image is excluded, a warning
    /// is logged and an image is drawn from the whole catalogue instead (one is always offered).
    SpritePtr GetRandomSpriteDifferent(const std::vector<std::string>& excludedNames) const;
    /// A new list of the same sequence, search-only images excluded.
    std::vector<SpritePtr> GetFullSpriteList() const;

    void AddSpriteSearchOnly(SpritePtr sprite);
    /// Removes every search-only image of that name.
    void RemoveSpriteSearchOnly(const std::string& name);
    /// Appends bundle images and indexes each by name.
    void AddSprites(const std::vector<SpritePtr>& sprites);

private:
    void AppendFullList(std::vector<SpritePtr>& out) const;
};
