#pragma once
// A group of sibling objects (members name it with group="..."): hiding or moving the group hides or
// moves them all. It draws nothing itself; its size is the members' bounds.
#include "ui/GObject.h"

class GGroup : public GObject {
public:
    GGroup() { touchable_ = false; }
    void SetXY(float x, float y) override;
    void Layout() override;  // takes the members' bounds
    [[nodiscard]] std::vector<GObject*> Members() const;
    GObject* HitTest(Vec2) override { return nullptr; }

private:
    bool moving_ = false;
};
