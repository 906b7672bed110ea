#pragma once
// What a player action answers: done, or refused with the notice the window shows ("你当前的现金不足").
#include <string>
#include <utility>

struct ActionResult {
    bool ok = true;
    std::string notice;

    static ActionResult Ok() { return {}; }
    static ActionResult Refuse(std::string text) { return ActionResult{false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};
