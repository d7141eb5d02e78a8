// Turns the primary pointer into UI events: hit-tests the front-most raycast target, sends presses,
// clicks (press and release on the same handler), drags and wheel scrolls.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

class Graphic;
class GameObject;
class PointerHandler;

class EventSystem : public Cloneable<EventSystem> {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    /// Screen pixels the pointer must move while held before a drag starts.
    float dragThreshold = 10.0f;

    /// The live event system, or null.
    static EventSystem* current();
    /// The front-most raycast target under a screen point over every canvas, or null.
    static Graphic* Raycast(Vector2 screen);
    /// Whether the pointer is over a UI element that blocks it, so world input should ignore it.
    static bool IsPointerOverUI();
    /// Whether the current press started on the UI.
    bool pressStartedOnUI() const { return pressStartedOnUI_; }

    /// Reads this frame's pointer and raises the events; runs in Update.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    void Press(Vector2 position);
    void Hold(Vector2 position);
    void Release(Vector2 position);
    void Scroll(Vector2 position, float notches);
    bool HandlerAlive(PointerHandler*& handler);

    PointerHandler* pressHandler_ = nullptr;
    PointerHandler* dragHandler_ = nullptr;
    PointerEventData data_;
    bool dragging_ = false;
    bool pressing_ = false;
    bool pressStartedOnUI_ = false;
    float lastEventTime_ = 0.0f;
};
