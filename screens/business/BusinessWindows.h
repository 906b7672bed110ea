#pragma once
// The business windows opened by class name: by the rules (queued or at once: the quarter report, the
// prestige rise, the end-of-run notice, the extension offer, the settlement, the investment confirmation)
// and by other areas' buttons (the staff chooser, the wages owed, recruitment, the business menu, the
// achievements). Builds and sets up the one asked for; null for a class that is not a business window.
#include <memory>
#include <string>

#include "core/UIWindowFactory.h"

std::shared_ptr<UIWindow> MakeBusinessWindow(const std::string& windowClass, const UIWindowArgs& args);
