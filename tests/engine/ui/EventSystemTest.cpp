// Hit testing: front-most target across canvases and siblings, raycastTarget, groups and masks.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UITestScene.h"

using EventSystemTest = UITest;

// Takes candidates away one at a time at a single point, so each expectation names the next
// element behind the one just removed.
TEST_F(EventSystemTest, FrontMostRaycastTargetWins) {
    // Canvas is 1080 x 1920 at scale 1, so canvas units are pixels; the centre is (540, 960).
    Box* back = AddBox("Back", canvasRect, {0.0f, 0.0f}, {400.0f, 400.0f});
    Box* front = AddBox("Front", canvasRect, {100.0f, 0.0f}, {400.0f, 400.0f});
    Box* label = AddBox("Label", &front->rectTransform(), {0.0f, 0.0f}, {100.0f, 100.0f});

    // At this height Back covers x 340 to 740, Front 440 to 840 and Label 590 to 690, so x = 600
    // lies in all three. The point 380 used later lies in Back alone.
    const Vector2 overlap{600.0f, 960.0f};
    EXPECT_EQ(EventSystem::Raycast(overlap), label) << "a child draws over its parent";
    label->raycastTarget = false;
    EXPECT_EQ(EventSystem::Raycast(overlap), front) << "non-targets are seen through";
    // Label moves back along with its parent, Front.
    front->rectTransform().transform().SetAsFirstSibling();
    EXPECT_EQ(EventSystem::Raycast(overlap), back) << "sibling order decides what is in front";
    EXPECT_EQ(EventSystem::Raycast({380.0f, 960.0f}), back);
    EXPECT_EQ(EventSystem::Raycast({10.0f, 10.0f}), nullptr);

    back->gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::Raycast(overlap), front) << "inactive elements are not hit";
    front->SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast(overlap), nullptr) << "disabled graphics are not hit";
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsInFront) {
    Box* under = AddBox("Under", canvasRect, {}, {200.0f, 200.0f});
    RectTransform* popupRect = RectTransform::Create("Popup");
    Canvas* popup = popupRect->gameObject().AddComponent<Canvas>();
    Box* over = AddBox("Over", popupRect, {}, {200.0f, 200.0f});
    // Both boxes cover the centre of the screen, so the sorting order of their canvases alone
    // decides the hit.
    popup->SetSortingOrder(-1);
    EXPECT_EQ(EventSystem::Raycast({540.0f, 960.0f}), under);
    popup->SetSortingOrder(5);
    EXPECT_EQ(EventSystem::Raycast({540.0f, 960.0f}), over);
}

TEST_F(EventSystemTest, GroupsAndMasksLimitHits) {
    RectTransform* viewport = RectTransform::Create("Viewport", canvasRect);
    viewport->SetSizeDelta({200.0f, 200.0f});
    viewport->gameObject().AddComponent<RectMask>();
    Box* item =
        AddBox("Item", viewport, {0.0f, 150.0f}, {100.0f, 200.0f}); // spans y 910..1110 local -> pokes out
    // The viewport covers y 860 to 1060 and the item 1010 to 1210. So 1040 lies in both, while
    // 1100 lies in the item but beyond the mask.
    EXPECT_EQ(EventSystem::Raycast({540.0f, 1040.0f}), item) << "inside the viewport";
    EXPECT_EQ(EventSystem::Raycast({540.0f, 1100.0f}), nullptr) << "the part outside the mask is not hit";

    auto* group = viewport->gameObject().AddComponent<CanvasGroup>();
    // The group sits on the viewport, yet it also blocks hits on the item below it in the
    // hierarchy.
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast({540.0f, 1040.0f}), nullptr);
    group->blocksRaycasts = true;
    harness.input().Move({540.0f, 1040.0f});
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, RotatedAndScaledElementsHitTheirOwnShape) {
    Box* bar = AddBox("Bar", canvasRect, {}, {400.0f, 40.0f});
    // Turned by 90 degrees, the 400 x 40 bar covers x 520 to 560 and y 760 to 1160.
    bar->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_EQ(EventSystem::Raycast({540.0f, 1140.0f}), bar) << "turned upright, the bar reaches up";
    EXPECT_EQ(EventSystem::Raycast({700.0f, 960.0f}), nullptr) << "and no longer reaches sideways";
    // The scale applies along the bar's own x axis, which now points up. Its length halves to 200,
    // so it ends at y = 1060 and 1140 misses it.
    bar->transform().SetLocalScale({0.5f, 1.0f, 1.0f});
    EXPECT_EQ(EventSystem::Raycast({540.0f, 1140.0f}), nullptr);
}
