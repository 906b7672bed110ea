/*
 * Keeps at most one sign on the root, found by its name. Reflash compares the wanted state with
 * what is there, so repeated calls with the same value change nothing.
 */
#include "screens/main/MuteSign.h"

#include "VeltranePackage/UI_MuteSign.h"
#include "screens/main/FGUIManager.h"

namespace MuteSign {

void Reflash(bool muted) {
    GObject* shown = FGUIManager::GetUIObj(ScreenName);
    if (!muted) {
        if (auto* sign = dynamic_cast<GComponent*>(shown)) sign->RemoveUI();
        return;
    }
    if (shown) return;
    auto* sign = UI_MuteSign::CreateInstance();
    sign->name = ScreenName;
    // Taps pass through the sign to the window beneath it.
    sign->SetTouchable(false);
    sign->SetSortingOrder(kSortingOrder);
    sign->ShowUI();
}

}  // namespace MuteSign
