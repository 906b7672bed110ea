#pragma once
// The way into a run from the story screen (a run under way) and from the start screen (a new run): the
// through-time screen covers the main screen for 3 s while it is built (the clock waits meanwhile); then
// the main screen takes over, and a player without a birth area is asked for a name, a portrait and a
// birth area.
class GComponent;

namespace GameEntry {
inline constexpr double kCoverMs = 3000;
// `leaving` (the start screen, or null) is removed with the through-time screen.
void EnterMainScreen(GComponent* leaving);
}  // namespace GameEntry
