#pragma once
// Scrolling of a component whose content is larger than its view: wheel, drag with inertia, a scroll
// bar, and positions set from code (reset to the start, scroll to the end, bring an item into view).
#include "core/Signal.h"
#include "ui/Geometry.h"
#include "ui/UITicker.h"

class GComponent;
class GObject;
class GScrollBar;

class ScrollPane : public Tickable {
public:
    ScrollPane(GComponent* owner, bool vertical, bool horizontal);
    ~ScrollPane() override;
    ScrollPane(const ScrollPane&) = delete;
    ScrollPane& operator=(const ScrollPane&) = delete;

    [[nodiscard]] float PosX() const { return pos_.x; }
    [[nodiscard]] float PosY() const { return pos_.y; }
    void SetPosX(float x, bool animated = false);
    void SetPosY(float y, bool animated = false);
    [[nodiscard]] float PercY() const;
    void SetPercY(float p, bool animated = false);
    void ScrollTop(bool animated = false) { SetPosY(0, animated); SetPosX(0, animated); }
    void ScrollBottom(bool animated = false) { SetPosY(MaxY(), animated); }
    void ScrollToView(const GObject* child, bool animated = false);
    [[nodiscard]] float MaxX() const;
    [[nodiscard]] float MaxY() const;
    [[nodiscard]] Vec2 ViewSize() const;
    [[nodiscard]] Vec2 ContentSize() const { return content_; }
    void SetContentSize(float w, float h);
    [[nodiscard]] bool Vertical() const { return vertical_; }
    [[nodiscard]] bool Horizontal() const { return horizontal_; }
    [[nodiscard]] bool Dragging() const { return dragging_; }

    void SetScrollBar(GScrollBar* bar);  // owned by the pane
    [[nodiscard]] GScrollBar* ScrollBar() const { return bar_; }

    // Input, in root coordinates. The root starts a drag once the pointer has moved far enough.
    bool CanScroll(Vec2 delta) const;
    void OnWheel(float steps);
    void BeginDrag(Vec2 p);
    void DragTo(Vec2 p, float dt);
    void EndDrag();
    void Tick(float dt) override;

    Signal<> onScroll;

private:
    void Clamp();
    void Changed();
    GComponent* owner_;
    bool vertical_, horizontal_;
    Vec2 pos_, content_, target_, velocity_, last_;
    bool dragging_ = false, animating_ = false;
    GScrollBar* bar_ = nullptr;
};
