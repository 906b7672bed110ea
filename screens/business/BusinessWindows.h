#pragma once
// The business windows the rules open by class name (queued or at once): the quarter report, the
// prestige rise, the end-of-run notice, the extension offer, the settlement and the investment
// confirmation. Builds and sets up the one asked for; null for a class that is not a business window.
#include <memory>
#include <string>

#include "core/UIWindowFactory.h"

std::shared_ptr<UIWindow> MakeBusinessWindow(const std::string& windowClass, const UIWindowArgs& args);
