#pragma once
// A vertical scroll bar: its child "bar" is the track, "grip" the handle; dragging the grip scrolls
// the pane it belongs to. Hidden while everything fits.
#include "ui/GComponent.h"

class ScrollPane;

class GScrollBar : public GComponent {
public:
    void SetTarget(ScrollPane* pane) { pane_ = pane; }
    void SetDisplayPerc(float p);  // visible part of the content, 0..1
    void SetScrollPerc(float p);   // position, 0..1

protected:
    void ConstructExtension(const ComponentDef& xml) override;

private:
    ScrollPane* pane_ = nullptr;
    GObject* grip_ = nullptr;
    GObject* bar_ = nullptr;
    float display_ = 1, perc_ = 0, dragOffset_ = 0;
};
