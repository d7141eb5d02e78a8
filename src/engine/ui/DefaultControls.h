// Ready-made widgets in the stock theme: rounded nine-slice panels and buttons, labels, icon buttons,
// sliders, toggles, dropdowns and scroll views, each a small tree of objects a screen can restyle.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <string>
#include <vector>

class Button;
class Canvas;
class Dropdown;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

class DefaultControls {
public:
    /// A root canvas with a portrait 1080 x 1920 scaler (match 0) and, if the scene has none, an
    /// event system.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
    /// A rounded panel of the given size.
    static Image* CreatePanel(RectTransform* parent, const std::string& name, Vector2 size);
    /// A label filling a size-sized rectangle.
    static Text* CreateText(RectTransform* parent, const std::string& name, const std::string& text,
                            Vector2 size, float fontSize = 0.0f);
    /// A rounded button with a centred label child named "Text".
    static Button* CreateButton(RectTransform* parent, const std::string& name, const std::string& label,
                                Vector2 size);
    /// A round button showing an icon of the icon font (names from its code point list, e.g. "settings").
    static Button* CreateIconButton(RectTransform* parent, const std::string& name, const std::string& icon,
                                    float diameter = 120.0f);
    /// Track, fill and knob; children "Background", "Fill Area/Fill", "Handle Slide Area/Handle".
    static Slider* CreateSlider(RectTransform* parent, const std::string& name, float width = 600.0f);
    /// A check box with a "Checkmark" icon and a "Label" text to its right.
    static Toggle* CreateToggle(RectTransform* parent, const std::string& name, const std::string& label,
                                Vector2 size = {400.0f, 90.0f});
    /// A rounded field with a "Label" caption and an "Arrow" icon.
    static Dropdown* CreateDropdown(RectTransform* parent, const std::string& name,
                                    const std::vector<std::string>& options, Vector2 size = {600.0f, 110.0f});
    /// A panel with a masked "Viewport" and a top-pinned "Content" to fill.
    static ScrollRect* CreateScrollView(RectTransform* parent, const std::string& name, Vector2 size,
                                        bool vertical = true);
};
