// The zoom button of the puzzle scene's button bar: arms tap-to-zoom, and shows that it is armed.
#pragma once

#include "engine/core/Component.h"

class Image;
class Text;

class ZoomControl : public Component {
public:
    ZoomControl(Image* disc, Text* icon) : disc_(disc), icon_(icon) {}

    /// The button's action: the next tap on the board zooms in there.
    static void Clicked();

protected:
    void Update() override;

private:
    Image* disc_;
    Text* icon_;
    bool shownArmed_ = false;
    bool first_ = true;
};
