// What the game needs of a share sheet: offer a picture file with a title, a text and a link, and hear
// back whether it was shared and to which target. Answers arrive on the main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

struct ShareRequest {
    std::filesystem::path file;
    std::string title;
    std::string text;
    std::string link;
};

enum class ShareResult { Shared, Dismissed };

class ShareSheet {
public:
    using ResultCallback = std::function<void(ShareResult result, const std::string& target)>;

    virtual ~ShareSheet() = default;
    /// Opens the sheet; may throw when the platform cannot open one.
    virtual void Share(const ShareRequest& request, ResultCallback done) = 0;
};
