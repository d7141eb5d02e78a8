// F11 toggles the requested full-screen state; the backend follows it at the next frame.
#include "app/WindowControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

WindowControls* WindowControls::Create() {
    GameObject* object = GameObject::Create("WindowControls");
    GameObject::DontDestroyOnLoad(object);
    return object->AddComponent<WindowControls>();
}

void WindowControls::Update() {
    if (Input::KeyPressed(Key::F11)) {
        Screen::SetFullScreen(!Screen::fullScreen());
    }
}
