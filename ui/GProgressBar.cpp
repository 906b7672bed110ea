/*
 * Sizes one or two bar children and fills a title from a value between a minimum and a maximum.
 * ConstructExtension records the authored sizes as a baseline; after that, each setter, tween step
 * or resize goes through Update, which works everything out again from that baseline. Nothing is
 * derived from the bar's current size, so rounding errors do not pile up.
 */
#include "ui/GProgressBar.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "ui/GTween.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"

void GProgressBar::SetValue(double v) {
    value_ = v;
    Update();
}
void GProgressBar::SetMax(double m) {
    max_ = m;
    Update();
}
void GProgressBar::SetMin(double m) {
    min_ = m;
    Update();
}

GTweener* GProgressBar::TweenValue(double v, float seconds) {
    // Ends an earlier value tween, so two of them do not write the value in turn. It stops other
    // tweens targeting this bar as well.
    GTween::Kill(this);
    // The callback captures this, so the target must be set: it is how the object's destructor
    // finds and kills the tween.
    return GTween::To(static_cast<float>(value_), static_cast<float>(v), seconds)
        ->SetEase(Ease::Linear)
        ->SetTarget(this)
        ->OnUpdate([this](GTweener& t) { SetValue(t.Value()); });
}

void GProgressBar::Update() {
    const double span = max_ - min_;
    // The fraction is limited to 0..1 but value_ is not: 250 of 200 draws a full bar and can still
    // read "250/200". An empty or reversed range counts as 0.
    const double k = span > 0 ? std::clamp((value_ - min_) / span, 0.0, 1.0) : 0.0;
    const float growW = w_ - builtW_, growH = h_ - builtH_;
    if (bar_) {
        // The bar grows by as much as the component did. Authored 180 wide in a 200 wide component
        // that is now 260, it is 240 when full and 60 at a quarter.
        bar_->SetWidth(std::round((barMaxW_ + growW) * static_cast<float>(k)));
        bar_->SetVisible(k > 0);
    }
    if (barV_) {
        const float full = barMaxH_ + growH;
        const float hh = std::round(full * static_cast<float>(k));
        barV_->SetHeight(hh);
        // With start 10, full height 100 and a quarter filled, the height is 25 and y is 85, so
        // the bottom edge stays at 110.
        barV_->SetY(barStartY_ + full - hh);  // fills from the bottom up
        barV_->SetVisible(k > 0);
    }
    if (title_) {
        switch (titleType) {
            // Rounded down, so 99.9% still reads "99%" and "100%" appears only when full.
            case ProgressTitle::Percent: title_->SetText(std::to_string(static_cast<long long>(std::floor(k * 100))) + "%"); break;
            case ProgressTitle::ValueAndMax:
                title_->SetText(std::to_string(static_cast<long long>(std::round(value_))) + "/" + std::to_string(static_cast<long long>(std::round(max_))));
                break;
            case ProgressTitle::Value: title_->SetText(std::to_string(static_cast<long long>(std::round(value_)))); break;
            case ProgressTitle::Max: title_->SetText(std::to_string(static_cast<long long>(std::round(max_)))); break;
        }
    }
}

void GProgressBar::OnSizeChanged() {
    GComponent::OnSizeChanged();
    // Before ConstructExtension finds the children there is no baseline to compute from.
    if (bar_ || barV_) Update();
}

void GProgressBar::ConstructExtension(const ComponentDef& xml) {
    bar_ = GetChild("bar");
    barV_ = GetChild("bar_v");
    title_ = GetChild("title");
    builtW_ = w_;
    builtH_ = h_;
    if (bar_) barMaxW_ = bar_->Width();
    if (barV_) {
        barMaxH_ = barV_->Height();
        barStartY_ = barV_->Y();
    }
    const Attrs& a = xml.attrs;
    try {
        if (auto* v = a.Find("titleType")) {
            // An unrecognised word falls back to Percent.
            titleType = *v == "valueAndMax" ? ProgressTitle::ValueAndMax : *v == "value" ? ProgressTitle::Value
                      : *v == "max" ? ProgressTitle::Max : ProgressTitle::Percent;
        }
        if (auto* v = a.Find("min")) min_ = ParseFloat(*v);
        if (auto* v = a.Find("max")) max_ = ParseFloat(*v);
        if (auto* v = a.Find("value")) value_ = ParseFloat(*v);
    } catch (const PlainError& e) {
        throw PlainError(xml.file + ": " + e.what());
    }
    Update();
}

void GProgressBar::SetupExtension(const ChildDef& def) {
    const Attrs& a = def.attrs;
    if (auto* v = a.Find("min")) min_ = ParseFloat(*v);
    if (auto* v = a.Find("max")) max_ = ParseFloat(*v);
    if (auto* v = a.Find("value")) value_ = ParseFloat(*v);
    Update();
}
