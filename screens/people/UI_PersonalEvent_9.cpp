#include "screens/people/UI_PersonalEvent_9.h"

#include "business/QuarterReportManager.h"
#include "data/ContentText.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "people/EventManager.h"
#include "people/PeopleActions.h"
#include "platform/rules/soundController.h"
#include "screens/main/NumberText.h"
#include "screens/people/UI_PersonalInfo.h"
#include "ui/GTextField.h"
#include "ui/GTween.h"
#include "ui/UITicker.h"

#include <algorithm>
#include <memory>

namespace {

// The strip's line moving from right to left while game time runs: the news of a day stands still when the
// day does (paused, or held under a window), so a waiting game draws no new frames for it.
class NewsRun : public Tickable {
public:
    NewsRun(GTextField& text, float from, float to) : text_(text), from_(from), to_(to) {
        text_.SetX(from_);
        StartTicking();
    }
    void Tick(float dt) override {
        const auto& clock = TimeController::Instance();
        const TimeState state = clock.GetTimeState();
        if (clock.TempPause || state == TimeState::OnPause || state == TimeState::OnStop ||
            state == TimeState::OnFinish)
            return;
        float x = text_.X() - UI_PersonalEvent_9::NewsSpeed * dt;
        if (x <= to_) x = from_ - (to_ - x);  // gone behind the badge: in again from the right edge
        text_.SetX(x);
    }

private:
    GTextField& text_;
    float from_, to_;
};

int CodepointCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void UI_PersonalEvent_9::Init() {
    m_n242->name = "PersonalEvent_UI_PersonalInfo";
    m_n242->Init();
    m_n247->onClick.Add([](EventContext&) { UIEventCenter::Instance().OpenWindow("UI_UISystemOptions"); });
    // Before the first month end there is no paper yet: the button does nothing.
    m_n246->onClick.Add([](EventContext&) { (void)PeopleActions::ReadNewspaper(); });

    diary_ = m_n250->Text();
    diaryLength_ = CodepointCount(diary_);
    auto& center = UIEventCenter::Instance();
    listening_.On(center.ReflahsAsset, [this] { ReflashAsset(); });
    // Cash is part of the total: a reward, a sale or a purchase shows in it at once, not at the next day.
    listening_.On(center.ReflashUserResource, [this] { ReflashAsset(); });
    listening_.On(center.ReflashTime, [this] { ReflashNews(); });
    ReflashAsset();
    ReflashNews();
    StartTypewriter();
}

void UI_PersonalEvent_9::StartTypewriter() {
    if (soundController::instance) soundController::instance->PlayingSound("keyboard");
    GTween::Kill(m_n250);
    shown_ = std::min(1, diaryLength_);
    m_n250->SetVisibleChars(shown_);
    const int more = diaryLength_ - shown_;
    if (more <= 0) return;
    // One tween over the whole text: character k + 1 appears k steps after the first.
    GTween::To(0, static_cast<float>(more), TypewriterStep * static_cast<float>(more))
        ->SetEase(Ease::Linear)
        ->SetTarget(m_n250)
        ->OnUpdate([this](GTweener& t) {
            const int shown = 1 + static_cast<int>(t.Value() + 1e-3f);
            if (shown != shown_) m_n250->SetVisibleChars(shown_ = shown);
        })
        ->OnComplete([this] { m_n250->SetVisibleChars(shown_ = diaryLength_); });
}

void UI_PersonalEvent_9::ReflashAsset() {
    m_n264->SetVar("Asset", NumberText::Cash(QuarterReportManager::Instance().GetTotalAssets()));
}

void UI_PersonalEvent_9::ReflashNews() {
    const auto& events = EventManager::Instance();
    std::string news;
    if (events.CurrentEvent)
        for (const auto& event : *events.CurrentEvent)
            if (event) news += (news.empty() ? "" : " · ") + ContentText::Show(event->Name);
    if (news.empty() || news == news_) return;
    news_ = news;
    m_n252->m_n3->SetText(news);
    RunNews();
}

void UI_PersonalEvent_9::RunNews() {
    // The package's run is sized for its longest sample line: a month's few headlines crossed the strip in
    // a few seconds and left it empty for the rest of its 24. Each line now runs in from the right edge
    // until it has passed behind the badge, at the same speed, and starts again.
    GTextField* text = m_n252->m_n3;
    m_n252->m_t0->Stop(false);
    GTween::Kill(text);
    const float width = text->TextWidth();
    if (text->Width() < width) text->SetSize(width, text->Height());
    const float from = m_n252->Width(), to = NewsBadgeRight - width;
    text->data = std::make_shared<NewsRun>(*text, from, to);  // lives as long as the line
}

void UI_PersonalEvent_9::OnDispose() {
    listening_.Off();
    UI_PersonalEvent_9Base::OnDispose();
}
