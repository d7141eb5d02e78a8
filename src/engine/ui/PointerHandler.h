// The pointer callbacks a UI component can take. The event system sends a press to the nearest
// component at or above the hit element that takes presses, and a drag to the nearest that takes drags.
#pragma once

#include "engine/ui/PointerEventData.h"

class PointerHandler {
public:
    PointerHandler();
    PointerHandler(const PointerHandler&);
    PointerHandler& operator=(const PointerHandler&) = delete;
    virtual ~PointerHandler();

    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }
    /// False for handlers that track the pointer from the first pixel (sliders).
    virtual bool UsesDragThreshold() const { return true; }

    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    /// Pressed and released over the same handler without a drag taking the press away.
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
    /// At the press, to the handler that would take a drag (a scroll view stops its inertia here).
    virtual void OnInitializePotentialDrag(const PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
    virtual void OnScroll(const PointerEventData& /*event*/) {}

    /// Whether the handler still exists (the event system holds handlers across frames).
    static bool IsAlive(const PointerHandler* handler);
};
