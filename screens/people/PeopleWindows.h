#pragma once
// The windows of people, events and the tutorial that the rules and the other screens open by class
// name (the popup queue's newspaper, free friend and guide pages; the places page's rumor window; the
// main screen's actions window; the reward's new friend).
#include <memory>
#include <string>

#include "core/UIWindowFactory.h"

namespace PeopleWindows {
// Null when windowClass is not one of these windows.
std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args);
}  // namespace PeopleWindows
