#pragma once
// The headless script language: one step per line, '#' starts a comment line.
//
//   click PATH                  longpress PATH SECONDS       type PATH TEXT
//   press PATH                  release                      (a press held across other steps)
//   key NAME                    (a key pressed and released: Space, 1, 2, 4, Escape, M ...)
//   slide PATH VALUE            select PATH INDEX            advance SECONDS
//   expect-text PATH TEXT       expect-page PATH SWITCH INDEX
//   expect-visible PATH         expect-gone PATH             expect-record KEY JSONPOINTER VALUE
//   expect-analytics EVENT      expect-quit                  dump KEY
//   screenshot FILE.png          explore STEPS SEED           (a seeded walk: app/Explorer.h)
//   test-add-cash AMOUNT        (a test's preparation, not play: cash booked as "test preparation")
//
// A PATH is a screen name and then child names, separated by '/': m_UI_UILogo/m_btnCADPA; a number picks
// a list item by index: m_UI_UITouXiang/m_n91/2. TEXT and VALUE are the rest of the line; wrap them in
// double quotes to keep leading or trailing spaces ("" is the empty text). A VALUE that reads as JSON is
// compared as JSON (42, true, "Beijing", [1,2]); anything else is compared as text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

struct ScriptPath {
    // One segment: a child name, or an index into a list.
    struct Segment {
        std::string name;
        std::optional<std::size_t> index;
    };
    std::vector<Segment> segments;  // the first one is always a name (the screen)
    std::string text;               // as written, for messages
};

enum class StepKind {
    Click,
    LongPress,
    Press,
    Release,
    Key,
    Type,
    Slide,
    Select,
    Advance,
    ExpectText,
    ExpectPage,
    ExpectVisible,
    ExpectGone,
    ExpectRecord,
    ExpectAnalytics,
    ExpectQuit,
    Dump,
    Screenshot,
    Explore,
    TestAddCash,
};

struct ScriptStep {
    StepKind kind{};
    int line = 0;          // 1-based line in the file
    std::string source;    // the line as written
    ScriptPath path;       // steps on a control
    std::string text;      // type, expect-text; the switch name of expect-page; the record key; the file
    double number = 0.0;   // seconds (advance, longpress), the slider value
    std::size_t index = 0; // select, expect-page; the steps of explore
    std::uint64_t seed = 0; // explore
    std::string pointer;   // expect-record: a JSON pointer ("/Cash", "" for the whole record)
    nlohmann::json value;  // expect-record
};

struct ScriptError {
    int line = 0;
    std::string source;
    std::string message;
};

struct Script {
    std::vector<ScriptStep> steps;
    std::vector<ScriptError> errors;  // every malformed line, in order; the script runs only when empty
};

Script ParseScript(std::string_view text);
std::optional<ScriptPath> ParseScriptPath(std::string_view text, std::string* why = nullptr);
std::string_view StepKindName(StepKind kind);
