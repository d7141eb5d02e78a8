// Turning the particle system's stopped message into the action list.
#include "tools/ParticleSystemMethodOnStop.h"

#include "engine/render/ParticleSystem.h"

void ParticleSystemMethodOnStop::OnMessage(std::string_view method) {
    if (method == ParticleSystem::kStoppedMessage) {
        onStop.Invoke();
    }
}
