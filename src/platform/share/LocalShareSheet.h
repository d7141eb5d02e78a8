// The desktop's share sheet: a small card offering to open the picture, show it in its folder or copy
// its path; the chosen target is reported back ("open", "folder", "clipboard").
#pragma once

#include "platform/share/ShareSheet.h"

class OverlayPanel;

class LocalShareSheet : public ShareSheet {
public:
    static constexpr const char* kOpenLabel = "Open picture";
    static constexpr const char* kFolderLabel = "Show in folder";
    static constexpr const char* kCopyLabel = "Copy path";
    static constexpr const char* kCloseLabel = "Close";

    /// panel must outlive the sheet.
    explicit LocalShareSheet(OverlayPanel* panel);
    void Share(const ShareRequest& request, ResultCallback done) override;

private:
    OverlayPanel* panel_;
};
