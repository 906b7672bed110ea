#pragma once
// What an input handler learns about the event it handles. Touch events bubble from the object under
// the pointer up through its parents; a handler may stop that.
#include "ui/Geometry.h"

class GObject;

struct EventContext {
    GObject* sender = nullptr;     // the object whose signal is being raised
    GObject* initiator = nullptr;  // the deepest object under the pointer
    Vec2 position;                 // pointer position in root (logical) coordinates
    int button = 0;                // 0 left, 1 middle, 2 right
    float wheel = 0;               // wheel steps, positive = towards the user (scroll down)
    bool stopped = false;
    void StopPropagation() { stopped = true; }
};
