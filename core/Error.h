#pragma once
// The game's one error type. A failed lookup or an impossible step throws it; it ends the action that
// asked (one input event, one timer callback, one frame tick), which logs it and lets the game go on.
#include <stdexcept>
#include <string>

class PlainError : public std::runtime_error {
public:
    PlainError() : std::runtime_error("plain error") {}
    explicit PlainError(const std::string& what) : std::runtime_error(what) {}
};
