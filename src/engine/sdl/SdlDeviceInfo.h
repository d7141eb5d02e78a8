// Facts about the device for Application::deviceInfo(): memory, processors, graphics, system
// language and operating system, read from SDL and the system.
#pragma once

#include <string>
#include <string_view>

struct DeviceInfo;

class SdlDeviceInfo {
public:
    /// What the current GL context says of itself.
    struct GlFacts {
        std::string renderer;
        std::string version;
        int maxTextureSize = 0;
        /// Dedicated video memory from a vendor extension; 0 when the driver tells none.
        int videoMemoryMB = 0;
    };

    /// Reads the facts of the current GL context.
    static GlFacts ReadGlFacts();
    /// Fills info from SDL, the system and the GL facts.
    static void Fill(DeviceInfo& info, const GlFacts& gl);
    /// The graphics API name for a GL version string: "OpenGLES3", "OpenGLCore", or "Null" when empty.
    static std::string GraphicsDeviceType(std::string_view glVersion);
    /// Video memory in MB: the driver's figure, or for a software renderer (which draws in system
    /// memory) the system memory; 0 when neither is known.
    static int GraphicsMemoryMB(const GlFacts& gl, int systemMemoryMB);
    /// "ReachableViaLocalAreaNetwork" when the kernel's route table (/proc/net/route) has a default
    /// route on an interface that is up, else "NotReachable".
    static std::string InternetReachability(std::string_view routeTable);
    /// The English name of a language from its ISO 639-1 code ("de" -> "German"); "Unknown" when
    /// the code is not one the game knows.
    static std::string LanguageName(std::string_view code);
    /// The first language of the user's preferred locales, as an English name.
    static std::string SystemLanguage();
};
