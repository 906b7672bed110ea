/*
 * Turns the steppers and the typed text into slider moves. Each input ends in MoveTo, which clamps
 * the number, sets the slider and calls the window's refresh; the window's own quantity function
 * is then read back for the next step or the field's text.
 */
#include "screens/main/QuantityEntry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/GButton.h"
#include "ui/GSlider.h"
#include "ui/GTextInput.h"

void QuantityEntry::Wire(GSlider* slider, GButton* minus, GButton* plus, GTextInput* typed,
                         std::function<std::int64_t()> quantity, std::function<void()> changed) {
    slider_ = slider;
    typed_ = typed;
    quantity_ = std::move(quantity);
    changed_ = std::move(changed);
    // The handlers keep this pointer, so the entry has to outlive the widgets' events and stay at
    // its address.
    minus->onClick.Add([this](EventContext&) { MoveTo(quantity_() - 1); });
    plus->onClick.Add([this](EventContext&) { MoveTo(quantity_() + 1); });
    typed->onChanged.Add([this] { MoveTo(Parse(typed_->Text())); });
    // Leaving the field shows the quantity taken (a typed amount above the most is cut to it).
    typed->onFocusOut.Add([this] { typed_->SetText(std::to_string(quantity_())); });
    Show(quantity_());
}

// The slider's upper end cut to whole units: 12.7 gives 12, while 0.8 or no slider gives 0.
std::int64_t QuantityEntry::Most() const {
    return slider_ && slider_->Max() >= 1 ? static_cast<std::int64_t>(std::floor(slider_->Max())) : 0;
}

std::int64_t QuantityEntry::Parse(const std::string& text) const {
    std::int64_t units = 0;
    const std::int64_t most = Most();
    for (const char c : text) {
        // Other characters are skipped, a minus sign too: with a most of 100, "12a5" grows 1, 12,
        // then 125 cut to 100.
        if (c < '0' || c > '9') continue;
        units = std::min(most, units * 10 + (c - '0'));  // capped as it grows: no overflow
    }
    return units;
}

void QuantityEntry::MoveTo(std::int64_t units) {
    if (!slider_) return;
    const std::int64_t most = Most();
    if (most < 1) return;  // nothing to choose: the slider stays where it rests
    slider_->SetValue(static_cast<double>(std::clamp<std::int64_t>(units, 0, most)));
    if (changed_) changed_();
}

void QuantityEntry::Show(std::int64_t quantity) {
    // Writing into the field during typing would replace the player's half-typed text.
    if (!typed_ || typed_->Focused()) return;
    typed_->SetText(std::to_string(quantity));
}
