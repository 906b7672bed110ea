#pragma once
// Where the story screen sends the player. The opening story, the start screen and the running game are
// screens of their own; each route is pointed at its screen when that screen is written. Until then a
// route shows the plain start screen, so the game always reaches a screen a player can use.
#include <functional>

namespace StoryRouteHooks {
// The opening story not yet seen: UI_UIOpeningStory, created, set up (Init) and shown.
inline std::function<void()> OpenOpeningStory;
// The run has not begun: UI_UIStart named "m_UI_UIStart", created, set up (Init) and shown.
inline std::function<void()> OpenStartScreen;
// A run is under way: the through-time screen and the main screen (UI_UIStory01::EnterGame's work).
inline std::function<void()> EnterRunningGame;
}  // namespace StoryRouteHooks
