#pragma once
// The contacts guide; see GuideWindow. Its third page points at the first contact: a tap on it opens the
// friend's window (which passes the page) instead of only passing the page.
#include "VeltranePackage/UI_UIGuideFriendBase.h"
#include "screens/people/GuideWindow.h"

class UI_UIGuideFriend : public GuideWindow<UI_UIGuideFriendBase> {
public:
    void ConstructFromXML(const ComponentDef& xml) override {
        GuideWindow::ConstructFromXML(xml);
        throughRings_[3] = m_n11;
    }
};
