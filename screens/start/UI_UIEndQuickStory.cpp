/*
 * Plays one animation and hangs the rest on its end; a screen already gone by then leaves the
 * callback with nothing to do.
 */
#include "screens/start/UI_UIEndQuickStory.h"

#include "people/GuideManager.h"
#include "screens/UIHandle.h"
#include "screens/start/EndStories.h"

void UI_UIEndQuickStory::Init() {
    m_t0->Play([h = UIHandle<UI_UIEndQuickStory>(this)] {
        UI_UIEndQuickStory* story = h.get();
        if (!story) return;
        story->RemoveUI();
        EndStories::PlaySettlementEntrance();
        GuideManager::Instance().FinishQuickEndStory();
    });
}
