#pragma once
// Plays a parsed script against the running app on virtual time. Every step runs to its end before the
// next; the first failing step stops the run with its line, what it expected and what it found.
#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/ScriptParser.h"

class App;

class ScriptRunner {
public:
    ScriptRunner(App& app, std::ostream& out) : app_(app), out_(out) {}

    // Returns the process exit status: 0 when every step passed, 1 when one failed, 2 when the script is
    // malformed (then nothing runs).
    int Run(const Script& script);
    // Lists a script's malformed lines; returns 2 when there are any, else 0.
    static int ReportErrors(const Script& script, std::ostream& out);

    // The folder of the script being run: an exploration walk lists the controls no script there taps.
    void SetScriptFolder(std::filesystem::path folder) { scriptFolder_ = std::move(folder); }

    // Moves the game on by `seconds` of virtual time in frames of 1/60 s (the last one shorter).
    void Advance(double seconds);

private:
    bool RunStep(const ScriptStep& step, std::string& expected, std::string& found);
    bool Fail(const ScriptStep& step, const std::string& expected, const std::string& found);

    App& app_;
    std::ostream& out_;
    std::filesystem::path scriptFolder_;
};
