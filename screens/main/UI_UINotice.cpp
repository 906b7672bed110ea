/*
 * Shows a message box whose close button either also ends the clock's temporary pause or leaves
 * the clock alone, depending on the set-up that ran. Each set-up adds its own close handler, so a
 * notice takes just one of them, as Show does.
 */
#include "screens/main/UI_UINotice.h"

#include "data/TimeController.h"
#include "platform/rules/soundController.h"
#include "ui/GButton.h"
#include "ui/GTextField.h"

void UI_UINotice::Init() {
    SetSortingOrder(kSortingOrder);
    m_n87->onClick.Add([this](EventContext&) {
        RemoveUI();
        TimeController::Instance().TempPause = false;
    });
}

void UI_UINotice::Init_CloseWithoutRecoveryTime() {
    SetSortingOrder(kSortingOrder);
    m_n87->onClick.Add([this](EventContext&) { RemoveUI(); });
}

void UI_UINotice::SetText(const std::string& c_str) {
    // Without a sound controller the text is still shown, silently.
    if (soundController::instance) soundController::instance->PlayingSound("question");
    m_n88->SetText(c_str);
}

UI_UINotice* UI_UINotice::Show(const std::string& text, bool releaseClock) {
    auto* notice = CreateInstance();
    notice->name = "m_UI_UINotice";
    if (releaseClock)
        notice->Init();
    else
        notice->Init_CloseWithoutRecoveryTime();
    notice->SetText(text);
    notice->ShowUI();
    return notice;
}
