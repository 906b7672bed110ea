#pragma once
// What a desktop player expects of the keyboard: Space pauses and resumes the clock, 1 / 2 / 4 choose
// the speed, Escape closes the top dialog. A key does exactly what a tap on its button would do (the
// calendar's speed buttons, the dialog's close button), and nothing when that button is covered or
// absent, so no rule is skipped by a key.
namespace DesktopKeys {
enum class Key { Space, Speed1, Speed2, Speed4, Escape };
// True when a button took the key.
bool Press(Key key);
}  // namespace DesktopKeys
