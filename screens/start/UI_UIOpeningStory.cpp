/*
 * Runs two ways out of the story side by side: the end of the animation and a long hold, both
 * leading to Enter. The hold is a chain of single timers, each step scheduling the next through
 * BeginTimer while OnGestute stays true. Enter lets only its first caller through.
 */
#include "screens/start/UI_UIOpeningStory.h"

#include "people/GuideManager.h"
#include "screens/UIHandle.h"
#include "screens/start/UI_UIThroughTime.h"
#include "ui/LongPressGesture.h"

UI_UIOpeningStory::~UI_UIOpeningStory() {
    // The pending step captures a bare this, so it must not outlive the screen. At shutdown the
    // scheduler may already be gone.
    if (step_ != 0 && Scheduler::Exists()) Scheduler::Instance().Cancel(step_);
}

void UI_UIOpeningStory::Init() {
    m_n119->SetValue(0);
    m_n126->m_t1->Play([h = UIHandle<UI_UIOpeningStory>(this)] {
        if (auto* s = h.get()) s->Enter();
    });
    auto* press = LongPressGesture::Attach(this);
    press->trigger = 0;
    press->once = true;
    press->onBegin.Add([this] {
        OnGestute = true;
        BeginTimer();
    });
    press->onEnd.Add([this] {
        OnGestute = false;
        // The step already waiting would go on from the old value: the next press starts from 0.
        if (step_ != 0) Scheduler::Instance().Cancel(step_);
        step_ = 0;
        m_n119->SetValue(0);
    });
}

void UI_UIOpeningStory::BeginTimer() {
    if (!OnGestute || isFinished) return;
    if (step_ != 0) Scheduler::Instance().Cancel(step_);  // one hold, one chain of steps
    // The gain comes before the wait: with a maximum of 100 the 50th step fills the bar, and 25 ms
    // later, at 1250 ms, the check sees it.
    m_n119->SetValue(m_n119->Value() + kStep);
    step_ = Scheduler::Instance().After(kStepMs, [this] {
        step_ = 0;
        if (m_n119->Value() >= m_n119->Max()) {
            Enter();
            OnGestute = false;
        } else {
            BeginTimer();
        }
    });
}

void UI_UIOpeningStory::Enter() {
    if (isFinished) return;
    // Set before the animation is stopped, so a late call from either way out returns at once.
    isFinished = true;
    if (step_ != 0) Scheduler::Instance().Cancel(step_);
    step_ = 0;
    m_n126->m_t1->Stop(false, false);
    RemoveUI();
    GuideManager::Instance().FinishOpeningStory();
    auto* through = UI_UIThroughTime::CreateInstance();
    through->name = UI_UIThroughTime::ScreenName;
    through->Init();
    through->ShowUI();
}
