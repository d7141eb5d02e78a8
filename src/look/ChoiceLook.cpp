// Colours of a chosen and a not chosen option.
#include "look/ChoiceLook.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

// Starts unselected through SetSelected, which recolours the tile and the foreground graphics
// together; look is held by reference, so it must outlive this component.
ChoiceLook::ChoiceLook(const GameLook& look, Image* background, std::vector<Graphic*> foreground)
    : look_(look), background_(background), foreground_(std::move(foreground)) {
    SetSelected(false);
}

void ChoiceLook::SetSelected(bool selected) {
    selected_ = selected;
    background_->SetColor(selected ? look_.primary : look_.surfaceMuted);
    for (Graphic* graphic : foreground_) {
        graphic->SetColor(selected ? look_.onPrimary : look_.text);
    }
}
