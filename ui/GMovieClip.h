/*
 * A picture-sequence object that joins the shared ticker only while it has something to animate;
 * the frame index and the accumulated time carry its state between ticks.
 */
#pragma once
// A frame animation: pictures shown one after another at a fixed interval.
#include <string>
#include <vector>

#include "ui/GObject.h"
#include "ui/UITicker.h"

class GMovieClip : public GObject, public Tickable {
public:
    GMovieClip() { touchable_ = false; }
    void SetFrames(std::vector<std::string> paths);
    [[nodiscard]] int FrameCount() const { return static_cast<int>(frames_.size()); }
    [[nodiscard]] int Frame() const { return frame_; }
    void SetFrame(int f);
    [[nodiscard]] bool Playing() const { return playing_; }
    void SetPlaying(bool p);
    // In the same unit as Tick's dt; zero or less holds the current frame.
    float interval = 0.1f;
    bool loop = true;
    Color tint = Color::White();
    Signal<> onPlayEnd;

    [[nodiscard]] Color GetColor() const override { return tint; }
    void SetColor(Color c) override { tint = c; }
    void Tick(float dt) override;
    void Setup(const ChildDef& def, GComponent& owner) override;

protected:
    void DrawSelf(DrawContext& dc, const Rect& device) override;
    // Stops at disposal rather than destruction, because a disposed object still waits in the
    // queue before it is freed.
    void OnDispose() override { StopTicking(); }

private:
    std::vector<std::string> frames_;  // resolved paths
    int frame_ = 0;
    float acc_ = 0;
    bool playing_ = true;
};
