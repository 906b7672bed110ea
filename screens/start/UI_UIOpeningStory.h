#pragma once
// The opening story of a first launch: five pictures played by the story's animation, skipped by holding
// a finger (the mouse) down for about 1.25 s, which fills the bar at the bottom; letting go empties it.
// Either way the story ends once, marks itself seen and leads to the through-time screen.
#include "VeltranePackage/UI_UIOpeningStoryBase.h"
#include "core/Scheduler.h"

class UI_UIOpeningStory : public UI_UIOpeningStoryBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIOpeningStory";
    static constexpr int kStep = 2;        // the bar's gain per step, of 100
    static constexpr double kStepMs = 25;  // 50 steps: 1.25 s

    bool OnGestute = false;  // the finger is down
    bool isFinished = false;

    ~UI_UIOpeningStory() override;
    void Init();
    void BeginTimer();
    void Enter();

private:
    Scheduler::TimerId step_ = 0;  // the pending step of the hold, 0 when none
};
