#pragma once
// The − / + steppers and the typed amount beside a quantity slider (buying goods, buying and selling
// shares): each sets the slider to a whole number of units within its range and then tells the window,
// as a drag would. The slider keeps its own behaviour.
#include <cstdint>
#include <functional>
#include <string>

class GButton;
class GSlider;
class GTextInput;

class QuantityEntry {
public:
    // quantity: the window's quantity for the slider's value; changed: the window's refresh after a move.
    void Wire(GSlider* slider, GButton* minus, GButton* plus, GTextInput* typed, std::function<std::int64_t()> quantity,
              std::function<void()> changed);
    // The quantity into the typed field, unless the player is typing in it.
    void Show(std::int64_t quantity);
    // The most whole units the slider offers (0 when it offers none).
    [[nodiscard]] std::int64_t Most() const;
    // A typed text as a quantity within the slider's range: its digits, 0 without any.
    [[nodiscard]] std::int64_t Parse(const std::string& text) const;

private:
    void MoveTo(std::int64_t units);
    GSlider* slider_ = nullptr;
    GTextInput* typed_ = nullptr;
    std::function<std::int64_t()> quantity_;
    std::function<void()> changed_;
};
