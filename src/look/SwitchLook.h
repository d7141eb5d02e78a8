// An on/off switch drawn for a Toggle: a pill track that fills with the primary colour and a round
// knob that slides to the side of the current value.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "look/GameLook.h"

#include <string>

class Image;
class RectTransform;
class Toggle;

class SwitchLook : public Component {
public:
    SwitchLook(const GameLook& look, Toggle* toggle, Image* track, RectTransform* knob);

    /// Builds a switch of the given size under parent; the returned toggle starts off.
    static Toggle* Create(RectTransform* parent, const std::string& name, Vector2 size, const GameLook& look);

protected:
    void Start() override { Show(); }
    void Update() override;

private:
    void Show();

    const GameLook& look_;
    Toggle* toggle_;
    Image* track_;
    RectTransform* knob_;
    bool shownOn_ = false;
    bool shown_ = false;
};
