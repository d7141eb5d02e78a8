// A full-screen overlay that local platform services (games service, review) draw their own screens
// on: a dimmed backdrop, a rounded card with a title, lines of text and buttons.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class RectTransform;
class Text;

class OverlayPanel : public Component {
public:
    struct Action {
        Action(std::string label_, std::function<void()> onClick_, bool primary_ = false,
               std::string name_ = {})
            : label(std::move(label_)), onClick(std::move(onClick_)), primary(primary_),
              name(std::move(name_)) {}

        std::string label;
        std::function<void()> onClick;
        bool primary = false;
        /// The button's object name, which scripts find it by; empty: the label and " Button".
        std::string name;
    };

    /// Drawn above the game, below the demo adverts.
    static constexpr int kSortingOrder = 29000;

    /// A new hidden overlay that survives scene loads.
    static OverlayPanel* Create(const std::string& name);

    /// Shows the card; each action's button hides the overlay, then runs the action.
    void Show(const std::string& title, const std::vector<std::string>& lines,
              const std::vector<Action>& actions);
    void Hide();
    bool isShown() const;
    /// The texts on screen (title first), for tests.
    std::vector<std::string> ShownTexts() const;
    /// Presses the button with that label, as a tap would; false when there is none.
    bool Press(const std::string& label);

protected:
    void Awake() override;

private:
    void ClearCard();

    RectTransform* root_ = nullptr;
    RectTransform* card_ = nullptr;
    std::vector<Text*> texts_;
    std::vector<Action> actions_;
};
