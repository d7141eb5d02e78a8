// The scene component that starts the attribution tracker. It and the game's save load race each
// other at start-up; whichever comes second starts the tracker, so it starts exactly once per run.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

class AttributionTracker;

class AttributionStartComponent : public Component {
public:
    AttributionStartComponent(AttributionTracker& tracker, std::string appId);
    ~AttributionStartComponent() override;

    static AttributionStartComponent* Instance;
    /// The game finished loading its save before this component came up.
    static bool saveLoaded;
    /// Tells whether the player refused analytics; set by the game.
    static std::function<bool()> isOptedOut;

    bool isInitCalled = false;
    /// Starts the tracker with the app's attribution identifier.
    void Init();

protected:
    void Awake() override;

private:
    AttributionTracker& tracker_;
    std::string appId_;
};
