/*
 * Fills the end year into the first page and then moves on by taps alone. OnTap turns to the
 * second page, and the tap after it removes the story, starts the settlement entrance and records
 * the story as finished.
 */
#include "screens/start/UI_UIEndStory.h"

#include <string>

#include "data/TimeController.h"
#include "people/GuideManager.h"
#include "screens/UIHandle.h"
#include "screens/start/EndStories.h"
#include "ui/GTextField.h"

void UI_UIEndStory::Init() {
    const std::string year = std::to_string(TimeController::Instance().EndYear);
    m_n122->m_n29->SetVar("Time", year);
    m_n122->m_n33->SetText(year);
    m_n122->m_t0->Play();
    onClick.Add([h = UIHandle<UI_UIEndStory>(this)](EventContext&) {
        if (auto* story = h.get()) story->OnTap();
    });
}

void UI_UIEndStory::OnTap() {
    // The page index is the only progress kept: 0 turns the page, anything else ends the story.
    if (m_c1->SelectedIndex() == 0) {
        m_c1->SetSelectedIndex(1);
        m_n123->m_t0->Play();
        return;
    }
    RemoveUI();
    EndStories::PlaySettlementEntrance();
    GuideManager::Instance().FinishEndStory();
}
