/*
 * Passes the path typed by the player to the platform's save transfer and shows whatever notice
 * comes back. Button and Enter share one import path, and each handler goes through a UIHandle, so
 * it does nothing once the window is gone.
 */
#include "screens/start/UI_UIImportSave.h"

#include "platform/rules/PlatformHooks.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_UINotice.h"
#include "screens/start/UI_UISystemOptions.h"
#include "ui/GRoot.h"
#include "ui/GTextInput.h"

void UI_UIImportSave::Init() {
    SetSortingOrder(UI_UISystemOptions::kSortingOrder);  // opened from the options, over what they cover
    m_n113->onClick.Add([h = UIHandle<UI_UIImportSave>(this)](EventContext&) {
        if (auto* w = h.get()) w->Import();
    });
    m_n112->onSubmit.Add([h = UIHandle<UI_UIImportSave>(this)] {
        if (auto* w = h.get()) w->Import();
    });
    m_n114->onClick.Add([h = UIHandle<UI_UIImportSave>(this)](EventContext&) {
        if (auto* w = h.get()) w->RemoveUI();
    });
    GRoot::inst().SetFocus(m_n112);
}

void UI_UIImportSave::Import() {
    const auto transfer = PlatformHooks::Instance().saveTransfer;
    if (!transfer) return;
    // The callback captures nothing of this window, so its notice does not depend on the window
    // still being open.
    transfer->Import(m_n112->Text(), [](const std::string& notice) { UI_UINotice::Show(notice, false); });
}
