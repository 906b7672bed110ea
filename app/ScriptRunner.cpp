/*
 * Plays parsed steps in order against the running app and turns the result into a printed report
 * and an exit status. Run draws a first frame and gives each step to RunStep, which acts through
 * ScriptUi, the app itself or the stored data. A step that fails leaves what was expected and what
 * was found in two strings, which Fail prints before Run stops. Steps share the one live app, so
 * each starts from the state the earlier ones left, including a press still held.
 */
#include "app/ScriptRunner.h"

#include <cstdlib>
#include <fstream>
#include <ostream>

#include <SDL.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/Explorer.h"
#include "app/GameScene.h"
#include "app/ScriptUi.h"
#include "core/Paths.h"
#include "data/DataController.h"
#include "data/UIEventCenter.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/umengController.h"

namespace {

// JSON quoting makes blanks at the ends, quote marks and line breaks visible in a report.
std::string Quote(const std::string& s) { return nlohmann::json(s).dump(); }

// A stored value as JSON: records are JSON text; a plain preference ("userID") is taken as text.
nlohmann::json AsJson(const std::string& stored) {
    // Exceptions are off, so text that is not JSON comes back as discarded. A stored 12 becomes a
    // number, while abc becomes the string "abc".
    auto j = nlohmann::json::parse(stored, nullptr, false);
    return j.is_discarded() ? nlohmann::json(stored) : j;
}

// What the preferences store holds under a key, as text: a record's JSON, a text, or an integer.
std::optional<std::string> ReadStored(const std::string& key) {
    auto& store = PrefsStore::Current();
    // Checked first, because the integer read at the end would turn a missing key into 0.
    if (!store.HasKey(key)) return std::nullopt;
    // A fallback that no ordinary text equals. Getting it back is taken to mean that the key holds
    // an integer; with "" as the fallback, a stored empty text would look the same.
    static constexpr std::string_view kNotText = "\x01(not text)";
    const std::string text = store.GetString(key, kNotText);
    if (text != kNotText) return text;
    return std::to_string(store.GetInt(key, 0));
}

// Reads the log from its start, so an event written before earlier steps counts as well. Lines
// that are not JSON objects are skipped, and a log that cannot be opened reads as having no
// events. On false, seen holds the name from each object read, for the report; on true it is only
// partly filled.
bool AnalyticsLogHas(const std::string& event, std::vector<std::string>& seen) {
    std::ifstream in(umengController::LogFile());
    std::string line;
    while (std::getline(in, line)) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) continue;
        const auto name = j.value("event", std::string());
        if (name == event) return true;
        seen.push_back(name);
    }
    return false;
}

}  // namespace

// At 60 frames a second, 0.04 s is 2.4 frames: two whole ones and one of about 0.0067 s. The 1e-9
// keeps a whole count that rounding left just below, such as 2.9999999999, from losing a frame.
// The app is asked before every frame whether it has quit, so a quit ends the wait early.
void ScriptRunner::Advance(double seconds) {
    constexpr double kFrame = 1.0 / App::kFramesPerSecond;
    // Whole frames, as the window would run them; what is left over becomes one shorter frame.
    auto frames = static_cast<long long>(seconds / kFrame + 1e-9);
    double left = seconds - static_cast<double>(frames) * kFrame;
    for (long long i = 0; i < frames && !app_.QuitRequested(); ++i) app_.Step(kFrame);
    // A remainder this small, or slightly negative, is only rounding and gets no frame.
    if (left > 1e-9 && !app_.QuitRequested()) app_.Step(left);
}

bool ScriptRunner::Fail(const ScriptStep& step, const std::string& expected, const std::string& found) {
    out_ << fmt::format("line {}: {}\n  expected: {}\n  found:    {}\n", step.line, step.source, expected, found);
    return false;
}

// The two strings mean something only when this returns false; expect-record fills expected even
// when it goes on to pass.
bool ScriptRunner::RunStep(const ScriptStep& step, std::string& expected, std::string& found) {
    // Turns a ScriptUi answer into this function's result: the control's own finding becomes
    // found, and the caller's wording becomes expected.
    auto check = [&](StepOutcome outcome, std::string what) {
        if (outcome.ok) return true;
        expected = std::move(what);
        found = std::move(outcome.found);
        return false;
    };

    // Once the app has quit, expect-quit is the only step that passes. A script that goes on
    // clicking or waiting after an unexpected quit fails at that next step.
    if (app_.QuitRequested()) {
        if (step.kind == StepKind::ExpectQuit) return true;
        expected = "the app still running";
        found = "the app has quit";
        return false;
    }
    // Only a running app surely has its screens (a launch again that failed leaves none).
    ScriptUi& ui = ScriptControls(app_.Scene());

    switch (step.kind) {
        case StepKind::Click:
            return check(ui.Click(step.path), "a visible, touchable control at " + step.path.text);
        case StepKind::LongPress: {
            // If the press cannot begin, no time passes and there is nothing to end. Otherwise the
            // frames run between begin and end, so "longpress A 0.5" holds for 30 of them.
            if (!check(ui.BeginPress(step.path), "a visible, touchable control at " + step.path.text)) return false;
            Advance(step.number);
            return check(ui.EndPress(), "the press to end on " + step.path.text);
        }
        // The press is left open on purpose, so that other steps can run before "release" ends it.
        case StepKind::Press:
            return check(ui.BeginPress(step.path), "a visible, touchable control at " + step.path.text);
        case StepKind::Release:
            return check(ui.EndPress(), "a press to end");
        case StepKind::Key: {
            // The name is looked up only now, so a misspelt key fails the run at this step and not
            // as a malformed line.
            const SDL_Keycode code = SDL_GetKeyFromName(step.text.c_str());
            if (code == SDLK_UNKNOWN) {
                expected = "a key SDL knows by the name " + Quote(step.text);
                found = "no such key";
                return false;
            }
            app_.PressKey(code);  // the same events a keyboard sends
            return true;
        }
        case StepKind::Type:
            return check(ui.Type(step.path, step.text), "a text input at " + step.path.text);
        case StepKind::Slide:
            return check(ui.Slide(step.path, step.number), fmt::format("a slider at {} taking {}", step.path.text, step.number));
        case StepKind::Select:
            return check(ui.Select(step.path, step.index),
                         fmt::format("a list or choice box at {} with an item {}", step.path.text, step.index));
        case StepKind::Advance:
            Advance(step.number);
            return true;
        case StepKind::ExpectText:
            return check(ui.ExpectText(step.path, step.text), "text " + Quote(step.text));
        case StepKind::ExpectPage:
            return check(ui.ExpectPage(step.path, step.text, step.index),
                         fmt::format("page switch {} on page {}", step.text, step.index));
        case StepKind::ExpectVisible:
            return check(ui.ExpectVisible(step.path), step.path.text + " shown");
        case StepKind::ExpectGone:
            return check(ui.ExpectGone(step.path), step.path.text + " gone or hidden");
        case StepKind::ExpectRecord: {
            // Set before the checks because all the failures below share it.
            expected = fmt::format("{}{} = {}", step.text, step.pointer, step.value.dump());
            const auto stored = ReadStored(step.text);
            if (!stored) {
                found = "no record under " + Quote(step.text);
                return false;
            }
            const auto record = AsJson(*stored);
            const nlohmann::json::json_pointer pointer(step.pointer);
            // Asked first because at() throws on a missing path, which would be reported as an
            // error of the step and not as a missing field. The empty pointer matches the whole
            // record.
            if (!record.contains(pointer)) {
                found = fmt::format("no {} in the record", step.pointer);
                return false;
            }
            const auto& value = record.at(pointer);
            // A bare word in the script is text; the stored value may be a number or a flag of that text.
            const bool same = value == step.value || (step.value.is_string() && !value.is_string() &&
                                                      value.dump() == step.value.get<std::string>());
            // The looser match goes one way only: "42" in quotes in the script matches a stored
            // number 42, but a bare 42 does not match a stored string "42".
            if (same) return true;
            found = value.dump();
            return false;
        }
        case StepKind::ExpectAnalytics: {
            std::vector<std::string> seen;
            if (AnalyticsLogHas(step.text, seen)) return true;
            expected = "analytics event " + Quote(step.text);
            // The names that were logged are listed, so that a misspelt event is easy to spot.
            found = seen.empty() ? "no analytics events" : "only " + nlohmann::json(seen).dump();
            return false;
        }
        case StepKind::ExpectQuit:
            // An app that had quit was already answered at the top of this function, so a step
            // that gets here normally fails.
            if (app_.QuitRequested()) return true;
            expected = "the app to have quit";
            found = "the app still running";
            return false;
        // Prints and never judges: a key that is not there gives "(not set)" and the step still
        // passes.
        case StepKind::Dump: {
            const auto stored = ReadStored(step.text);
            out_ << step.text << " = " << (stored ? AsJson(*stored).dump(2) : std::string("(not set)")) << "\n";
            return true;
        }
        case StepKind::Explore: {
            // VELTRANE_EXPLORE_SEED replays a walk that failed; VELTRANE_EXPLORE_STEPS makes it longer.
            ExploreOptions o{static_cast<long>(step.index), step.seed, scriptFolder_};
            // A walk other than the script's own meets other controls: it lists the unscripted ones only.
            if (const char* seed = std::getenv("VELTRANE_EXPLORE_SEED"); seed && *seed) {
                // A variable that is set but empty counts as unset. Each of the two replaces only
                // its own value and leaves the other as the script gave it, but either one alone
                // turns failOnUnscripted off.
                o.seed = std::strtoull(seed, nullptr, 10);
                o.failOnUnscripted = false;
            }
            if (const char* steps = std::getenv("VELTRANE_EXPLORE_STEPS"); steps && *steps) {
                o.steps = std::strtol(steps, nullptr, 10);
                o.failOnUnscripted = false;
            }
            if (ExploreGame(app_, *this, o, out_)) return true;
            expected = "every check of the walk to hold, and every control it tapped scripted or explained";
            // Names o.seed and not the script's seed, so the report gives the walk that really ran
            // even when the environment chose it.
            found = fmt::format("a failure in the walk of seed {} (above)", o.seed);
            return false;
        }
        case StepKind::TestAddCash: {
            // Not a player's move: a script that needs more cash than its run has earned yet says so.
            auto& data = DataController::inst();
            // setCash is given the new total, not the difference: 500 added to 200 passes 700. The
            // event is raised afterwards, so that its handlers find the new amount.
            data.setCash(data.getUserData().Cash + static_cast<std::int64_t>(step.index), "test preparation");
            UIEventCenter::Instance().ReflashUserResource.Raise();
            return true;
        }
        case StepKind::Screenshot:
            // Caught here and not in Run, so that the report can name the picture. An absolute
            // name replaces the folder altogether, by the rules of the path's / operator.
            try {
                // A relative name goes to the --screenshots folder, else beside the saved game: never into
                // whatever folder the game was started from.
                const std::filesystem::path file =
                    app_.Options().screenshots.value_or(Paths::DataFolder()) / std::filesystem::path(step.text);
                app_.Draw(&file);
                out_ << "screenshot " << file.string() << "\n";
                return true;
            } catch (const std::exception& e) {
                expected = "a screenshot saved as " + step.text;
                found = e.what();
                return false;
            }
    }
    // Each StepKind returns from its own case above. A new kind needs a case too, or its steps
    // would count as passed without doing anything.
    return true;
}

// Needs no runner and no app, so a script can be checked before a game is started.
int ScriptRunner::ReportErrors(const Script& script, std::ostream& out) {
    if (script.errors.empty()) return 0;
    for (const auto& e : script.errors) out << fmt::format("line {}: {}\n  {}\n", e.line, e.source, e.message);
    out << script.errors.size() << " malformed line(s); nothing was run\n";
    return 2;
}

int ScriptRunner::Run(const Script& script) {
    // Comes before the first frame, so a script with even one malformed line leaves the app
    // untouched.
    if (const int status = ReportErrors(script, out_)) return status;
    app_.Draw();  // the first frame, as a window would show it
    for (const auto& step : script.steps) {
        std::string expected, found;
        bool passed = false;
        try {
            // An exception fails the step like an unmet expectation, and its message replaces
            // whatever the step had written into the two strings. The run then ends with status 1
            // and its line is still reported.
            passed = RunStep(step, expected, found);
        } catch (const std::exception& e) {
            expected = "the step to run";
            found = std::string("an error: ") + e.what();
        }
        if (!passed) {
            Fail(step, expected, found);
            return 1;
        }
    }
    out_ << script.steps.size() << " steps passed\n";
    return 0;
}
