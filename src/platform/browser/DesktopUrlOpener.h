// Opens web pages and mail links with the desktop's (or phone's) default handler.
#pragma once

#include <string>

class DesktopUrlOpener {
public:
    /// Hands the address to the system; false (and a log line) when nothing could open it.
    static bool Open(const std::string& url);
    /// Makes Application::OpenURL use this opener.
    static void Install();
};
