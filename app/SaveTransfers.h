#pragma once
// The platform's export and import of the saved game (platform/rules/SaveTransfer.h): on the desktop
// files in the Downloads folder and a typed path (DesktopSaveTransfer.cpp), in the browser a download
// and the page's file picker (WebPage.cpp). Both check a file with SaveFile and relaunch the app onto it.
// Headless runs, on either build, use the typed path, with their data folder for the Downloads folder.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/rules/SaveTransfer.h"

class App;

std::shared_ptr<SaveTransfer> MakeSaveTransfer(App& app);

namespace DesktopSaveTransfer {
// Where an export goes: the XDG Downloads folder (user-dirs.dirs, as `xdg-user-dir DOWNLOAD` reads it),
// else ~/Downloads, when it exists; else the data folder.
std::filesystem::path ExportFolder();
// The file a typed or pasted path names: blanks and quotes around it dropped, a file:// address and a
// leading ~ understood, a relative path taken in `folder` (where exports go). Nothing when the text names
// no path.
std::optional<std::filesystem::path> TypedPath(const std::string& text, const std::filesystem::path& folder);
}  // namespace DesktopSaveTransfer
