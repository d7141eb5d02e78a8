// Device facts. The processor frequency has no SDL call: on Linux (and Android) it comes from the
// kernel's cpufreq files or /proc/cpuinfo.
#include "engine/sdl/SdlDeviceInfo.h"

#include "engine/core/Application.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sys/utsname.h>

namespace {
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())) != 0) {
        line.pop_back();
    }
    return line;
}

int ProcessorFrequencyMHz() {
    if (const std::string khz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
        !khz.empty()) {
        try {
            return static_cast<int>(std::stol(khz) / 1000);
        } catch (const std::exception&) {
        }
    }
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("cpu MHz", 0) == 0) {
            if (const auto colon = line.find(':'); colon != std::string::npos) {
                try {
                    return static_cast<int>(std::lround(std::stod(line.substr(colon + 1))));
                } catch (const std::exception&) {
                }
            }
        }
    }
    return 0;
}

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
    std::string lower(code.substr(0, code.find_first_of("_-.@")));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto it = names.find(lower);
    return it != names.end() ? it->second : "Unknown";
}

std::string SdlDeviceInfo::SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "Unknown";
    if (locales != nullptr) {
        if (locales[0].language != nullptr) {
            name = LanguageName(locales[0].language);
        }
        SDL_free(locales);
    }
    return name;
}

void SdlDeviceInfo::Fill(DeviceInfo& info, const std::string& graphicsDevice) {
    info.systemMemoryMB = SDL_GetSystemRAM();
    info.processorCount = SDL_GetCPUCount();
    info.processorFrequencyMHz = ProcessorFrequencyMHz();
    info.graphicsDeviceName = graphicsDevice;
    info.deviceModel = DeviceModel();
    info.operatingSystem = OperatingSystem();
    info.systemLanguage = SystemLanguage();
}
