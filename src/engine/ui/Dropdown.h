// A choice from a list of options: shows the chosen one, opens a list over the screen when tapped,
// and reports the newly chosen index.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/ComponentLink.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

class Button;
class ScrollRect;
class GameObject;
class RectTransform;

class Dropdown : public Cloneable<Dropdown, Selectable> {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    /// Clamped to the options; listeners hear only real changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    /// The label that shows the chosen option.
    void SetCaptionText(Text* caption);
    Text* captionText() const { return captionText_.Get(gameObject()); }
    void RefreshShownValue();

    // The look of the opened list.
    float itemHeight = 96.0f;
    /// Taller lists scroll.
    float maxListHeight = 640.0f;
    float itemFontSize = 38.0f;
    std::shared_ptr<Font> itemFont;

    /// Opens the list (over everything, on the root canvas) with a screen-wide catcher behind it.
    void Show();
    void Hide();
    bool isExpanded() const;
    /// The item buttons of the open list, in option order (empty when closed).
    const std::vector<Button*>& itemButtons() const { return items_; }

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void Choose(int index);
    RectTransform* RootCanvasRect() const;

    std::vector<OptionData> options_;
    int value_ = 0;
    ComponentLink<Text> captionText_;
    // The open list's own handlers double as liveness checks: the scene may have destroyed the list
    // (unloading, or a parent destroyed) before the dropdown closes it.
    ComponentLink<ScrollRect> listScroll_;
    ComponentLink<Button> blockerButton_;
    std::vector<Button*> items_;
};
