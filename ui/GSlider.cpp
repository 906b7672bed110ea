/*
 * Maps a value between two limits to a bar width, a grip position and a rounded title, and maps a
 * pointer position back to a value. Setters and drags both end in Update, which redraws the parts
 * from value_; only a drag raises onChanged. Each of the three child parts may be absent.
 */
#include "ui/GSlider.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"

void GSlider::SetValue(double v) {
    // The limits are ordered first because clamp needs low <= high, and a caller may set min and
    // max one after the other.
    value_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    Update();
}
void GSlider::SetMax(double m) {
    max_ = m;
    SetValue(value_);
}
void GSlider::SetMin(double m) {
    min_ = m;
    SetValue(value_);
}

void GSlider::Update() {
    const double span = max_ - min_;
    const double k = span > 0 ? std::clamp((value_ - min_) / span, 0.0, 1.0) : 0.0;
    // The track grows with the component: built 200 wide with a 180 bar, then resized to 300, it
    // is 280 long.
    const float full = barMaxW_ + (w_ - builtW_);
    if (bar_) bar_->SetWidth(std::round(full * static_cast<float>(k)));
    if (grip_) grip_->SetX(std::round((bar_ ? bar_->X() : 0) + full * static_cast<float>(k) - grip_->Width() / 2));
    if (title_) title_->SetText(std::to_string(static_cast<long long>(std::round(value_))));
}

void GSlider::DragTo(Vec2 rootPos) {
    const Vec2 local = RootToLocal(rootPos);
    const float full = barMaxW_ + (w_ - builtW_);
    const float start = bar_ ? bar_->X() : 0;
    const double k = full > 0 ? std::clamp((local.x - start) / full, 0.f, 1.f) : 0.0;
    double v = min_ + (max_ - min_) * k;
    if (wholeNumbers) v = std::round(v);
    // Moves that land on the same value stay silent. With whole numbers from 0 to 10, 37% gives
    // 3.7, so 4, and onChanged fires only when that 4 is new.
    if (v == value_) return;
    SetValue(v);
    onChanged.Raise();
}

void GSlider::OnSizeChanged() {
    GComponent::OnSizeChanged();
    // A resize before construction finds no parts and no measured track, so there is nothing to
    // update yet.
    if (bar_ || grip_) Update();
}

void GSlider::ConstructExtension(const ComponentDef& xml) {
    bar_ = GetChild("bar");
    grip_ = GetChild("grip");
    title_ = GetChild("title");
    builtW_ = w_;
    barMaxW_ = bar_ ? bar_->Width() : w_;
    const Attrs& a = xml.attrs;
    try {
        if (auto* v = a.Find("min")) min_ = ParseFloat(*v);
        if (auto* v = a.Find("max")) max_ = ParseFloat(*v);
        if (auto* v = a.Find("value")) value_ = ParseFloat(*v);
        if (auto* v = a.Find("wholeNumbers")) wholeNumbers = ParseBool(*v);
    } catch (const PlainError& e) {
        throw PlainError(xml.file + ": " + e.what());
    }
    // A press on the track jumps there; moving the pressed finger drags, wherever it started.
    onTouchBegin.Add([this](EventContext& ev) {
        // With changeOnClick off, only a press on the grip or one of its direct children moves the
        // value at once.
        if (changeOnClick || ev.initiator == grip_ || (grip_ && ev.initiator && ev.initiator->Parent() == grip_)) DragTo(ev.position);
        ev.StopPropagation();
    });
    onTouchMove.Add([this](EventContext& ev) {
        DragTo(ev.position);
        ev.StopPropagation();  // a slider inside a scrolled list must not scroll it
    });
    Update();
}

void GSlider::SetupExtension(const ChildDef& def) {
    const Attrs& a = def.attrs;
    if (auto* v = a.Find("min")) min_ = ParseFloat(*v);
    if (auto* v = a.Find("max")) max_ = ParseFloat(*v);
    if (auto* v = a.Find("value")) value_ = ParseFloat(*v);
    Update();
}
