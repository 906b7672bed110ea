#pragma once
// The script harness's hands and eyes on the UI: find a control by path, act on it the way a player
// would, and read what it shows. Each call answers with what it found when that is not what was asked.
#include <cstddef>
#include <string>

#include "app/ScriptParser.h"

struct StepOutcome {
    bool ok = true;
    std::string found;  // when not ok: what was there instead ("no child \"m_n52\" in UIAgeFit", "\"v 0.1\"")

    static StepOutcome Ok() { return {}; }
    static StepOutcome Fail(std::string found) { return {false, std::move(found)}; }
};

class ScriptUi {
public:
    virtual ~ScriptUi() = default;
    virtual StepOutcome Click(const ScriptPath& path) = 0;
    // Holds a press on the control; the harness advances time, then calls EndPress.
    virtual StepOutcome BeginPress(const ScriptPath& path) = 0;
    virtual StepOutcome EndPress() = 0;
    virtual StepOutcome Type(const ScriptPath& path, const std::string& text) = 0;
    virtual StepOutcome Slide(const ScriptPath& path, double value) = 0;
    virtual StepOutcome Select(const ScriptPath& path, std::size_t index) = 0;
    virtual StepOutcome ExpectText(const ScriptPath& path, const std::string& text) = 0;
    virtual StepOutcome ExpectPage(const ScriptPath& path, const std::string& pageSwitch, std::size_t index) = 0;
    virtual StepOutcome ExpectVisible(const ScriptPath& path) = 0;
    virtual StepOutcome ExpectGone(const ScriptPath& path) = 0;
    // Where a player would tap the control: the middle of its box, in the window's output pixels.
    virtual StepOutcome Locate(const ScriptPath& path, float& x, float& y) = 0;
    // What the control shows as its text.
    virtual StepOutcome ReadText(const ScriptPath& path, std::string& text) = 0;
};
