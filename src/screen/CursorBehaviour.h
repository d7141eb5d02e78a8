// A cursor picture set up in the scene that hides itself when the scene is built.
#pragma once

#include "engine/core/Component.h"

#include <memory>

class Image;
class RectTransform;
class Sprite;

class CursorBehaviour : public Component {
public:
    // Set in the scene; nothing reads them while the cursor stays hidden.
    std::shared_ptr<Sprite> hoverSprite;
    std::shared_ptr<Sprite> tapSprite;
    RectTransform* rectTransform = nullptr;
    Image* image = nullptr;

protected:
    void Awake() override;
};
