#pragma once
// Spins a decorative object about its vertical axis at 100 degrees a second, as a coin turning on its
// edge. The screens are flat, so the turn shows as the object's width following the cosine of the
// angle, about its centre. The spin belongs to the object: Attach() stores it in the object's user
// data, so it ends when the object is disposed.
#include "ui/UITicker.h"

class GObject;

class Rotate : public Tickable {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    explicit Rotate(GObject& target);
    // Starts a spin that lives as long as the object.
    static Rotate& Attach(GObject& target);

    void Tick(float dt) override;
    [[nodiscard]] float Angle() const { return angle_; }

private:
    GObject& target_;
    float angle_ = 0;       // degrees about the vertical axis
    float baseScaleX_ = 1;  // the object's own width scale, as it was when the spin started
};
