// Finding what the player sees by name in the loaded scene, and tapping it through the pointer.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>

class ShownObjects {
public:
    /// The first object of that name whose whole parent chain is active, or null.
    static GameObject* Find(const std::string& name) {
        for (GameObject* root : SceneManager::ActiveScene().GetRootGameObjects()) {
            if (GameObject* found = FindUnder(*root, name)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Taps the middle of the shown object of that name and lets one more frame run.
    static void Tap(GameHarness& harness, const std::string& name) {
        GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        harness.input().Tap(RectTransform::Of(*object)->worldRect().center());
        harness.Step();
    }

private:
    static GameObject* FindUnder(GameObject& object, const std::string& name) {
        if (!object.activeSelf()) {
            return nullptr;
        }
        if (object.name() == name) {
            return &object;
        }
        for (Transform* child : object.transform().children()) {
            if (GameObject* found = FindUnder(child->gameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
};
