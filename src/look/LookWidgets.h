// Builders for the game's widgets in its look: cards with a soft shadow, pill buttons, round icon
// buttons, text buttons, chips and labels. Every button gets the pressed-state feel.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

#include <string>

class Button;
class Image;
class RectTransform;
struct GameLook;

class LookWidgets {
public:
    /// Anchors the rectangle at one point of its parent and puts its centre at the offset from there.
    static void Place(RectTransform* rect, Vector2 anchor, Vector2 centre, Vector2 size);
    /// A new element placed as Place does.
    static RectTransform* Node(RectTransform* parent, const std::string& name, Vector2 anchor,
                               Vector2 position, Vector2 size);
    /// A rounded surface with a soft shadow below it. Its children "Shadow" and "Surface" come first,
    /// so whatever is added to the card draws on top.
    static RectTransform* Card(RectTransform* parent, const std::string& name, Vector2 size,
                               const GameLook& look, float radius = 0.0f);
    /// The card's surface image (its colour can be changed).
    static Image* CardSurface(RectTransform* card);
    /// A full-screen dimmed backdrop that swallows taps; popups are its children.
    static RectTransform* Scrim(RectTransform* parent, const std::string& name, const GameLook& look);

    /// A filled pill with a centred label child "Text", for a screen's primary action.
    static Button* PillButton(RectTransform* parent, const std::string& name, const std::string& label,
                              Vector2 size, const GameLook& look);
    /// A round button with a Material Icons glyph child "Icon".
    static Button* IconButton(RectTransform* parent, const std::string& name, const std::string& icon,
                              const GameLook& look, float diameter = 0.0f, bool filled = false);
    /// A label that acts as a button ("Cancel"), with a child "Text".
    static Button* TextButton(RectTransform* parent, const std::string& name, const std::string& label,
                              Vector2 size, const GameLook& look);
    /// Adds the pressed-state feel to any button built elsewhere.
    static void AddFeel(Button* button);

    /// A small rounded chip with a label child "Text" (progress captions, the "AD" badge).
    static Image* Chip(RectTransform* parent, const std::string& name, const std::string& label, Vector2 size,
                       Color fill, Color textColor, float fontSize = 0.0f);
    /// A plain label that takes no pointer events, fitted between the minimum size and its size.
    static Text* Label(RectTransform* parent, const std::string& name, const std::string& value, Vector2 size,
                       float fontSize, Color color, bool semiBold = false,
                       TextAnchor anchor = TextAnchor::MiddleCenter);
    /// A Material Icons glyph filling its rectangle's height.
    static Text* Icon(RectTransform* parent, const std::string& name, const std::string& icon, float size,
                      Color color);
};
