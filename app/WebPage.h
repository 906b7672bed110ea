#pragma once
// What the browser build does differently from the desktop, in one place: the page's frame callback runs
// the game, the saved game's folder (in IndexedDB) is written through after each change, the fonts come
// with the page, messages show in the page, and a hidden text field carries a phone keyboard's or an input
// method's text to the focused text field. Compiled in the browser build only.
#include <memory>
#include <string>

#include "app/AppOptions.h"

struct SDL_Rect;
class App;
class SaveTransfer;

namespace WebPage {

// The fonts shipped with the page, in this folder (subsets of Noto Sans CJK SC, regular and bold).
void UseShippedFonts(const std::string& folder);
// Starts the game as the browser's frame callback and returns at once; the game lives on after main.
void Run(const AppOptions& options);
// The saved game exported as a download and imported from the page's file picker.
std::shared_ptr<SaveTransfer> MakeSaveTransfer(App& app);
// Shows a message over the page (the game cannot go on: a second tab, a broken store).
void ShowMessage(const std::string& text);
// The page's hidden text field follows the focused text field (rect in window points), or lets go.
void FollowTextField(bool focused, const SDL_Rect& rect);

}  // namespace WebPage
