// State file: built from the scene's reporter and the UI canvases, written through the atomic writer.
#include "app/StateFileWriter.h"

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "state/SceneStateReporter.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// Watches the running game after each frame's updates and decides whether the state file is due. A
// short signature covers the scene, the screen size and the reporter's revision, while the button
// list is compared as text at a slower pace. Either difference marks a write as pending, and the
// mark stays until the minimum interval has passed and the file is written. The description is
// built afresh at that moment, so several quick changes end up in one write.
bool Reaches(const Selectable& control, Vector2 screen) {
    const Graphic* hit = EventSystem::Raycast(screen);
    if (hit == nullptr) {
        return false;
    }
    // A press often lands on a child such as the button's label, so a hit anywhere below the
    // control counts. A card lying over the button yields an unrelated graphic, and the button is
    // left out.
    const Transform& target = hit->gameObject().transform();
    return &target == &control.transform() || target.IsChildOf(control.transform());
}

/// Buttons and switches: what a press acts on.
bool IsPressable(const Selectable& control) {
    return dynamic_cast<const Button*>(&control) != nullptr ||
           dynamic_cast<const Toggle*>(&control) != nullptr;
}
} // namespace

StateFileWriter* StateFileWriter::Create(std::filesystem::path file) {
    GameObject* object = GameObject::Create("StateFileWriter");
    GameObject::DontDestroyOnLoad(object);
    return object->AddComponent<StateFileWriter>(std::move(file));
}

Json StateFileWriter::Buttons() {
    Json buttons = Json::array();
    const auto height = static_cast<float>(Screen::height());
    for (const Canvas* canvas : Canvas::AllSorted()) {
        for (const Selectable* button :
             canvas->rectTransform().gameObject().GetComponentsInChildren<Selectable>()) {
            const RectTransform* rect = RectTransform::Of(button->gameObject());
            if (rect == nullptr || !IsPressable(*button) || !button->isActiveAndEnabled() ||
                !button->IsInteractable()) {
                continue;
            }
            const Rect r = rect->worldRect();
            // An empty rectangle has no area to press, so it is dropped before the raycast.
            if (r.width <= 0.0f || r.height <= 0.0f || !Reaches(*button, r.center())) {
                continue;
            }
            // World rectangles count y upwards, the file counts it down from the top edge. On a
            // 960 high screen, a button at y 100 with height 50 has its top at 150 and is written
            // with y 810.
            buttons.push_back({{"name", button->gameObject().name()},
                               {"rect",
                                {std::lround(r.x), std::lround(height - r.yMax()), std::lround(r.width),
                                 std::lround(r.height)}}});
        }
    }
    return buttons;
}

Json StateFileWriter::Describe() {
    Json out = Json::object();
    const std::string scene = SceneManager::ActiveScene().name();
    out["scene"] = scene;
    out["window"] = {Screen::width(), Screen::height()};
    // The reporter must belong to the active scene; otherwise its keys would describe a different
    // scene from the one named above.
    if (const SceneStateReporter* reporter = SceneStateReporter::Instance;
        reporter != nullptr && reporter->SceneName() == scene) {
        reporter->DescribeState(out);
    }
    out["buttons"] = Buttons();
    return out;
}

// Gives "Start|540x960" without a reporter; one named "Menu" at revision 7 would add "|Menu#7".
std::string StateFileWriter::Signature() const {
    // Appended piece by piece: GCC 12 warns falsely about chains of string additions here.
    std::string signature = SceneManager::ActiveScene().name();
    signature.append(1, '|').append(std::to_string(Screen::width())).append(1, 'x');
    signature.append(std::to_string(Screen::height()));
    if (const SceneStateReporter* reporter = SceneStateReporter::Instance; reporter != nullptr) {
        signature.append(1, '|').append(reporter->SceneName()).append(1, '#');
        signature.append(std::to_string(reporter->StateRevision()));
    }
    return signature;
}

void StateFileWriter::LateUpdate() {
    // A held pointer may be dragging a piece: nothing rides on those frames.
    if (Input::PointerHeld() && !Input::PointerPressed()) {
        // Anything pending stays so and is picked up on a later frame.
        return;
    }
    std::string signature = Signature();
    const double now = Time::preciseUnscaledTime();
    // With the last look at 10.00 and now 10.10, a frame is requested in 0.15 seconds. The
    // starting value of -1000 makes the first look happen at once.
    if (const double wait = kButtonCheckInterval - (now - lastButtonLook_); wait > 0.0) {
        FrameScheduler::RequestFrameIn(static_cast<float>(wait));
    } else {
        lastButtonLook_ = now;
        std::string buttons = Buttons().dump();
        // Catches changes that the signature does not include, such as a button being disabled or
        // covered.
        if (buttons != buttonsSeen_) {
            buttonsSeen_ = std::move(buttons);
            pending_ = true;
        }
    }
    if (signature != written_) {
        pending_ = true;
    }
    if (!pending_) {
        return;
    }
    // With the last write at 5.00 and now 5.04, the write waits another 0.06 seconds.
    if (const float wait = kMinInterval - (Time::unscaledTime() - lastWrite_); wait > 0.0f) {
        FrameScheduler::RequestFrameIn(wait); // the last change is written even if nothing else moves
        return;
    }
    written_ = std::move(signature);
    Write();
}

// Writes a change still waiting for its interval, which would otherwise be lost with the
// component.
void StateFileWriter::OnDestroy() {
    if (pending_) {
        Write();
    }
}

void StateFileWriter::Write() {
    // Cleared before the attempt, so a failed write is logged and the next one waits for a new
    // change.
    pending_ = false;
    lastWrite_ = Time::unscaledTime();
    const std::string text = Describe().dump() + "\n";
    try {
        AtomicFileWriter().Write(file_,
                                 std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Failed to write the state file. ") + e.what());
    }
}
