/*
 * Finds the settlement window by name and plays its entrance, doing nothing when window or
 * transition is absent.
 */
#include "screens/start/EndStories.h"

#include "screens/main/FGUIManager.h"
#include "ui/GComponent.h"
#include "ui/Transition.h"

namespace EndStories {

void PlaySettlementEntrance() {
    auto* settlement = dynamic_cast<GComponent*>(FGUIManager::GetUIObj(SettlementName));
    if (!settlement) return;
    if (Transition* t = settlement->GetTransition("t1")) t->Play();
}

}  // namespace EndStories
