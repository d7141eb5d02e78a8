// A widget that calls its listeners when pressed and released on it.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class Button : public Cloneable<Button, Selectable> {
public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};
