// SDL events pushed through SDL's own queue (offscreen driver) and what Input, Screen and the
// app-state notifications make of them.
#include "engine/sdl/SdlEventMapper.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "support/GameHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
// Sends hand-made SDL events through SDL's real queue into SdlEventMapper and checks what comes
// out in Input, Screen, Application and a component's notifications. The static builders fill in
// one event each, and Deliver pushes them, lets the mapper drain the queue and begins an input
// frame so their effect can be read. The recorder writes down pause, focus and quit calls in the
// order they arrive. SDL's queue and modifier keys are shared by the process, so the fixture
// clears them around each test.
struct AppStateRecorder : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

class SdlEventMapperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A driver chosen through the environment wins, and offscreen is the choice when none is
        // set.
        if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        }
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    // SDL counts how often a subsystem was started, so this balances the call in SetUpTestSuite.
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

    void SetUp() override {
        // Pumping first brings waiting system events into the queue, so that the flush removes
        // those too and no leftovers reach the mapper.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_SetModState(KMOD_NONE);
        SceneManager::Register("Events", [](Scene&) {});
        harness_.LoadScene("Events");
        recorder_ = GameObject::Create("Recorder")->AddComponent<AppStateRecorder>();
        // The first pair is the window size in points, the unit of mouse events, and the second
        // its size in pixels. Equal pairs mean a scale of 1.
        mapper_.SetSizes(540, 960, 540, 960);
        lowMemoryCalls_ = 0;
        Application::AddLowMemoryListener([this] { ++lowMemoryCalls_; });
    }
    void TearDown() override { SDL_SetModState(KMOD_NONE); }

    /// Pushes the events through SDL's queue, lets the mapper read them and starts an input frame.
    void Deliver(std::initializer_list<SDL_Event> events) {
        // Each event is copied because the list's elements are const and SDL_PushEvent takes a
        // non-const pointer.
        for (SDL_Event e : events) {
            // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
            // negative number on failure.
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        mapper_.PumpAll();
        // Comes after the pump so that the delivered events count for this frame. With an empty
        // list, Deliver simply moves on by one frame.
        Input::BeginFrame();
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates must go into the member that matches the type.
        // Motion and button events lay out their fields differently.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        // Finger positions are fractions of the window from its top left corner, not points as for
        // the mouse.
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Wheel(float notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // The whole-number field loses any fraction of a notch, while preciseY keeps it.
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }
    static SDL_Event Plain(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
    static SDL_Event Gesture(float dDist, Uint16 fingers = 2) {
        SDL_Event e{};
        e.type = SDL_MULTIGESTURE;
        e.mgesture.touchId = 99; // no such device: the mapper falls back to its nominal spread
        e.mgesture.dDist = dDist;
        e.mgesture.numFingers = fingers;
        return e;
    }

    GameHarness harness_;
    SdlEventMapper mapper_;
    AppStateRecorder* recorder_ = nullptr;
    int lowMemoryCalls_ = 0;
};
} // namespace

TEST_F(SdlEventMapperTest, LeftMouseButtonIsThePointerWithOriginLowerLeft) {
    Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 100, 60)});
    EXPECT_TRUE(Input::PointerPressed());
    // The window is 960 high, so 60 from the top is 960 - 60 = 900 from the bottom.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{100.0f, 900.0f}));
    Deliver({Mouse(SDL_MOUSEMOTION, 120, 160)});
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{120.0f, 800.0f}));
    Deliver({Mouse(SDL_MOUSEBUTTONUP, 120, 160)});
    EXPECT_TRUE(Input::PointerReleased());

    // A high-density window: points are half the pixels.
    mapper_.SetSizes(270, 480, 540, 960);
    EXPECT_EQ(Screen::width(), 540);
    Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 135, 120)});
    // Both coordinates double on the way to pixels: x is 135 * 2 = 270, and y is 960 - 120 * 2 =
    // 720.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{270.0f, 720.0f}));
}

TEST_F(SdlEventMapperTest, TouchMouseEchoesAndOtherButtonsAreIgnored) {
    // One event is SDL's mouse copy of a touch and the other a right click. Neither may press the
    // pointer or appear as a finger.
    Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
             Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT)});
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_TRUE(Input::Fingers().empty());

    // The touch arrives together with its mouse echo at the same spot: 0.25 * 540 = 135 across and
    // 0.75 * 960 = 720 down, which is 240 from the bottom. Exactly one finger must come out of the
    // two events.
    Deliver(
        {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].id, 7);
    EXPECT_EQ(Input::Fingers()[0].screenPosition, (Vector2{135.0f, 240.0f}));
    EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(SdlEventMapperTest, TwoFingersSpreadingApartPinch) {
    Deliver({Finger(SDL_FINGERDOWN, 1, 0.4f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f)});
    // In the frame where the fingers land there is no earlier distance to compare with, so the
    // scale is neutral.
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1.0f);
    Deliver({Finger(SDL_FINGERMOTION, 1, 0.3f, 0.5f), Finger(SDL_FINGERMOTION, 2, 0.7f, 0.5f)});
    // The fingers were 0.2 of the width apart and are now 0.4, so the scale is 0.4 / 0.2 = 2.
    EXPECT_NEAR(Input::PinchScale(), 2.0f, 1e-4f);
    // SDL's own gesture for the same fingers must not zoom a second time.
    Deliver(
        {Finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f), Finger(SDL_FINGERMOTION, 2, 0.75f, 0.5f), Gesture(0.05f)});
    // The scale is relative to the previous frame, 0.5 / 0.4 = 1.25, not to where the fingers
    // first landed.
    EXPECT_NEAR(Input::PinchScale(), 0.5f / 0.4f, 1e-4f);
    Deliver({Finger(SDL_FINGERUP, 1, 0.25f, 0.5f), Finger(SDL_FINGERUP, 2, 0.75f, 0.5f)});
    // The released fingers get one more frame before the list is expected to be empty.
    Deliver({});
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(SdlEventMapperTest, CtrlWheelAndTouchpadGesturePinchPlainWheelScrolls) {
    Deliver({Wheel(1.0f)});
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1.0f);
    EXPECT_FLOAT_EQ(Input::ScrollDelta(), 1.0f);

    // A wheel event has no field for modifier keys, so Ctrl has to be set in SDL's own keyboard
    // state.
    SDL_SetModState(KMOD_LCTRL);
    Deliver({Wheel(1.0f)});
    EXPECT_GT(Input::PinchScale(), 1.0f);
    // A wheel turn used for zooming must not scroll as well.
    EXPECT_FLOAT_EQ(Input::ScrollDelta(), 0.0f);
    Deliver({Wheel(-1.0f)});
    EXPECT_LT(Input::PinchScale(), 1.0f);
    SDL_SetModState(KMOD_NONE);

    const float spread = SdlEventMapper::kNominalGestureSpread;
    Deliver({Gesture(0.05f)});
    // dDist is the change in distance since the last gesture event. With the nominal spread as the
    // distance now, the distance before was spread - 0.05, and the scale is now divided by before,
    // as with real fingers.
    EXPECT_NEAR(Input::PinchScale(), spread / (spread - 0.05f), 1e-4f);
    Deliver({Gesture(-0.05f)});
    EXPECT_LT(Input::PinchScale(), 1.0f);
    Deliver({Gesture(0.05f, 1)}); // a one-finger "gesture" is a drag
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1.0f);
}

TEST_F(SdlEventMapperTest, EscapeAndThePhonesBackButtonAreEscapeRepeatsAreNotPresses) {
    Deliver({KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    Deliver({KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1)});
    EXPECT_FALSE(Input::KeyPressed(Key::Escape)) << "a held key repeating";
    // Escape is let go first, because both keys map to Key::Escape and the back button should
    // count as a new press.
    Deliver({KeyEvent(SDL_KEYUP, SDLK_ESCAPE), KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK)});
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    // SDLK_a is sent along to show that it does not disturb the F11 press or turn up as Escape.
    Deliver(
        {KeyEvent(SDL_KEYUP, SDLK_AC_BACK), KeyEvent(SDL_KEYDOWN, SDLK_F11), KeyEvent(SDL_KEYDOWN, SDLK_a)});
    EXPECT_TRUE(Input::KeyPressed(Key::F11));
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
}

TEST_F(SdlEventMapperTest, WindowAndAppEventsReachScreenAndComponents) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    };
    // Being minimised, out of focus or in the background each hold the app paused. The first of
    // these to begin sends one pause and the last to end sends one resume. In the fourth case the
    // restore ends the minimised state, but focus is still missing, so the resume waits for the
    // focus event. Blur comes before its pause and focus before its resume, and a repeated focus
    // loss adds nothing.
    const std::vector<Case> cases = {
        {"minimise and restore",
         {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)},
         {"pause", "resume"}},
        {"restore without minimise", {Window(SDL_WINDOWEVENT_RESTORED)}, {}},
        {"focus loss pauses once",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_LOST),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"blur", "pause", "focus", "resume"}},
        {"minimised while unfocused: resumes only once focused again",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"blur", "pause", "focus", "resume"}},
        {"phone background",
         {Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND)},
         {"pause", "resume"}},
        {"minimised then backgrounded: one pause until both end",
         {Window(SDL_WINDOWEVENT_MINIMIZED), Plain(SDL_APP_WILLENTERBACKGROUND),
          Window(SDL_WINDOWEVENT_RESTORED), Plain(SDL_APP_DIDENTERFOREGROUND)},
         {"pause", "resume"}},
    };
    // One mapper serves all the cases, so each list of events must end with the app running again,
    // or its state would carry over into the next case.
    for (const Case& c : cases) {
        recorder_->seen.clear();
        for (SDL_Event e : c.events) {
            SDL_PushEvent(&e);
        }
        // No input frame is begun here, because the notifications are sent while the mapper pumps.
        mapper_.PumpAll();
        EXPECT_EQ(recorder_->seen, c.expected) << c.what;
    }

    SDL_Event resize = Window(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 960);
    SDL_Event lowMemory = Plain(SDL_APP_LOWMEMORY);
    SDL_PushEvent(&resize);
    SDL_PushEvent(&lowMemory);
    mapper_.PumpAll();
    // 720 x 960 is exactly 3:4, so the whole window is still used and the width is not cut.
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(lowMemoryCalls_, 1);

    recorder_->seen.clear();
    EXPECT_FALSE(Application::isQuitRequested());
    // SDL itself sends both events when the last window is closed, so the mapper has to treat the
    // pair as one request.
    SDL_Event close = Window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit = Plain(SDL_QUIT);
    SDL_PushEvent(&close);
    SDL_PushEvent(&quit);
    mapper_.PumpAll();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(recorder_->seen, std::vector<std::string>{"quit"}) << "closing the window quits once";
}

TEST(SdlEventMapperScreenArea, AWindowWiderThanATabletShowsACentredPortraitArea) {
    struct Case {
        int width, height;
        RectInt area;
    };
    // A window wider than 3:4 keeps its full height and shows an area three quarters of that
    // height wide, centred. For 1280 x 720 the width is 720 * 3 / 4 = 540 and the left bar is
    // (1280 - 540) / 2 = 370. For 1920 x 1080 the same steps give 810 and 555.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},     // phone: all of it
        {1080, 2400, {0, 0, 1080, 2400}}, // tall phone
        {768, 1024, {0, 0, 768, 1024}},   // 4:3 tablet, the widest shape kept whole
        {1280, 720, {370, 0, 540, 720}},  // landscape: portrait between bars
        {1920, 1080, {555, 0, 810, 1080}}, {1280, 1024, {256, 0, 768, 1024}}, // a full-screen desktop
    };
    for (const Case& c : cases) {
        const RectInt area = SdlEventMapper::ScreenAreaIn(c.width, c.height);
        EXPECT_EQ(area.x, c.area.x) << c.width << "x" << c.height;
        EXPECT_EQ(area.y, c.area.y) << c.width << "x" << c.height;
        EXPECT_EQ(area.width, c.area.width) << c.width << "x" << c.height;
        EXPECT_EQ(area.height, c.area.height) << c.width << "x" << c.height;
    }
}

TEST_F(SdlEventMapperTest, OnAWideWindowTheScreenIsThePortraitAreaAndPointersLandInIt) {
    mapper_.SetSizes(1280, 720, 1280, 720);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 720);
    Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 400, 100)});
    // The area starts at x = 370, so 400 - 370 = 30, and y is 720 - 100 = 620.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{30.0f, 620.0f})) << "from the area's lower-left corner";
    Deliver({Mouse(SDL_MOUSEBUTTONUP, 400, 100), Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    // An extra frame after the mouse button went up, so that the finger is the one found at the
    // back of the list.
    Deliver({});
    ASSERT_FALSE(Input::Fingers().empty());
    // Fractions refer to the whole window, bars included: 0.5 * 1280 = 640, less the bar of 370,
    // is 270.
    EXPECT_EQ(Input::Fingers().back().screenPosition, (Vector2{270.0f, 360.0f})) << "the window's centre";

    // The size event alone must bring the mapper and Screen up to date, without a call to
    // SetSizes.
    Deliver({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 540, 960)}); // back to portrait: all of it again
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}
