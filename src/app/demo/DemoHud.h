// The demo's canvas: the title, a progress label and a button that shuffles the tray with a click
// sound. Laid out in screen pixels from the demo layout's rectangles.
#pragma once

#include "engine/core/Component.h"

#include <memory>

class AudioClip;
class AudioSource;
class Button;
class DemoPuzzle;
class RectTransform;
class Text;
struct DemoLayoutRects;

class DemoHud : public Component {
public:
    /// Builds the canvas (and an event system) in the active scene.
    static DemoHud* Create(DemoPuzzle* puzzle, AudioSource* sounds);

    void Layout(const DemoLayoutRects& rects, float screenHeight);
    void ShowProgress(int placed, int total, int missingAtStart);
    Button* button() const { return button_; }
    Text* status() const { return statusText_; }
    Text* title() const { return titleText_; }

private:
    void OnButton();

    DemoPuzzle* puzzle_ = nullptr;
    AudioSource* sounds_ = nullptr;
    std::shared_ptr<AudioClip> click_;
    RectTransform* titleRect_ = nullptr;
    Text* titleText_ = nullptr;
    RectTransform* subtitleRect_ = nullptr;
    Text* subtitleText_ = nullptr;
    RectTransform* statusRect_ = nullptr;
    Text* statusText_ = nullptr;
    RectTransform* buttonRect_ = nullptr;
    Button* button_ = nullptr;
    Text* buttonLabel_ = nullptr;
};
