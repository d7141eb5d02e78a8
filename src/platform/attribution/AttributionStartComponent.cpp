// Start-up of the attribution tracker.
#include "platform/attribution/AttributionStartComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/attribution/AttributionTracker.h"

// Keeps one component as Instance and starts the tracker from Awake if the save is already loaded
// and the player has not opted out. Otherwise the start is left to a later call of Init, which has
// no guard of its own: callers check isInitCalled first.
AttributionStartComponent* AttributionStartComponent::Instance = nullptr;
bool AttributionStartComponent::saveLoaded = false;
std::function<bool()> AttributionStartComponent::isOptedOut;

AttributionStartComponent::AttributionStartComponent(AttributionTracker& tracker, std::string appId)
    : tracker_(tracker), appId_(std::move(appId)) {}

AttributionStartComponent::~AttributionStartComponent() {
    // A destroyed duplicate must not clear the surviving component's pointer.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void AttributionStartComponent::Awake() {
    if (Instance != nullptr && Instance != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
    if (gameObject().transform().parent() == nullptr) {
        GameObject::DontDestroyOnLoad(&gameObject());
    }
    // An unset isOptedOut counts as not opted out.
    if (saveLoaded && !isInitCalled && !(isOptedOut && isOptedOut())) {
        Log::Info("Attribution component starts the tracker");
        Init();
    }
}

void AttributionStartComponent::Init() {
    tracker_.Start(appId_);
    isInitCalled = true;
}
