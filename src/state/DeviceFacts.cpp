// Device facts as analytics event names, memory and processor speed bucketed so devices group.
#include "state/DeviceFacts.h"

#include "engine/core/Application.h"
#include "tools/Tools.h"

#include <cmath>

namespace {
// Uses the same reference ratio and tolerance as CameraFixer, so the reported class matches the
// layout in use. 1080 x 1920 gives "169", 1080 x 2400 (2.22) "Smartphone" and 1536 x 2048 (1.33)
// "Tablet".
std::string AspectClass(int screenWidth, int screenHeight) {
    const float aspect = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    constexpr float kReferenceAspect = 16.0f / 9.0f;
    if (std::fabs(aspect - kReferenceAspect) < 0.005f) {
        return "169";
    }
    return aspect > kReferenceAspect ? "Smartphone" : "Tablet";
}
} // namespace

// System memory and processor frequency go through Tools with steps of 128 and 500, so devices
// with nearly equal values share an event name; the other numbers are written exactly as reported.
// The list's order is the sending order, so moving an entry changes it.
std::vector<std::string> DeviceFacts::Events(const DeviceInfo& device, int screenWidth, int screenHeight,
                                             const std::string& localeEnglishName) {
    return {
        "Spec:graphicsMemorySize:" + std::to_string(device.graphicsMemoryMB),
        "Spec:systemMemorySize:" + std::to_string(Tools::Ceil(device.systemMemoryMB, 128)),
        "Spec:maxTextureSize:" + std::to_string(device.maxTextureSize),
        "Spec:processorCount:" + std::to_string(device.processorCount),
        "Spec:processorFrequency:" + std::to_string(Tools::Round(device.processorFrequencyMHz, 500)),
        "Spec:systemLanguage:" + device.systemLanguage,
        "Spec:internetReachability:" + device.internetReachability,
        "Spec:graphicsDeviceType:" + device.graphicsDeviceType,
        // Height first: the game is played in portrait.
        "Spec:resolution:" + std::to_string(screenHeight) + "x" + std::to_string(screenWidth),
        "Spec:aspectRatio:" + AspectClass(screenWidth, screenHeight),
        "Spec:locale:" + localeEnglishName,
    };
}
