/*
 * Shows the current rumor and lets a reward advance it. Init holds the clock and calls OpenRumor
 * before the first Reflash, which draws whatever RumorManager then holds; Close releases the
 * clock.
 */
#include "screens/people/UI_UIRumor.h"

#include "core/Text.h"
#include "people/PeopleActions.h"
#include "people/RewardActions.h"
#include "people/RumorManager.h"
#include "screens/people/PeopleUi.h"
#include "ui/GTextField.h"
#include "data/ContentText.h"

namespace {
constexpr int kHintPage = 1;
constexpr int kPlainPage = 2;
constexpr TextRef kNoRumor{"people.rumour.none"};
}  // namespace

UI_UIRumor* UI_UIRumor::Open() {
    auto* window = CreateInstance();
    window->Init();
    PeopleUi::Show(window, ComponentName);
    return window;
}

void UI_UIRumor::Init() {
    PeopleUi::PauseClock();
    PeopleActions::OpenRumor();
    Reflash();
    m_n297->onClick.Add([this](EventContext&) {
        // A granted reward keeps the window open and redraws it; a refused one leaves the page as
        // it was.
        if (PeopleUi::Report(RewardActions::WatchRumor())) Reflash();
    });
    m_n293->onClick.Add([this](EventContext&) { Close(); });
    m_n298->onClick.Add([this](EventContext&) { Close(); });
}

void UI_UIRumor::Reflash() {
    const auto& rumors = RumorManager::Instance();
    const std::string* line = rumors.CurrentLine();
    if (!line) {
        m_c1->SetSelectedIndex(kPlainPage);
        m_n294->SetText(kNoRumor);
        m_n300->SetText("");
        return;
    }
    // Index 0 or 1 selects the hint page; from 2 on the plain page is shown, the same page used
    // when there is no rumor.
    m_c1->SetSelectedIndex(rumors.RumorData.Index < 2 ? kHintPage : kPlainPage);
    m_n294->SetText(ContentText::Show(*line));
}

void UI_UIRumor::Close() {
    PeopleUi::ResumeClock();
    RemoveUI();
}
