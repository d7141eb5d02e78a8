// How code finds the controller of a loaded scene: T::Instance, the one static pointer per controller type.
#pragma once

/// Base of a scene controller's type T (CRTP); gives it `static T* Instance`.
///
/// - The controller sets `Instance = this` when it is created, as its set-up says.
/// - Instance goes back to null by itself when that controller is destroyed (with its scene), so an
///   unloaded scene is never reached through a dangling pointer. A controller destroyed after a newer one
///   took Instance leaves the newer one in place.
/// - Callers check for null every time: scenes come and go, and code outside a scene (a test, a piece
///   shown on its own) runs with no controller at all.
///
/// A controller that answers to several interfaces derives from each and sets each one's Instance; when it
/// also has its own, `using SceneInstance<Controller>::Instance;` names that one inside the class.
template <typename T> class SceneInstance {
public:
    /// The controller of the loaded scene, or null.
    static inline T* Instance = nullptr;

protected:
    SceneInstance() = default;
    ~SceneInstance() {
        if (Instance != nullptr && static_cast<SceneInstance*>(Instance) == this) {
            Instance = nullptr;
        }
    }
};
