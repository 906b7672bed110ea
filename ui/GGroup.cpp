/*
 * Keeps a group and its members together in both directions: moving the group shifts the members,
 * while Layout fits the group around them.
 */
#include "ui/GGroup.h"

#include <algorithm>
#include <limits>

#include "ui/GComponent.h"

std::vector<GObject*> GGroup::Members() const {
    std::vector<GObject*> out;
    if (!parent_) return out;
    for (GObject* c : parent_->Children())
        if (c->Group() == this) out.push_back(c);
    return out;
}

void GGroup::SetXY(float x, float y) {
    const float dx = x - x_, dy = y - y_;
    GObject::SetXY(x, y);
    // Members move by the difference, keeping their places relative to each other.
    if (moving_ || (dx == 0 && dy == 0)) return;
    for (GObject* m : Members()) m->SetXY(m->X() + dx, m->Y() + dy);
}

void GGroup::Layout() {
    const auto members = Members();
    if (members.empty()) return;
    float l = std::numeric_limits<float>::max(), t = l, r = -l, b = -l;
    for (GObject* m : members) {
        l = std::min(l, m->X());
        t = std::min(t, m->Y());
        r = std::max(r, m->X() + m->Width());
        b = std::max(b, m->Y() + m->Height());
    }
    moving_ = true;
    // The base version moves the group alone; members stay put. Members spanning x 10 to 30 and 25
    // to 60 give x 10, width 50.
    GObject::SetXY(l, t);
    moving_ = false;
    SetSize(r - l, b - t);
}
