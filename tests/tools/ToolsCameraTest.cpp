// Tools camera helpers: view rectangles and keeping a camera's view inside a rectangle.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/GameHarness.h"
#include "tools/Tools.h"

#include <gtest/gtest.h>

namespace {
class ToolsCamera : public ::testing::Test {
protected:
    void SetUp() override {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(2.0f);
    }
    void PlaceShowingX(float left, float right, float y = 0.0f) {
        const float half = (right - left) / 2.0f;
        camera->SetOrthographicSize(half / camera->aspect());
        camera->transform().SetPosition({left + half, y, -10.0f});
    }
    GameHarness harness{400, 200}; // aspect 2
    Camera* camera = nullptr;
};
} // namespace

TEST_F(ToolsCamera, ViewRectFollowsPositionSizeAndAspect) {
    camera->transform().SetPosition({1.0f, 3.0f, -10.0f});
    EXPECT_EQ(Tools::GetViewRect(*camera), (Rect{-3.0f, 1.0f, 8.0f, 4.0f}));
    EXPECT_FLOAT_EQ(Tools::GetOrthographicSizeHorizontal(*camera), 4.0f);
    EXPECT_FLOAT_EQ(Tools::GetOrthographicSizeHorizontal(*camera, 5.0f), 10.0f);
    // Another position and size keep the camera's aspect.
    EXPECT_EQ(Tools::GetViewRect(*camera, {0.0f, 0.0f, 0.0f}, 1.0f), (Rect{-2.0f, -1.0f, 4.0f, 2.0f}));

    // The aspect comes from the camera's viewport, not the whole screen.
    camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(Tools::GetViewRect(*camera), (Rect{-1.0f, 1.0f, 4.0f, 4.0f}));
}

TEST_F(ToolsCamera, ClampViewMovesTheCameraBackInsideOnEachAxis) {
    const Rect view = Rect::MinMax(0.0f, -5.0f, 10.0f, 5.0f);
    struct Case {
        float left, right, expectedLeft;
    };
    const Case cases[] = {
        {-2.0f, 4.0f, 0.0f},  // sticks out on the left: 2 units right
        {7.0f, 13.0f, 4.0f},  // sticks out on the right: 3 units left
        {2.0f, 8.0f, 2.0f},   // inside: stays
        {-3.0f, 13.0f, 0.0f}, // wider than the view, left edge out: left edge wins
        {1.0f, 13.0f, 0.0f},  // wider than the view, only the right edge out: left edge still wins
    };
    for (const Case& c : cases) {
        PlaceShowingX(c.left, c.right);
        Tools::ClampView(*camera, view);
        EXPECT_NEAR(Tools::GetViewRect(*camera).xMin(), c.expectedLeft, 1e-4f) << c.left << ".." << c.right;
        EXPECT_FLOAT_EQ(camera->transform().position().z, -10.0f);
    }
}

TEST_F(ToolsCamera, ClampViewHandlesTheVerticalAxisWithTheBottomWinning) {
    const Rect view = Rect::MinMax(-100.0f, 0.0f, 100.0f, 10.0f);
    camera->SetOrthographicSize(2.0f);
    camera->transform().SetPosition({0.0f, 9.0f, -10.0f}); // shows y 7..11
    Tools::ClampView(*camera, view);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 8.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0.0f);

    camera->SetOrthographicSize(6.0f); // taller than the view
    camera->transform().SetPosition({0.0f, 3.0f, -10.0f});
    Tools::ClampView(*camera, view);
    EXPECT_FLOAT_EQ(Tools::GetViewRect(*camera).yMin(), 0.0f);
}
