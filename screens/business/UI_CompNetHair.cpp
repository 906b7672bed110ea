/*
 * Fills the Net recruitment entry and wires its tap once, however often it refills.
 */
#include "screens/business/UI_CompNetHair.h"

#include "screens/business/RecruitEntry.h"

void UI_CompNetHair::Fill() {
    RecruitEntry::Fill(InviteType::Net, *m_c1, *m_n319);
    if (wired_) return;
    wired_ = true;
    onClick.Add([this](EventContext&) { RecruitEntry::Tap(InviteType::Net, *m_c1); });
}
