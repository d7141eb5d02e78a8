// The device-fact events: buckets, the portrait resolution with the height first, and the aspect class.
#include "state/DeviceFacts.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

// Passes hand-filled DeviceInfo values and screen sizes to DeviceFacts::Events and compares the
// strings it returns, first as one complete ordered list and then for the aspect class alone. In
// the full list 3900 MB is reported as 3968, the next multiple of 128, and 2840 MHz as 3000.
TEST(DeviceFacts, EventsBucketMemoryAndSpeedAndNameTheScreenHeightFirst) {
    DeviceInfo device;
    device.graphicsMemoryMB = 2048;
    device.systemMemoryMB = 3900;
    device.maxTextureSize = 8192;
    device.processorCount = 8;
    device.processorFrequencyMHz = 2840;
    device.systemLanguage = "German";
    device.internetReachability = "ReachableViaLocalAreaNetwork";
    device.graphicsDeviceType = "OpenGLES3";
    EXPECT_EQ(DeviceFacts::Events(device, 1080, 1920, "German"),
              (std::vector<std::string>{"Spec:graphicsMemorySize:2048", "Spec:systemMemorySize:3968",
                                        "Spec:maxTextureSize:8192", "Spec:processorCount:8",
                                        "Spec:processorFrequency:3000", "Spec:systemLanguage:German",
                                        "Spec:internetReachability:ReachableViaLocalAreaNetwork",
                                        "Spec:graphicsDeviceType:OpenGLES3", "Spec:resolution:1920x1080",
                                        "Spec:aspectRatio:169", "Spec:locale:German"}));
}

TEST(DeviceFacts, AspectClassOfPortraitScreens) {
    struct Case {
        int width, height;
        const char* event;
    };
    // Height over width is about 1.78, 2.22 and 1.33 for the first three. The last is one pixel
    // wider than the first and must still fall in the same class.
    for (const Case c :
         {Case{1080, 1920, "Spec:aspectRatio:169"}, Case{1080, 2400, "Spec:aspectRatio:Smartphone"},
          Case{1536, 2048, "Spec:aspectRatio:Tablet"}, Case{1081, 1920, "Spec:aspectRatio:169"}}) {
        const std::vector<std::string> events =
            DeviceFacts::Events(DeviceInfo{}, c.width, c.height, "English");
        // The aspect event stands just before the locale, which comes last. With fewer than two
        // events at() would throw rather than read outside the vector.
        EXPECT_EQ(events.at(events.size() - 2), c.event) << c.width << " x " << c.height;
    }
}
