// The local share sheet on the shared overlay card. Files are handed to the desktop's opener as file
// addresses (one argument, never through a shell); the clipboard is SDL's.
#include "platform/share/LocalShareSheet.h"

#include "engine/core/Log.h"
#include "platform/browser/DesktopUrlOpener.h"
#include "platform/overlay/OverlayPanel.h"

#include <SDL.h>
#include <stdexcept>

namespace {
// Offers a file through a card whose buttons open it, open its folder, copy its path or close the
// card. Share returns once the card is up; the chosen button does its work later and passes the
// outcome to one shared report function, which answers the caller.
std::string FileAddress(const std::filesystem::path& path) {
    return "file://" + std::filesystem::absolute(path).lexically_normal().string();
}

bool CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Failed to copy to the clipboard. ") + SDL_GetError());
        return false;
    }
    return true;
}
} // namespace

LocalShareSheet::LocalShareSheet(OverlayPanel* panel) : panel_(panel) {}

void LocalShareSheet::Share(const ShareRequest& request, ResultCallback done) {
    if (panel_ == nullptr) {
        // Thrown before the callback is used, so the caller gets either an exception or an answer.
        throw std::runtime_error("no overlay to show the share card on");
    }
    // The buttons outlive this call, so they capture a copy of the path, not the request.
    const std::filesystem::path file = request.file;
    // A failed open or copy is reported as Dismissed with an empty target, just like Close.
    const auto report = [done](bool shared, const char* target) {
        if (done) {
            done(shared ? ShareResult::Shared : ShareResult::Dismissed, shared ? target : "");
        }
    };
    std::vector<OverlayPanel::Action> actions{
        {kOpenLabel, [file, report] { report(DesktopUrlOpener::Open(FileAddress(file)), "open"); }, true},
        {kFolderLabel,
         [file, report] { report(DesktopUrlOpener::Open(FileAddress(file.parent_path())), "folder"); }},
        {kCopyLabel, [file, report] { report(CopyToClipboard(file.string()), "clipboard"); }},
        {kCloseLabel, [report] { report(false, ""); }}};
    std::vector<std::string> lines{request.text + request.link, file.filename().string()};
    panel_->Show(request.title, lines, actions);
}
