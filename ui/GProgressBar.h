#pragma once
// A progress bar: its child "bar" (or "bar_v") fills in proportion to the value; its child "title",
// when present, shows the value as a percentage or as value/max.
#include "ui/GComponent.h"

class GTweener;

enum class ProgressTitle { Percent, ValueAndMax, Value, Max };

class GProgressBar : public GComponent {
public:
    [[nodiscard]] double Value() const { return value_; }
    void SetValue(double v);
    [[nodiscard]] double Max() const { return max_; }
    void SetMax(double m);
    [[nodiscard]] double Min() const { return min_; }
    void SetMin(double m);
    ProgressTitle titleType = ProgressTitle::Percent;
    // Moves the value there over `seconds`; the tween's completion callback is the caller's to set.
    GTweener* TweenValue(double value, float seconds);

protected:
    void ConstructExtension(const ComponentDef& xml) override;
    void SetupExtension(const ChildDef& def) override;
    void OnSizeChanged() override;
    void Update();

private:
    double min_ = 0, max_ = 100, value_ = 50;
    GObject* bar_ = nullptr;
    GObject* barV_ = nullptr;
    GObject* title_ = nullptr;
    float barMaxW_ = 0, barMaxH_ = 0, barStartY_ = 0, builtW_ = 0, builtH_ = 0;
};
