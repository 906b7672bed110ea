/*
 * Keeps the scroll position of an owner's content within range and moves it by code, wheel, drag
 * or inertia. A move ends in Clamp and then Changed, which lays out the bar and raises onScroll;
 * an animated one only sets target_ and leaves the moving to Tick. A drag runs BeginDrag, DragTo,
 * EndDrag, and Tick then coasts on the speed left in velocity_. An animation takes precedence over
 * coasting, and Tick does nothing during a drag.
 */
#include "ui/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "ui/GComponent.h"
#include "ui/GScrollBar.h"

ScrollPane::ScrollPane(GComponent* owner, bool vertical, bool horizontal)
    : owner_(owner), vertical_(vertical), horizontal_(horizontal) {}

ScrollPane::~ScrollPane() { delete bar_; }

Vec2 ScrollPane::ViewSize() const {
    const Insets m = owner_->Margin();
    return {std::max(0.f, owner_->Width() - m.left - m.right), std::max(0.f, owner_->Height() - m.top - m.bottom)};
}

float ScrollPane::MaxX() const { return std::max(0.f, content_.x - ViewSize().x); }
float ScrollPane::MaxY() const { return std::max(0.f, content_.y - ViewSize().y); }

void ScrollPane::SetContentSize(float w, float h) {
    content_ = {w, h};
    // Shrinking content can leave the position past the end: at 300 with a view of 200, content
    // cut from 500 to 400 pulls it back to 200.
    Clamp();
    Changed();
}

void ScrollPane::Clamp() {
    pos_.x = horizontal_ ? std::clamp(pos_.x, 0.f, MaxX()) : 0.f;
    pos_.y = vertical_ ? std::clamp(pos_.y, 0.f, MaxY()) : 0.f;
}

void ScrollPane::Changed() {
    if (bar_) {
        const Vec2 view = ViewSize();
        const Insets m = owner_->Margin();
        bar_->SetSize(bar_->Width(), owner_->Height());
        // The bar is drawn with the content, so it is placed in content coordinates.
        bar_->SetXY(owner_->Width() - bar_->Width() - m.left + pos_.x, -m.top + pos_.y);
        bar_->SetDisplayPerc(content_.y > 0 ? view.y / content_.y : 1.f);
        bar_->SetScrollPerc(MaxY() > 0 ? pos_.y / MaxY() : 0.f);
    }
    onScroll.Raise();
}

void ScrollPane::SetScrollBar(GScrollBar* bar) {
    delete bar_;
    bar_ = bar;
    if (bar_) {
        bar_->SetTarget(this);
        bar_->AttachTo(owner_);
        Changed();
    }
}

void ScrollPane::SetPosX(float x, bool animated) {
    if (animated) {
        // The other axis keeps its running target, so ScrollTop's two calls merge into one move to
        // (0, 0).
        target_ = {x, animating_ ? target_.y : pos_.y};
        animating_ = true;
        velocity_ = {};
        StartTicking();
        return;
    }
    pos_.x = x;
    Clamp();
    Changed();
}

void ScrollPane::SetPosY(float y, bool animated) {
    if (animated) {
        target_ = {animating_ ? target_.x : pos_.x, y};
        animating_ = true;
        velocity_ = {};
        StartTicking();
        return;
    }
    // Otherwise the next Tick could carry the position away from y.
    animating_ = false;
    velocity_ = {};
    pos_.y = y;
    Clamp();
    Changed();
}

float ScrollPane::PercY() const { return MaxY() > 0 ? pos_.y / MaxY() : 0.f; }
void ScrollPane::SetPercY(float p, bool animated) { SetPosY(std::clamp(p, 0.f, 1.f) * MaxY(), animated); }

void ScrollPane::ScrollToView(const GObject* child, bool animated) {
    if (!child) return;
    const Vec2 view = ViewSize();
    // Moves by the least that shows the child: with a view 100 high at 0, a child at 150 of height
    // 40 gives y = 90.
    float y = pos_.y, x = pos_.x;
    if (child->Y() < y) y = child->Y();
    else if (child->Y() + child->Height() > y + view.y) y = child->Y() + child->Height() - view.y;
    if (child->X() < x) x = child->X();
    else if (child->X() + child->Width() > x + view.x) x = child->X() + child->Width() - view.x;
    if (horizontal_) SetPosX(x, animated);
    if (vertical_) SetPosY(y, animated);
}

bool ScrollPane::CanScroll(Vec2 d) const {
    // The axis with the larger movement decides, and a tie counts as vertical.
    if (vertical_ && MaxY() > 0 && std::fabs(d.y) >= std::fabs(d.x)) return true;
    return horizontal_ && MaxX() > 0 && std::fabs(d.x) > std::fabs(d.y);
}

void ScrollPane::OnWheel(float steps) {
    constexpr float kStep = 80;
    if (vertical_ && MaxY() > 0) SetPosY(pos_.y + steps * kStep);
    else if (horizontal_) SetPosX(pos_.x + steps * kStep);
}

void ScrollPane::BeginDrag(Vec2 p) {
    dragging_ = true;
    animating_ = false;
    velocity_ = {};
    last_ = p;
    StopTicking();
}

void ScrollPane::DragTo(Vec2 p, float dt) {
    if (!dragging_) return;
    const Vec2 d{p.x - last_.x, p.y - last_.y};
    last_ = p;
    if (horizontal_) pos_.x -= d.x;
    if (vertical_) pos_.y -= d.y;
    Clamp();
    // A dt of 0 would divide by zero. At a steady 1000 pixels a second the average reads 600, 840,
    // 936.
    if (dt > 0) {
        // A short running average, so the flick speed is that of the last few moves.
        velocity_.x = velocity_.x * 0.4f + (-d.x / dt) * 0.6f;
        velocity_.y = velocity_.y * 0.4f + (-d.y / dt) * 0.6f;
    }
    Changed();
}

void ScrollPane::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    if (std::fabs(velocity_.x) > 60 || std::fabs(velocity_.y) > 60) StartTicking();
}

void ScrollPane::Tick(float dt) {
    if (dragging_) return;
    if (animating_) {
        // At dt = 1/60, k is 0.2, so 100 pixels left become 80, then 64; from 1/12 s up, the cap
        // of 1 lands on the target rather than past it.
        const float k = std::min(1.f, dt * 12);
        pos_.x += (target_.x - pos_.x) * k;
        pos_.y += (target_.y - pos_.y) * k;
        if (std::fabs(target_.x - pos_.x) < 0.5f && std::fabs(target_.y - pos_.y) < 0.5f) {
            pos_ = target_;
            animating_ = false;
            StopTicking();
        }
        Clamp();
        Changed();
        return;
    }
    pos_.x += velocity_.x * dt;
    pos_.y += velocity_.y * dt;
    // As a power of dt the slowing doesn't depend on the frame rate: 1000 falls to 200 in half a
    // second, in however many ticks.
    const float decay = std::pow(0.04f, dt);  // loses 96 % of its speed per second
    velocity_.x *= decay;
    velocity_.y *= decay;
    // A position changed by Clamp has hit an edge, so that axis loses its speed and ticking can
    // end.
    const Vec2 before = pos_;
    Clamp();
    if (before.x != pos_.x) velocity_.x = 0;
    if (before.y != pos_.y) velocity_.y = 0;
    if (std::fabs(velocity_.x) < 20 && std::fabs(velocity_.y) < 20) StopTicking();
    Changed();
}
