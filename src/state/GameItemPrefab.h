// An item type paired with the scene-object template that shows it (scene data; unused by the game).
#pragma once

#include <string>

class GameObject;

class GameItemPrefab {
public:
    std::string itemType;
    /// The template; owned by the scene data that holds the pair.
    const GameObject* itemTemplate = nullptr;
};
