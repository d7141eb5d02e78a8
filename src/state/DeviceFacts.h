// The analytics events that describe the device on the first launch of a save: memory, texture
// size, processor, language, network, graphics API, screen resolution, aspect class and locale.
#pragma once

#include <string>
#include <vector>

struct DeviceInfo;

namespace DeviceFacts {
/// One event name per fact, in the order they are sent. The screen is given in pixels as the window
/// reports it (width, height); localeEnglishName is the selected language's English name.
std::vector<std::string> Events(const DeviceInfo& device, int screenWidth, int screenHeight,
                                const std::string& localeEnglishName);
} // namespace DeviceFacts
