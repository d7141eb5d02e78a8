// One option of a group of choices (a size, a piece shape): a quiet tile at rest, filled with the
// primary colour while it is the chosen one. Its Selectable keeps its own pressed tint.
#pragma once

#include "engine/core/Component.h"
#include "look/GameLook.h"

#include <vector>

class Graphic;
class Image;

class ChoiceLook : public Component {
public:
    /// background is the tile; foreground graphics (label, icon) take the text colours.
    ChoiceLook(const GameLook& look, Image* background, std::vector<Graphic*> foreground);

    void SetSelected(bool selected);
    bool selected() const { return selected_; }

private:
    const GameLook& look_;
    Image* background_;
    std::vector<Graphic*> foreground_;
    bool selected_ = false;
};
