// Runs a scene-configured action list when the object receives "MessageMethod".
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

class MethodOnMessage : public Cloneable<MethodOnMessage> {
public:
    UIEvent<> onMessage;

    /// Runs onMessage.
    void MessageMethod() { onMessage.Invoke(); }

protected:
    void OnMessage(std::string_view method) override;
};
