#pragma once
// A named animation of a component: key frames on its children's (or its own) position, size, scale,
// alpha, colour and visibility, played on the frame's elapsed seconds.
#include <functional>
#include <string>
#include <vector>

#include "ui/Easing.h"
#include "ui/UITicker.h"

class GComponent;
class GObject;
struct TransitionDef;

class Transition : public Tickable {
public:
    Transition(GComponent* owner, const TransitionDef& def);

    std::string name;

    // Plays from the start (again, if it is playing). times < 0 loops until stopped.
    void Play(std::function<void()> onComplete = {}, int times = 1, float delay = 0);
    // setToComplete leaves every key at its end value; processCallback runs the completion callback.
    void Stop(bool setToComplete = true, bool processCallback = false);
    [[nodiscard]] bool Playing() const { return playing_; }
    [[nodiscard]] float TotalDuration() const { return total_; }
    [[nodiscard]] bool AutoPlay() const { return autoPlay_; }
    void Tick(float dt) override;

private:
    enum class Prop { XY, Size, Scale, Alpha, Color, Visible };
    struct Item {
        GObject* target;
        Prop prop;
        float at, dur;
        Ease ease;
        bool hasFrom;
        float from[4], to[4];
        float start[4];  // the value when the key began (for keys without from)
        bool begun = false;
    };
    void Read(GObject& t, Prop p, float* out) const;
    void Write(GObject& t, Prop p, const float* v) const;
    void Step(Item& it, float time);
    void Finish(bool runCallback);

    GComponent* owner_;
    std::vector<Item> items_;
    float total_ = 0, elapsed_ = 0, delay_ = 0;
    int times_ = 1, defaultTimes_ = 1;
    bool playing_ = false, autoPlay_ = false;
    float defaultDelay_ = 0;
    std::function<void()> onComplete_;
};
