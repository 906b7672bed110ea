#pragma once
// A message the player must read before the game ends (the saved game in use by another window or not
// writable, a damaged file of the game, a quit save that failed): a small window of the game's own, the
// text drawn with the game's Chinese font, and a 确定 button (Enter and Escape close it too). SDL's message
// box draws on X11 with the X server's core fonts, which have no Chinese glyphs, so the player saw only
// garbage, and on Wayland it needs zenity. Where no window or no Chinese font can be had, SDL's box is the
// fallback.
#include <string>

namespace MessageWindow {
// Blocks until the player closes it; returns whether any message could be shown.
bool Show(const std::string& title, const std::string& text);
}  // namespace MessageWindow
