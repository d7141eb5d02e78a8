// SdlBackend on the offscreen driver: a real GL window, the screen size, device facts, frame delta
// capping, and events pumped through the backend.
#include "engine/sdl/SdlBackend.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlDeviceInfo.h"
#include "support/GameHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
// Runs the real SdlBackend with a 300 x 500 window and checks what it passes on to the engine. The
// fixture resets the global engine state, then creates the backend, which is expected to set the
// screen size, the current renderer and the device facts. Input travels from SDL's queue through
// PumpEvents and becomes visible after Input::BeginFrame. The SdlDeviceInfo tests need no window,
// as they pass plain strings and numbers to static functions.
class SdlBackendTest : public ::testing::Test {
protected:
    // The backend under test is the real one, so the harness only gives it a fresh engine.
    void SetUp() override {
        GameHarness::ResetEngineState();
        SdlBackendOptions options;
        options.width = 300;
        options.height = 500;
        options.sound = false;
        backend_ = SdlBackend::Create(options);
        // A fatal failure here keeps the test bodies from running, and they use backend_ without
        // checking it.
        ASSERT_NE(backend_, nullptr) << "the offscreen driver gives GL without a display";
    }
    void TearDown() override {
        backend_.reset();
        GameHarness::ResetEngineState();
    }
    std::unique_ptr<SdlBackend> backend_;
};
} // namespace

TEST_F(SdlBackendTest, OpensAWindowAndFillsTheDeviceFacts) {
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 500);
    EXPECT_EQ(Renderer::current(), &backend_->renderer());
    EXPECT_FALSE(backend_->glVersion().empty());

    const DeviceInfo& info = Application::deviceInfo();
    EXPECT_GT(info.systemMemoryMB, 0);
    EXPECT_GT(info.processorCount, 0);
    EXPECT_FALSE(info.graphicsDeviceName.empty());
    EXPECT_NE(info.graphicsDeviceType, "Null");
    EXPECT_GE(info.maxTextureSize, 2048) << "every GL ES 3 context allows at least 2048";
    EXPECT_FALSE(info.operatingSystem.empty());
    EXPECT_FALSE(info.systemLanguage.empty());
}

TEST_F(SdlBackendTest, FrameDeltaIsRealTimeButCapped) {
    // The first call sets the starting point, so the wait below is what the next call measures.
    backend_->NextFrameDelta();
    SDL_Delay(250);
    // The pause of at least 250 ms is longer than the cap, so the result is exactly the cap.
    EXPECT_FLOAT_EQ(backend_->NextFrameDelta(), SdlBackend::kMaxFrameDelta);
    // The time cut off above is dropped, not carried over, so a call straight afterwards gives a
    // small delta again.
    const float quick = backend_->NextFrameDelta();
    EXPECT_GE(quick, 0.0f);
    EXPECT_LT(quick, SdlBackend::kMaxFrameDelta);
}

TEST_F(SdlBackendTest, PumpEventsFeedsInputAndQuit) {
    // The braces zero the other fields, so the event comes from mouse 0, an ordinary mouse and not
    // SDL's touch echo.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 50;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&down);
    SDL_PushEvent(&quit);
    backend_->PumpEvents();
    // The pumped press shows up in PointerPressed once a new input frame begins.
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed());
    // SDL counts y from the top and the engine from the bottom, so 50 in a window 500 high becomes
    // 500 - 50 = 450.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{30.0f, 450.0f}));
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST(SdlDeviceInfo, LanguageNamesFromLocaleCodes) {
    // The language part alone decides, in either letter case, whatever follows it: a region after
    // "_" or "-", or an encoding after a dot. The empty code, the plain "C" locale and unlisted
    // codes all give "Unknown" instead of an error.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"},
        {"de_DE", "German"},
        {"pt-BR", "Portuguese"},
        {"ZH", "Chinese"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"xx", "Unknown"},
        {"", "Unknown"},
        {"C", "Unknown"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(SdlDeviceInfo::LanguageName(code), name) << code;
    }
}

TEST(SdlDeviceInfo, GraphicsFactsFromTheContext) {
    EXPECT_EQ(SdlDeviceInfo::GraphicsDeviceType("OpenGL ES 3.2 Mesa 22.3.6"), "OpenGLES3");
    EXPECT_EQ(SdlDeviceInfo::GraphicsDeviceType("4.5 (Core Profile) Mesa 22.3.6"), "OpenGLCore");
    EXPECT_EQ(SdlDeviceInfo::GraphicsDeviceType(""), "Null");

    SdlDeviceInfo::GlFacts gl;
    gl.renderer = "llvmpipe (LLVM 15.0.6, 256 bits)";
    EXPECT_EQ(SdlDeviceInfo::GraphicsMemoryMB(gl, 16000), 16000) << "software drawing uses system memory";
    // The renderer still has its software name here, so this shows that a reported amount comes
    // before the system memory fallback.
    gl.videoMemoryMB = 8192;
    EXPECT_EQ(SdlDeviceInfo::GraphicsMemoryMB(gl, 16000), 8192) << "the driver's figure wins";
    // Cleared so that the 8192 set above does not decide the next case.
    gl = {};
    gl.renderer = "Some GPU";
    EXPECT_EQ(SdlDeviceInfo::GraphicsMemoryMB(gl, 16000), 0) << "unknown stays unknown";
}

TEST(SdlDeviceInfo, ReachabilityFromTheDefaultRoute) {
    const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
    // The tables are laid out like Linux's /proc/net/route. The first row counts because its
    // destination is all zeros, the default route. The others change one thing at a time: a
    // destination that is a particular network, flags 0002 without the lowest bit, and the
    // loopback interface. A table with just its header, or an empty one, also means not reachable.
    const std::pair<std::string, const char*> cases[] = {
        {header + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\n", "ReachableViaLocalAreaNetwork"},
        {header + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n", "NotReachable"},
        {header + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\n", "NotReachable"},
        {header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n", "NotReachable"},
        {header, "NotReachable"},
        {"", "NotReachable"},
    };
    for (const auto& [table, expected] : cases) {
        EXPECT_EQ(SdlDeviceInfo::InternetReachability(table), expected) << table;
    }
}
