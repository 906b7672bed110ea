#pragma once
// The outcome of an interaction, shown for two or three seconds while a bar fills: the panel of its
// action (success or failure), with the person's name. Holds the clock and the popup queue meanwhile;
// when the bar is full it closes and runs what comes next (the offered project, the new staff member).
#include <cstdint>
#include <functional>

#include "VeltranePackage/UI_UIFriendActionBase.h"
#include "data/Config.h"

class UI_UIFriendAction : public UI_UIFriendActionBase {
public:
    static UI_UIFriendAction* Open(std::int32_t friendId, const InterActionConfig& outcome, std::function<void()> followUp);
    void Init(std::int32_t friendId, const InterActionConfig& outcome, std::function<void()> followUp);

    // The panel (page of UI_Action) and the seconds it stays, by the outcome.
    struct Panel {
        int page = 0;
        float seconds = 0;
    };
    [[nodiscard]] static Panel PanelOf(const InterActionConfig& outcome);

protected:
    // Taken away before its bar was full (the run ended under it): the queue must not wait for it.
    void OnDispose() override;

private:
    void Finish();
    std::function<void()> followUp_;
    bool finished_ = false;
};
