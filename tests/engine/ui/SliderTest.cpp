// Slider: pointer position along the track maps to the value, clamped, with whole numbers and directions.
#include "engine/ui/Slider.h"

#include "engine/ui/UITestScene.h"

#include <vector>

class SliderTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A 400-unit track centred on the screen: x 340..740 at y 960; knob 40 units wide.
        Box* background = AddBox("Slider", canvasRect, {}, {400.0f, 40.0f});
        slider = background->gameObject().AddComponent<Slider>();
        RectTransform* fillArea = RectTransform::Create("Fill Area", &background->rectTransform());
        fillArea->StretchToParent();
        RectTransform* fill = RectTransform::Create("Fill", fillArea);
        fill->SetSizeDelta({0.0f, 0.0f});
        fill->gameObject().AddComponent<Box>()->raycastTarget = false;
        RectTransform* handleArea = RectTransform::Create("Handle Slide Area", &background->rectTransform());
        handleArea->StretchToParent();
        Box* handle = AddBox("Handle", handleArea, {}, {40.0f, 40.0f});
        handle->rectTransform().SetSizeDelta({40.0f, 0.0f});
        slider->SetFillRect(fill);
        slider->SetHandleRect(&handle->rectTransform());
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, PressAndDragMapThePointerToTheValueAndClamp) {
    slider->SetRange(0.0f, 100.0f);
    Press({440.0f, 960.0f}); // a quarter along the track
    EXPECT_NEAR(slider->value(), 25.0f, 0.01f);
    MoveTo({640.0f, 960.0f});
    EXPECT_NEAR(slider->value(), 75.0f, 0.01f);
    MoveTo({2000.0f, 990.0f});
    EXPECT_EQ(slider->value(), 100.0f) << "past the end clamps";
    MoveTo({-50.0f, 960.0f});
    EXPECT_EQ(slider->value(), 0.0f);
    Release({-50.0f, 960.0f});
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard.back(), 0.0f);

    // The visuals follow: the fill ends at the value, the knob sits on it.
    slider->SetValue(40.0f);
    EXPECT_NEAR(slider->fillRect()->worldRect().xMax(), 340.0f + 160.0f, 0.01f);
    EXPECT_NEAR(slider->handleRect()->worldRect().center().x, 340.0f + 160.0f, 0.01f);
}

TEST_F(SliderTest, GrabbingTheKnobDoesNotMakeItJump) {
    slider->SetValueWithoutNotify(0.5f); // knob centred at x 540
    Press({555.0f, 960.0f});             // 15 units right of the knob's centre
    EXPECT_EQ(slider->value(), 0.5f);
    MoveTo({595.0f, 960.0f});
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
    Release({595.0f, 960.0f});
}

TEST_F(SliderTest, WholeNumbersReversedDirectionAndNotifyRules) {
    slider->SetRange(0.0f, 80.0f);
    slider->SetWholeNumbers(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    heard.clear();
    Press({440.0f, 960.0f}); // a quarter from the left is three quarters of the way from the right
    Release({440.0f, 960.0f});
    EXPECT_EQ(slider->value(), 60.0f);
    slider->SetValue(33.4f);
    EXPECT_EQ(slider->value(), 33.0f);
    slider->SetValue(33.2f); // rounds to the same value: no event
    slider->SetValueWithoutNotify(10.0f);
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(heard, (std::vector<float>{60.0f, 33.0f, 0.0f}));

    slider->SetInteractable(false);
    Press({440.0f, 960.0f});
    Release({440.0f, 960.0f});
    EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(SliderTest, KeepsWorkingWhenItsKnobAndFillAreDestroyed) {
    GameObject::Destroy(&slider->handleRect()->gameObject());
    GameObject::Destroy(&slider->fillRect()->gameObject());
    Frame();
    Frame(); // every frame tints the knob and places both: a deleted one must read as gone
    EXPECT_EQ(slider->handleRect(), nullptr);
    EXPECT_EQ(slider->fillRect(), nullptr);
    slider->SetValue(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}
