#pragma once
// The saved game carried out of the game and back in as a file, from the options window. The desktop
// writes a new file into the player's Downloads folder and reads one from a path the player types; the
// browser downloads the file and reads one the player picks with the page's file picker. Either way an
// imported file is checked first: one that fails is refused with a notice and the save stays as it was,
// one that passes replaces the save and the game launches again onto it. The app installs its platform's
// transfer in PlatformHooks; without one (the rules alone, the tools) the buttons have nothing to call.
#include <functional>
#include <string>

class SaveTransfer {
public:
    virtual ~SaveTransfer() = default;

    // Writes the saved game out now; answers the notice for the player: where it went, or why not.
    virtual std::string Export() = 0;
    // The player types the file's path (the desktop), rather than picking the file in the platform's own
    // chooser (the browser).
    [[nodiscard]] virtual bool TypesPath() const = 0;
    // Imports the file at `path` (empty when the platform's chooser picks it). A file that fails the checks
    // (or no file picked) is answered through `refused` with the notice, perhaps later (the chooser); one
    // that passes does not answer: the game relaunches onto it at the next frame.
    virtual void Import(const std::string& path, std::function<void(const std::string& notice)> refused) = 0;
};
