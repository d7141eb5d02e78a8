// What the app knows about itself and its device, and the app-state notifications from the platform
// (pause, focus, quit, low memory). Backends raise the notifications; tests can raise them too.
#pragma once

#include <functional>
#include <string>

struct DeviceInfo {
    int systemMemoryMB = 0;
    int processorCount = 0;
    int processorFrequencyMHz = 0;
    int graphicsMemoryMB = 0;
    int maxTextureSize = 0;
    std::string graphicsDeviceName;
    /// The graphics API in use ("OpenGLES3", "OpenGLCore", "Null").
    std::string graphicsDeviceType = "Null";
    /// "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
    std::string internetReachability = "NotReachable";
    std::string deviceModel;
    std::string operatingSystem;
    /// Language of the system as an English name ("English", "German", ...).
    std::string systemLanguage = "English";
};

class Application {
public:
    using UrlOpener = std::function<bool(const std::string&)>;

    static const std::string& productName();
    static void SetProductName(std::string name);
    static const std::string& version();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int qualityLevel();
    static void SetQualityLevel(int level);
    /// Share of the native resolution the game renders at (0..1]; backends read it each frame.
    static float resolutionScale();
    static void SetResolutionScale(float scale);
    static DeviceInfo& deviceInfo();

    /// Asks the frame loop to end after the current frame.
    static void Quit();
    static bool isQuitRequested();

    /// Opens an address (web page or mail link) with the platform's opener.
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(UrlOpener opener);

    /// Low-memory listeners; returns an id for RemoveLowMemoryListener.
    static int AddLowMemoryListener(std::function<void()> listener);
    static void RemoveLowMemoryListener(int id);

    // Notifications raised by the backend; delivered to components by the engine loop.
    static void RaisePause(bool paused);
    static void RaiseFocus(bool focused);
    static void RaiseLowMemory();
    static void RaiseQuit();

    /// Back to a fresh start (tests).
    static void Reset();
};
