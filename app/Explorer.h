#pragma once
// A seeded walk through the running game: it taps visible, enabled controls at random (buttons, list
// items, text fields with a few kinds of text, sliders, choice boxes, now and then a spot beside a
// dialog or a desktop key) with virtual time passing between the taps, and after every step checks
// what must always hold:
// - nothing threw out of a tap and no error line was logged (the frame loop logs what it catches);
// - the player's cash changed only by booked amounts, each with a reason (DataHooks::CashChanged);
// - the clock is not held (TempPause) for long with no window over the game;
// - no dialog stays on top for a long stretch of taps (a window the player cannot leave);
// - every saved record still decodes, and none had to be repaired.
// At the end it closes whatever is open and lists the controls it met that no script clicks; any of them
// that the list of explained controls does not cover fails the walk.
// The same seed on the same store walks the same way, so a failing walk replays from its seed.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

class App;
class ScriptRunner;

struct ExploreOptions {
    long steps = 1000;
    std::uint64_t seed = 1;
    // The scripts whose clicks count as covered (every *.txt there); empty: no coverage list.
    std::filesystem::path scriptsFolder;
    // The walk fails when it tapped a control that no script taps and no entry of the explained list
    // covers (a walk replayed with another seed or length lists them without failing).
    bool failOnUnscripted = true;
};

// Returns true when every check held; a failure is printed with the step and the seed that replays it.
bool ExploreGame(App& app, ScriptRunner& runner, const ExploreOptions& options, std::ostream& out);
