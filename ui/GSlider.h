#pragma once
// A slider: drag its child "grip" (or tap the track) to choose a value between min and max; the child
// "bar" fills up to the grip and "title" shows the value.
#include "ui/GComponent.h"

class GSlider : public GComponent {
public:
    [[nodiscard]] double Value() const { return value_; }
    void SetValue(double v);
    [[nodiscard]] double Max() const { return max_; }
    void SetMax(double m);
    [[nodiscard]] double Min() const { return min_; }
    void SetMin(double m);
    bool wholeNumbers = false;
    bool changeOnClick = true;

    Signal<> onChanged;  // the player moved it (not raised by SetValue)

    // Sets the value from a pointer position in root coordinates, as a drag does.
    void DragTo(Vec2 rootPos);

protected:
    void ConstructExtension(const ComponentDef& xml) override;
    void SetupExtension(const ChildDef& def) override;
    void OnSizeChanged() override;
    void Update();

private:
    double min_ = 0, max_ = 100, value_ = 0;
    GObject* bar_ = nullptr;
    GObject* grip_ = nullptr;
    GObject* title_ = nullptr;
    float barMaxW_ = 0, builtW_ = 0;
};
