// The cursor hides itself; a UI element follows another.
#include "engine/ui/RectTransform.h"
#include "screen/CursorBehaviour.h"
#include "screen/FollowUIObject.h"
#include "screen/ScreenTestScene.h"

// Tests two small screen components: one switches its own object off as soon as it is added, with
// no frame needed, and the other copies its target's anchored position during a frame.
TEST_F(ScreenTest, CursorHidesItsObjectWhenCreated) {
    GameObject* cursor = GameObject::Create("Cursor");
    cursor->AddComponent<CursorBehaviour>();
    EXPECT_FALSE(cursor->activeSelf());
}

TEST_F(ScreenTest, FollowerTakesTheAnchoredPositionOfItsTargetEveryFrame) {
    RectTransform* canvas = RectTransform::Create("Canvas");
    RectTransform* target = RectTransform::Create("Target", canvas);
    RectTransform* follower = RectTransform::Create("Label", canvas);
    follower->gameObject().AddComponent<FollowUIObject>()->obj = target;
    target->SetAnchoredPosition({120.0f, -40.0f});
    Frame();
    EXPECT_EQ(follower->anchoredPosition(), Vector2(120.0f, -40.0f));
    // A second move shows that the position is copied again in later frames, and not just once at
    // the start.
    target->SetAnchoredPosition({-5.0f, 300.0f});
    Frame();
    EXPECT_EQ(follower->anchoredPosition(), Vector2(-5.0f, 300.0f));
}
