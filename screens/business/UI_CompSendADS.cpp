/*
 * Fills the Advitise recruitment entry; wired_ keeps a refill from adding a second handler.
 */
#include "screens/business/UI_CompSendADS.h"

#include "screens/business/RecruitEntry.h"

void UI_CompSendADS::Fill() {
    RecruitEntry::Fill(InviteType::Advitise, *m_c1, *m_n318);
    if (wired_) return;
    wired_ = true;
    onClick.Add([this](EventContext&) { RecruitEntry::Tap(InviteType::Advitise, *m_c1); });
}
