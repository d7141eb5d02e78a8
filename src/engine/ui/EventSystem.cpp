// Pointer routing: hit test, press, click, drag and wheel events for the UI.
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <vector>

namespace {
// The pointers are not owned and stand in the order in which the systems were enabled, which
// decides current().
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The point must also lie inside the clip area, if there is one, so content scrolled out of a
// masked view cannot be tapped although its rect still contains the point.
bool Hits(const Graphic& graphic, Vector2 screen) {
    if (!graphic.raycastTarget || !graphic.isActiveAndEnabled() || !graphic.HitTest(screen)) {
        return false;
    }
    if (const auto clip = RectMask::ClipFor(graphic.gameObject()); clip && !clip->Contains(screen)) {
        return false;
    }
    return CanvasGroup::AllowsRaycasts(graphic.gameObject());
}

enum class Want { Press, Drag, Scroll };

/// The nearest enabled handler at or above the object that takes the given kind of event.
PointerHandler* FindHandler(GameObject* object, Want want) {
    // Handlers that decline the wanted kind are passed over and the climb goes on. A button inside
    // a scroll view can so take the press while the scroll view takes the drag. Within one object
    // the component order decides, and a null object yields null.
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler == nullptr || !component->isActiveAndEnabled()) {
                continue;
            }
            const bool takes = want == Want::Press  ? handler->HandlesPress()
                               : want == Want::Drag ? handler->HandlesDrag()
                                                    : handler->HandlesScroll();
            if (takes) {
                return handler;
            }
        }
    }
    return nullptr;
}

GameObject* HitObject(Vector2 screen) {
    Graphic* hit = EventSystem::Raycast(screen);
    return hit != nullptr ? &hit->gameObject() : nullptr;
}
} // namespace

// A press or drag in progress stays with the original. The copy joins the registry through its own
// OnEnable.
EventSystem::EventSystem(const EventSystem& other)
    : Cloneable<EventSystem>(other), dragThreshold(other.dragThreshold) {}

// Erasing an entry that OnDisable has already removed does nothing; this makes sure no pointer to
// a destroyed system stays behind.
EventSystem::~EventSystem() {
    std::erase(Registry(), this);
}

void EventSystem::OnEnable() {
    // Removing first rules out a double entry. A system that is enabled again goes to the back of
    // the queue.
    std::erase(Registry(), this);
    Registry().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Registry(), this);
}

EventSystem* EventSystem::current() {
    return Registry().empty() ? nullptr : Registry().front();
}

// Both lists are in drawing order and are walked backwards, so the first hit is the graphic the
// user sees on top.
Graphic* EventSystem::Raycast(Vector2 screen) {
    const std::vector<Canvas*> canvases = Canvas::AllSorted();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*> graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if (Hits(**graphic, screen)) {
                return *graphic;
            }
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() {
    return Raycast(Input::PointerPosition()) != nullptr;
}

// The pointer is taken by reference and cleared when its handler is gone. Any callback may destroy
// a handler, so this check has to precede each use of a stored one that follows a callback.
bool EventSystem::HandlerAlive(PointerHandler*& handler) {
    if (!PointerHandler::IsAlive(handler)) {
        handler = nullptr;
    }
    return handler != nullptr;
}

// The canvases are refreshed first so that hit tests use the current layout. Press comes before
// release, so a tap that begins and ends within one frame still goes through both steps.
void EventSystem::Process() {
    Canvas::RefreshAll();
    const Vector2 position = Input::PointerPosition();
    if (Input::PointerPressed()) {
        Press(position);
    }
    if (pressing_ && Input::PointerHeld()) {
        Hold(position);
    }
    if (pressing_ && Input::PointerReleased()) {
        Release(position);
    }
    if (const float notches = Input::ScrollDelta(); notches != 0.0f) {
        Scroll(position, notches);
    }
}

void EventSystem::Press(Vector2 position) {
    GameObject* hit = HitObject(position);
    pressing_ = true;
    dragging_ = false;
    pressStartedOnUI_ = hit != nullptr;
    data_ = PointerEventData{};
    data_.position = position;
    data_.pressPosition = position;
    data_.hitObject = hit;
    lastEventTime_ = Time::unscaledTime();
    // Both handlers are chosen now and kept until release, wherever the pointer moves. The drag
    // handler was only just found and is called directly; the press handler is checked because
    // that call may have destroyed it.
    pressHandler_ = FindHandler(hit, Want::Press);
    dragHandler_ = FindHandler(hit, Want::Drag);
    if (dragHandler_ != nullptr) {
        dragHandler_->OnInitializePotentialDrag(data_);
    }
    if (HandlerAlive(pressHandler_)) {
        pressHandler_->OnPointerDown(data_);
    }
}

void EventSystem::Hold(Vector2 position) {
    if (!HandlerAlive(dragHandler_)) {
        dragging_ = false;
        return;
    }
    if (!dragging_) {
        // The distance counts from the press point. The stored position and time stay as they were
        // while waiting, so the first drag step covers the whole way: with a threshold of 10, a
        // press at x = 100 followed by 104 does nothing, and 112 then gives a delta of 12.
        if (dragHandler_->UsesDragThreshold() &&
            Vector2::Distance(position, data_.pressPosition) < dragThreshold) {
            return;
        }
        dragging_ = true;
        // A drag owned by another handler (a scroll view under a button) takes the press away.
        if (pressHandler_ != dragHandler_ && HandlerAlive(pressHandler_)) {
            // The handler gets its pointer-up so that it does not stay pressed. Clearing it means
            // Release sends it neither a second one nor a click.
            PointerEventData up = data_;
            up.position = position;
            pressHandler_->OnPointerUp(up);
            pressHandler_ = nullptr;
        }
        PointerEventData begin = data_;
        begin.position = position;
        dragHandler_->OnBeginDrag(begin);
    }
    const float now = Time::unscaledTime();
    data_.delta = position - data_.position;
    data_.position = position;
    data_.deltaTime = now - lastEventTime_;
    lastEventTime_ = now;
    // A pointer at rest sends no drag, yet the time above is still updated, so the next step is
    // measured over one frame and not over the whole pause. The handler is checked again because
    // OnBeginDrag may have destroyed it.
    if (data_.delta != Vector2{} && HandlerAlive(dragHandler_)) {
        dragHandler_->OnDrag(data_);
    }
}

void EventSystem::Release(Vector2 position) {
    GameObject* hit = HitObject(position);
    data_.delta = position - data_.position;
    data_.position = position;
    data_.hitObject = hit;
    if (HandlerAlive(pressHandler_)) {
        pressHandler_->OnPointerUp(data_);
        // A click needs the release to lead to the same handler as the press; sliding off a button
        // before letting go gives it only the pointer-up.
        if (HandlerAlive(pressHandler_) && FindHandler(hit, Want::Press) == pressHandler_) {
            pressHandler_->OnPointerClick(data_);
        }
    }
    if (dragging_ && HandlerAlive(dragHandler_)) {
        dragHandler_->OnEndDrag(data_);
    }
    pressHandler_ = nullptr;
    dragHandler_ = nullptr;
    dragging_ = false;
    pressing_ = false;
}

void EventSystem::Scroll(Vector2 position, float notches) {
    GameObject* hit = HitObject(position);
    if (PointerHandler* handler = FindHandler(hit, Want::Scroll)) {
        // The event has its own data, so turning the wheel during a drag does not disturb the
        // position and delta kept for that drag.
        PointerEventData scroll;
        scroll.position = position;
        scroll.scrollDelta = notches;
        scroll.hitObject = hit;
        handler->OnScroll(scroll);
    }
}
