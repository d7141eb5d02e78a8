// Runs a scene-configured action list when the particle effect on its object stops.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

class ParticleSystemMethodOnStop : public Cloneable<ParticleSystemMethodOnStop> {
public:
    UIEvent<> onStop;

protected:
    void OnMessage(std::string_view method) override;
};
