// Hiding the scene's cursor picture.
#include "screen/CursorBehaviour.h"

#include "engine/core/GameObject.h"

void CursorBehaviour::Awake() {
    gameObject().SetActive(false);
}
