// Device facts. The processor frequency has no SDL call: on Linux (and Android) it comes from the
// kernel's cpufreq files or /proc/cpuinfo.
#include "engine/sdl/SdlDeviceInfo.h"

#include "engine/core/Application.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <sys/utsname.h>

namespace {
// GL enumerations the facts are read with.
constexpr unsigned int kGlRenderer = 0x1F01;
constexpr unsigned int kGlVersion = 0x1F02;
constexpr unsigned int kGlMaxTextureSize = 0x0D33;
constexpr unsigned int kGpuMemoryDedicatedNvx = 0x9047;
constexpr unsigned int kTextureFreeMemoryAti = 0x87FC;

// Returns the first line without trailing white space, or an empty string when the file cannot be
// read. The cast to unsigned char is needed because isspace is undefined for negative char values.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())) != 0) {
        line.pop_back();
    }
    return line;
}

// Tries the cpufreq limit of the first processor, then the first readable "cpu MHz" line of
// /proc/cpuinfo, and returns 0 when neither gives a number.
int ProcessorFrequencyMHz() {
    if (const std::string khz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
        !khz.empty()) {
        try {
            // The kernel writes this figure in kHz, so "3600000" becomes 3600. Text that is not a
            // number makes stol throw, and the search goes on in /proc/cpuinfo.
            return static_cast<int>(std::stol(khz) / 1000);
        } catch (const std::exception&) {
        }
    }
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // rfind with position 0 tests only the start of the line, so it acts as a prefix check.
        if (line.rfind("cpu MHz", 0) == 0) {
            if (const auto colon = line.find(':'); colon != std::string::npos) {
                try {
                    // stod skips the blank after the colon, so "cpu MHz : 2893.202" gives 2893. A
                    // value that does not parse moves the loop on to the next line.
                    return static_cast<int>(std::lround(std::stod(line.substr(colon + 1))));
                } catch (const std::exception&) {
                }
            }
        }
    }
    return 0;
}

// The platform name, followed by the kernel release when uname succeeds, in the form "Linux
// 6.1.0".
std::string OperatingSystem() {
    std::string os = SDL_GetPlatform();
    utsname names{};
    if (uname(&names) == 0) {
        os += std::string(" ") + names.release;
    }
    return os;
}

std::string DeviceModel() {
    std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // The product name decides: without it a vendor alone is not used, and the platform name
    // stands in. A missing vendor just leaves the product on its own.
    if (product.empty()) {
        return std::string(SDL_GetPlatform()) + " device";
    }
    return vendor.empty() ? product : vendor + " " + product;
}
} // namespace

std::string SdlDeviceInfo::LanguageName(std::string_view code) {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"},    {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},        {"de", "German"},
        {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},       {"et", "Estonian"},
        {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},       {"fr", "French"},
        {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},      {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},       {"ja", "Japanese"},
        {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},       {"ms", "Malay"},
        {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},     {"no", "Norwegian"},
        {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},      {"ru", "Russian"},
        {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    };
    // Cuts region, encoding and modifier, so "de_DE.UTF-8" and "de-AT" both become "de". With no
    // separator, find_first_of returns npos and the whole code is kept.
    std::string lower(code.substr(0, code.find_first_of("_-.@")));
    // The table's keys are lower case, so "DE" must be lowered to match.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto it = names.find(lower);
    return it != names.end() ? it->second : "Unknown";
}

std::string SdlDeviceInfo::SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "Unknown";
    if (locales != nullptr) {
        // SDL ends the list with an entry whose language is null, so a null first entry means an
        // empty list and the name stays "Unknown".
        if (locales[0].language != nullptr) {
            name = LanguageName(locales[0].language);
        }
        // The list belongs to the caller. The name was copied into a std::string, so it outlives
        // this call.
        SDL_free(locales);
    }
    return name;
}

SdlDeviceInfo::GlFacts SdlDeviceInfo::ReadGlFacts() {
    GlFacts facts;
    using GetString = const unsigned char* (*)(unsigned int);
    using GetIntegerv = void (*)(unsigned int, int*);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto getIntegerv = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    // Without both functions the facts keep their defaults. The empty version then makes
    // GraphicsDeviceType answer "Null".
    if (getString == nullptr || getIntegerv == nullptr) {
        return facts;
    }
    // glGetString can return null, which must not reach the std::string constructor; it becomes an
    // empty string.
    auto text = [&](unsigned int name) {
        const unsigned char* value = getString(name);
        return value != nullptr ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    facts.renderer = text(kGlRenderer);
    facts.version = text(kGlVersion);
    getIntegerv(kGlMaxTextureSize, &facts.maxTextureSize);
    // The vendor queries are valid only where the extension exists, so each is asked behind its
    // own check. Both answer in KB, hence the division: 8388608 becomes 8192 MB.
    if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info") == SDL_TRUE) {
        int kilobytes = 0;
        getIntegerv(kGpuMemoryDedicatedNvx, &kilobytes);
        facts.videoMemoryMB = kilobytes / 1024;
    } else if (SDL_GL_ExtensionSupported("GL_ATI_meminfo") == SDL_TRUE) {
        int free[4] = {0, 0, 0, 0}; // the first is the free texture memory in KB
        // This query writes four integers, so the array needs room for all four although only the
        // first is used.
        getIntegerv(kTextureFreeMemoryAti, free);
        facts.videoMemoryMB = free[0] / 1024;
    }
    return facts;
}

std::string SdlDeviceInfo::GraphicsDeviceType(std::string_view glVersion) {
    if (glVersion.empty()) {
        return "Null";
    }
    // ES drivers put "OpenGL ES" into the version string, while desktop ones begin with the
    // number, as in "3.3 ...".
    return glVersion.find("OpenGL ES") != std::string_view::npos ? "OpenGLES3" : "OpenGLCore";
}

int SdlDeviceInfo::GraphicsMemoryMB(const GlFacts& gl, int systemMemoryMB) {
    if (gl.videoMemoryMB > 0) {
        return gl.videoMemoryMB;
    }
    // The match is a case-sensitive search within the renderer name, so "llvmpipe (LLVM 15.0, 256
    // bits)" is recognised by its first word.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
        if (gl.renderer.find(software) != std::string::npos) {
            return systemMemoryMB;
        }
    }
    return 0;
}

// Returns at the first row that qualifies. A row "eth0 00000000 0102A8C0 0003" does: the
// destination is the default route and 0x3 has the 0x1 bit set. Empty text has no rows and gives
// "NotReachable".
std::string SdlDeviceInfo::InternetReachability(std::string_view routeTable) {
    // Columns: Iface Destination Gateway Flags ...; a default route has destination 00000000 and the
    // route-up flag (0x1) set.
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface;
        std::string destination;
        std::string gateway;
        std::string flags;
        // Rows with fewer than four fields are skipped, and so is loopback, which leads to no
        // other machine.
        if (!(fields >> iface >> destination >> gateway >> flags) || iface == "lo") {
            continue;
        }
        unsigned long flagBits = 0;
        try {
            // The kernel prints flags in hexadecimal, so the base must be 16. Flags that do not
            // parse drop the row.
            flagBits = std::stoul(flags, nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        if (destination == "00000000" && (flagBits & 0x1UL) != 0) {
            return "ReachableViaLocalAreaNetwork";
        }
    }
    return "NotReachable";
}

void SdlDeviceInfo::Fill(DeviceInfo& info, const GlFacts& gl) {
    info.systemMemoryMB = SDL_GetSystemRAM();
    info.processorCount = SDL_GetCPUCount();
    info.processorFrequencyMHz = ProcessorFrequencyMHz();
    info.graphicsDeviceName = gl.renderer;
    info.graphicsDeviceType = GraphicsDeviceType(gl.version);
    info.maxTextureSize = gl.maxTextureSize;
    // Needs systemMemoryMB filled in above, because a software renderer reports that figure as its
    // own.
    info.graphicsMemoryMB = GraphicsMemoryMB(gl, info.systemMemoryMB);
    std::ifstream routes("/proc/net/route");
    // If the route table cannot be opened, the iterators yield no text and the result is
    // "NotReachable".
    info.internetReachability = InternetReachability(
        std::string(std::istreambuf_iterator<char>(routes), std::istreambuf_iterator<char>()));
    info.deviceModel = DeviceModel();
    info.operatingSystem = OperatingSystem();
    info.systemLanguage = SystemLanguage();
}
