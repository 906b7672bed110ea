/*
 * Turns the InviteManager entry for one kind of recruitment into a page of the entry's controller,
 * and a tap on that page into the window to open. The selected page is all that passes from Fill
 * to Tap, so Tap acts on what the last Fill showed, even if the recruitment has changed since.
 */
#include "screens/business/RecruitEntry.h"

#include <string>

#include "core/Text.h"
#include "people/InviteManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_UIChoseStaff.h"
#include "screens/business/UI_UIInviteStaff.h"
#include "ui/Controller.h"
#include "ui/GTextField.h"

namespace RecruitEntry {

void Fill(InviteType kind, Controller& pages, GTextField& days) {
    const auto& dic = InviteManager::Instance().InviteDic;
    const InviteResult* running = dic ? dic->TryGet(kind) : nullptr;
    if (!running) {
        pages.SetSelectedIndex(Idle);
        return;
    }
    // An entry whose InvitePerson is still empty is under way; the days text is written only in
    // this state.
    if (!running->InvitePerson) {
        pages.SetSelectedIndex(Running);
        days.SetText(TrCount("date.days", running->FinishDay));
        return;
    }
    pages.SetSelectedIndex(Ready);
}

void Tap(InviteType kind, const Controller& pages) {
    switch (pages.SelectedIndex()) {
        case Idle: {
            auto* offer = BusinessUi::Create<UI_UIInviteStaff>();
            offer->Init(kind);
            offer->ShowUI();
            break;
        }
        case Ready: {
            auto* choice = BusinessUi::Create<UI_UIChoseStaff>();
            choice->Init(kind);
            choice->ShowUI();
            break;
        }
        // On the Running page a tap opens nothing.
        default:
            break;
    }
}

}  // namespace RecruitEntry
