// Which object a destroying state behaviour acts on: the animated object or its parent.
#pragma once

#include <cstdint>

enum class ScriptTargetType : std::int32_t { ThisObject = 0, Parent = 1 };

class Animator;
class GameObject;

/// The animated object for ThisObject, its parent for Parent; null for any other value or no parent.
GameObject* ScriptTarget(const Animator& animator, ScriptTargetType type);
