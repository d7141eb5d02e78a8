// What the game manager needs of the main menu's controller while that scene is loaded.
#pragma once

#include "engine/core/SceneInstance.h"

#include <string>

class MenuController : public SceneInstance<MenuController> {
public:
    virtual ~MenuController() = default;
    /// Name of the current menu state, as sent in analytics events.
    virtual std::string CurrentMenuStateName() const = 0;
    /// The menu is on the image-generation screen, which hides the banner.
    virtual bool IsInGenerateImageState() const = 0;
    /// The catalogue bundle has been added to the catalogue.
    virtual void BundleLoaded() = 0;
    virtual void AnimateCoinsAmountText(int amount) = 0;
    virtual void AnimateHintsAmountText(int amount) = 0;
    virtual void UpdateCoinsAmountText() = 0;
    /// The cloud-save switch should show the current setting again.
    virtual void UpdateCloudSaveVisual() = 0;
};
