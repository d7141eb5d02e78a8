// Facts about the device for Application::deviceInfo(): memory, processors, graphics, system
// language and operating system, read from SDL and the system.
#pragma once

#include <string>
#include <string_view>

struct DeviceInfo;

class SdlDeviceInfo {
public:
    /// Fills info; graphicsDevice is the GL renderer string (empty when unknown).
    static void Fill(DeviceInfo& info, const std::string& graphicsDevice);
    /// The English name of a language from its ISO 639-1 code ("de" -> "German"); "Unknown" when
    /// the code is not one the game knows.
    static std::string LanguageName(std::string_view code);
    /// The first language of the user's preferred locales, as an English name.
    static std::string SystemLanguage();
};
