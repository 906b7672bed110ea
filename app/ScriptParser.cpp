/*
 * Turns script text into steps and a list of complaints, without touching the game. ParseScript
 * cuts the text into lines, looks up the first word in the Commands table and hands what is left,
 * held in a Parse cursor, to that command's reader. The reader takes its arguments from left to
 * right, fills one ScriptStep and answers with a complaint, or with an empty string when the line
 * is good. A bad line is noted and parsing goes on, so a single pass finds the bad lines of the
 * whole script.
 */
#include "app/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "core/ParseReal.h"

namespace {

// A cursor over one line. It holds a view into the script's text, not a copy, so it must not
// outlive that text; whatever a step keeps is copied into its own strings.
struct Parse {
    std::string_view rest;  // what is left of the line after the command word

    // '\r' is dropped at the end only, which is where a file with Windows line ends leaves it.
    // Word and Text both trim first, so the last argument never carries it.
    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
        return s;
    }
    // The next blank-separated word, or empty when the line is used up.
    std::string_view Word() {
        rest = Trim(rest);
        // The blank after the word stays in rest; the next call trims it away.
        std::size_t end = 0;
        while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
        const auto word = rest.substr(0, end);
        rest.remove_prefix(end);
        return word;
    }
    // The rest of the line as text; one pair of surrounding double quotes is removed.
    std::string Text() {
        auto t = Trim(rest);
        // Text uses up the line, so a reader that ends with it has nothing left to hand to Done.
        rest = {};
        // The size check keeps a single quote mark from counting as both ends, where size() - 2
        // would wrap round. Two quotes alone give the empty text, and quotes inside the text stay.
        if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
        return std::string(t);
    }
    bool AtEnd() const { return Trim(rest).empty(); }
};

// The number must fill the whole word, so "1.5s" is refused instead of being read as 1.5. Infinity
// and NaN are refused too, since a frame count or slider value could not be worked out from them.
std::optional<double> ToNumber(std::string_view word) {
    double v = 0;
    const auto [p, ec] = ParseReal(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// from_chars takes no sign for an unsigned type, so "-1" and "+1" are refused, as are "3x" and a
// number too large for size_t. ParseScriptPath relies on this strictness to tell an index from a
// name.
std::optional<std::size_t> ToIndex(std::string_view word) {
    std::size_t v = 0;
    if (word.empty()) return std::nullopt;
    const auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || p != word.data() + word.size()) return std::nullopt;
    return v;
}

// Reads the arguments of one command into the step; returns the complaint, or empty when well formed.
using ArgReader = std::function<std::string(Parse&, ScriptStep&)>;

// The path's own complaint is passed on unchanged, so the message names the exact fault in the
// path. The step's path is set only when the whole word parses.
std::string NeedPath(Parse& p, ScriptStep& s) {
    const auto word = p.Word();
    if (word.empty()) return "a control path is missing";
    std::string why;
    auto path = ParseScriptPath(word, &why);
    if (!path) return why;
    s.path = std::move(*path);
    return {};
}

// Zero is allowed; a negative time is not, because Advance in the runner only moves forward.
std::string NeedSeconds(Parse& p, ScriptStep& s) {
    const auto word = p.Word();
    const auto v = ToNumber(word);
    if (!v || *v < 0) return fmt::format("expected seconds (a number of at least 0), found \"{}\"", word);
    s.number = *v;
    return {};
}

std::string NeedIndex(Parse& p, ScriptStep& s) {
    const auto word = p.Word();
    const auto v = ToIndex(word);
    if (!v) return fmt::format("expected an index (a whole number from 0), found \"{}\"", word);
    s.index = *v;
    return {};
}

// Words left over are an error, not ignored: "click A/b c" complains about "c", which catches a
// path typed with a blank in it.
std::string Done(Parse& p) {
    if (!p.AtEnd()) return fmt::format("unexpected \"{}\" at the end of the line", Parse::Trim(p.rest));
    return {};
}

// Builds one reader out of several. The comma fold runs them in the order given, and once one has
// complained the others are skipped, so the first fault is the one reported. Done runs only after
// all of them succeed. The readers are captured by copy because the returned function outlives
// this call. With no readers, as for "release", just Done is left and run goes unused.
template <class... Readers>
ArgReader Args(Readers... readers) {
    return [=](Parse& p, ScriptStep& s) {
        std::string why;
        [[maybe_unused]] auto run = [&](auto reader) {
            if (why.empty()) why = reader(p, s);
        };
        (run(readers), ...);
        return why.empty() ? Done(p) : why;
    };
}

struct Command {
    StepKind kind;
    ArgReader read;
};

// Built on the first call and kept for the whole run. std::less<> lets find take a string_view
// without building a string. StepKindName searches the same table backwards, so a kind should
// stand under one name only.
const std::map<std::string, Command, std::less<>>& Commands() {
    static const std::map<std::string, Command, std::less<>> commands = {
        {"click", {StepKind::Click, Args(NeedPath)}},
        {"longpress", {StepKind::LongPress, Args(NeedPath, NeedSeconds)}},
        {"press", {StepKind::Press, Args(NeedPath)}},
        {"release", {StepKind::Release, Args()}},
        {"key",
         {StepKind::Key,
          [](Parse& p, ScriptStep& s) {
              // The name is a single word, and only its presence is checked here. Whether SDL
              // knows the key is found out when the step runs.
              s.text = std::string(p.Word());
              if (s.text.empty()) return std::string("the key's name is missing (Space, 1, Escape ...)");
              return Done(p);
          }}},
        {"type",
         {StepKind::Type,
          [](Parse& p, ScriptStep& s) {
              auto why = NeedPath(p, s);
              if (!why.empty()) return why;
              s.text = p.Text();
              return std::string();
          }}},
        {"slide",
         {StepKind::Slide,
          [](Parse& p, ScriptStep& s) {
              auto why = NeedPath(p, s);
              if (!why.empty()) return why;
              const auto word = p.Word();
              const auto v = ToNumber(word);
              // Unlike seconds, a slider value may be negative; its range is left to the control.
              if (!v) return fmt::format("expected a slider value (a number), found \"{}\"", word);
              s.number = *v;
              return Done(p);
          }}},
        {"select", {StepKind::Select, Args(NeedPath, NeedIndex)}},
        {"advance", {StepKind::Advance, Args(NeedSeconds)}},
        {"expect-text",
         {StepKind::ExpectText,
          [](Parse& p, ScriptStep& s) {
              auto why = NeedPath(p, s);
              if (!why.empty()) return why;
              s.text = p.Text();
              return std::string();
          }}},
        {"expect-page",
         {StepKind::ExpectPage,
          [](Parse& p, ScriptStep& s) {
              auto why = NeedPath(p, s);
              if (!why.empty()) return why;
              s.text = std::string(p.Word());
              if (s.text.empty()) return std::string("the page switch's name is missing");
              why = NeedIndex(p, s);
              return why.empty() ? Done(p) : why;
          }}},
        {"expect-visible", {StepKind::ExpectVisible, Args(NeedPath)}},
        {"expect-gone", {StepKind::ExpectGone, Args(NeedPath)}},
        {"expect-record",
         {StepKind::ExpectRecord,
          [](Parse& p, ScriptStep& s) {
              s.text = std::string(p.Word());
              if (s.text.empty()) return std::string("the record's key is missing");
              s.pointer = std::string(p.Word());
              if (s.pointer.empty()) return std::string("the JSON pointer is missing (\"/\" + field, or \"\" for all)");
              // Word keeps quote marks, so the script's "" arrives as two characters and becomes
              // the empty pointer, which means the whole record. The check for a missing word has
              // to come first, or the two cases would look alike.
              if (s.pointer == "\"\"") s.pointer.clear();
              // Built only to see whether it throws. A bad pointer is thus reported with its line
              // before anything runs, and the runner can build it again without a syntax error.
              try {
                  (void)nlohmann::json::json_pointer(s.pointer);
              } catch (const std::exception&) {
                  return fmt::format("\"{}\" is not a JSON pointer (it starts with \"/\", e.g. /Cash)", s.pointer);
              }
              // Text() is not used here because it would strip the quotes that JSON needs: "42" in
              // quotes must stay a string, while a bare 42 becomes a number.
              const auto raw = Parse::Trim(p.rest);
              if (raw.empty()) return std::string("the expected value is missing");
              p.rest = {};
              // JSON when it reads as JSON; otherwise the words are the expected text.
              s.value = nlohmann::json::parse(raw, nullptr, false);
              if (s.value.is_discarded()) s.value = std::string(raw);
              return std::string();
          }}},
        {"expect-analytics",
         {StepKind::ExpectAnalytics,
          [](Parse& p, ScriptStep& s) {
              s.text = std::string(p.Word());
              if (s.text.empty()) return std::string("the event's name is missing");
              return Done(p);
          }}},
        {"expect-quit", {StepKind::ExpectQuit, Args()}},
        {"dump",
         {StepKind::Dump,
          [](Parse& p, ScriptStep& s) {
              s.text = std::string(p.Word());
              if (s.text.empty()) return std::string("the record's key is missing");
              return Done(p);
          }}},
        {"explore",
         {StepKind::Explore,
          [](Parse& p, ScriptStep& s) {
              auto why = NeedIndex(p, s);
              if (!why.empty()) return why;
              const auto word = p.Word();
              // Read straight into the 64-bit seed, since ToIndex is limited to size_t, which can
              // be narrower. "explore 500 7" gives index 500 and seed 7.
              const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), s.seed);
              if (word.empty() || ec != std::errc() || end != word.data() + word.size())
                  return fmt::format("expected the walk's seed (a whole number from 0), found \"{}\"", word);
              return Done(p);
          }}},
        {"test-add-cash",
         {StepKind::TestAddCash,
          [](Parse& p, ScriptStep& s) {
              const auto word = p.Word();
              const auto v = ToIndex(word);
              if (!v) return fmt::format("expected an amount of cash (a whole number from 0), found \"{}\"", word);
              s.index = *v;
              return Done(p);
          }}},
        {"screenshot",
         {StepKind::Screenshot,
          [](Parse& p, ScriptStep& s) {
              s.text = p.Text();
              // At least five characters means a name before ".png", and it also keeps size() - 4
              // from wrapping on a short text. The ending must be in lower case.
              if (s.text.size() < 5 || s.text.substr(s.text.size() - 4) != ".png")
                  return fmt::format("expected a file name ending in .png, found \"{}\"", s.text);
              return std::string();
          }}},
    };
    return commands;
}

}  // namespace

std::optional<ScriptPath> ParseScriptPath(std::string_view text, std::string* why) {
    auto fail = [&](std::string message) -> std::optional<ScriptPath> {
        if (why) *why = std::move(message);
        return std::nullopt;
    };
    ScriptPath path;
    path.text = std::string(text);
    std::size_t start = 0;
    // With <=, a '/' at the end still gets one more pass, finds an empty segment and fails, and so
    // does an empty text. "m_UI/2" has 6 characters: the name "m_UI" ends at 4, the index 2 starts
    // at 5, then start becomes 7 and the loop ends.
    while (start <= text.size()) {
        const auto end = std::min(text.find('/', start), text.size());
        const auto segment = text.substr(start, end - start);
        if (segment.empty()) return fail(fmt::format("\"{}\" has an empty part (two '/' in a row, or one at an end)", text));
        ScriptPath::Segment s;
        // A segment that reads as a number is taken as an index, so a child whose name is all
        // digits cannot be reached by that name.
        if (auto index = ToIndex(segment)) {
            if (path.segments.empty()) return fail(fmt::format("\"{}\" must start with a screen name, not a number", text));
            s.index = index;
        } else {
            s.name = std::string(segment);
        }
        path.segments.push_back(std::move(s));
        start = end + 1;
    }
    return path;
}

Script ParseScript(std::string_view text) {
    Script script;
    int lineNo = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const auto raw = text.substr(start, end - start);
        // Steps over the line break. On a last line without one, start ends up past the text and
        // the loop stops.
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers match those in an
        // editor.
        ++lineNo;

        Parse p{raw};
        const auto trimmed = Parse::Trim(raw);
        // '#' counts only as the first character of a line; further on it belongs to the
        // arguments.
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const auto word = p.Word();
        const auto it = Commands().find(word);
        if (it == Commands().end()) {
            script.errors.push_back({lineNo, std::string(trimmed), fmt::format("unknown step \"{}\"", word)});
            continue;
        }
        ScriptStep step;
        step.kind = it->second.kind;
        step.line = lineNo;
        step.source = std::string(trimmed);
        // The reader may have filled part of the step before it complained; such a step is
        // dropped.
        if (auto why = it->second.read(p, step); !why.empty()) {
            script.errors.push_back({lineNo, std::string(trimmed), std::move(why)});
            continue;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

// The view points at a key of the static table, so it stays valid after the return. A kind that is
// not in the table gives "?".
std::string_view StepKindName(StepKind kind) {
    for (const auto& [name, command] : Commands())
        if (command.kind == kind) return name;
    return "?";
}
