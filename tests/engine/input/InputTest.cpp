// The frame view of pointer, fingers and keys built from raw events, and the pinch scale.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

// Input keeps its state in static functions shared by the whole process, so it is reset on both
// sides of each test to keep a held key or finger from reaching the next one.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PrimaryPointerPressHoldRelease) {
    Input::MouseDown({10, 20});
    // Raw events are only collected when they arrive; BeginFrame turns them into the view that the
    // queries answer from. A query therefore describes the frame begun last, and each group of
    // events below needs its own BeginFrame.
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerReleased());
    Input::MouseMove({15, 25});
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vector2(15, 25));
    Input::MouseUp({16, 26});
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
    // A frame without events clears the release, so the press and release flags last exactly one
    // frame.
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(InputTest, TapWithinOneFrameIsBothPressAndRelease) {
    Input::FingerDown(3, {1, 1});
    Input::FingerUp(3, {1, 1});
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerReleased());
    // The press and the release are both remembered within the frame, but held reflects the state
    // at its end, when the finger is already up.
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, SecondFingerDoesNotMoveThePrimaryPointer) {
    Input::FingerDown(1, {100, 100});
    Input::BeginFrame();
    // The first finger stays the primary pointer as long as it is down. The second one adds to the
    // finger list but causes neither a new press nor a change of position.
    Input::FingerDown(2, {300, 300});
    Input::FingerMove(2, {320, 320});
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 100));
    EXPECT_EQ(Input::Fingers().size(), 2u);
}

TEST_F(InputTest, PinchScaleIsSpreadOverPreviousSpread) {
    Input::FingerDown(1, {100, 100});
    Input::FingerDown(2, {200, 100});
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1.0f) << "no previous spread on the first frame";
    // The distance between the fingers grows from 100 to 200, so the scale is 2.
    Input::FingerMove(2, {300, 100});
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 2.0f);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1.0f) << "no movement, no zoom";
    // The first finger moves to 250 while the second stays at 300. The spread shrinks from 200 to
    // 50, and the scale is 50 / 200 = 0.25.
    Input::FingerMove(1, {250, 100});
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 0.25f);
}

TEST_F(InputTest, CtrlWheelAndTouchpadPinchZoomPlainWheelScrolls) {
    // The flag marks a wheel turn with Ctrl held: one notch becomes a zoom factor of 1.1 for a
    // single frame.
    Input::Wheel(1.0f, true);
    Input::BeginFrame();
    EXPECT_NEAR(Input::PinchScale(), 1.1f, 1e-5f);
    // Without the flag the same wheel feeds the scroll delta, and the zoom factor falls back to 1.
    Input::Wheel(-2.0f, false);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1.0f);
    EXPECT_FLOAT_EQ(Input::ScrollDelta(), -2.0f);
    // A touchpad pinch already arrives as a factor and is passed on unchanged.
    Input::Pinch(0.8f);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 0.8f);
}

TEST_F(InputTest, KeyIsPressedInTheFrameItWentDownOnly) {
    Input::KeyDown(Key::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    EXPECT_FALSE(Input::KeyPressed(Key::F11));
    Input::KeyDown(Key::Escape); // still held: no second press
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
    // Both events fall between two frames, so the key is down in both views. The press has to come
    // from the events themselves, not from comparing the state before and after.
    Input::KeyUp(Key::Escape);
    Input::KeyDown(Key::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape)) << "released and pressed again";

    // Down and up between two frames still counts as a press, once.
    Input::KeyUp(Key::Escape);
    Input::BeginFrame();
    Input::KeyDown(Key::F11);
    Input::KeyUp(Key::F11);
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed(Key::F11));
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyPressed(Key::F11));
}
