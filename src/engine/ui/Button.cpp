// A click on an interactable button runs its listeners.
#include "engine/ui/Button.h"

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}
