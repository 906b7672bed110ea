/*
 * Sizes and places a grip on its track from two fractions, and turns a drag of the grip back into
 * a fraction for the pane. The drag handler only tells the pane; the grip itself moves through
 * SetScrollPerc.
 */
#include "ui/GScrollBar.h"

#include <algorithm>

#include "ui/ScrollPane.h"

void GScrollBar::SetDisplayPerc(float p) {
    display_ = std::clamp(p, 0.f, 1.f);
    if (grip_ && bar_) grip_->SetHeight(std::max(24.f, bar_->Height() * display_));
    SetVisible(display_ < 0.999f);
    // The grip's travel depends on its height, so the position is applied again: a 200 bar at 0.25
    // gives a 50 grip, and position 0.5 puts it 75 down.
    SetScrollPerc(perc_);
}

void GScrollBar::SetScrollPerc(float p) {
    perc_ = std::clamp(p, 0.f, 1.f);
    if (grip_ && bar_) grip_->SetY(bar_->Y() + (bar_->Height() - grip_->Height()) * perc_);
}

void GScrollBar::ConstructExtension(const ComponentDef&) {
    grip_ = GetChild("grip");
    bar_ = GetChild("bar");
    if (!grip_) return;
    grip_->onTouchBegin.Add([this](EventContext& ev) {
        dragOffset_ = RootToLocal(ev.position).y - grip_->Y();
        ev.StopPropagation();
    });
    grip_->onTouchMove.Add([this](EventContext& ev) {
        if (!pane_ || !bar_) return;
        const float room = bar_->Height() - grip_->Height();
        const float y = RootToLocal(ev.position).y - dragOffset_ - bar_->Y();
        pane_->SetPercY(room > 0 ? y / room : 0);
        ev.StopPropagation();
    });
}
