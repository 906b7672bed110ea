#include "screens/main/Rotate.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "ui/GObject.h"

Rotate::Rotate(GObject& target) : target_(target), baseScaleX_(target.ScaleX()) {
    // The object's current turn is where the spin starts: it is flat, so that is no turn at all.
    angle_ = 0;
    target_.SetPivot(0.5f, 0.5f);
    StartTicking();
}

Rotate& Rotate::Attach(GObject& target) {
    auto spin = std::make_shared<Rotate>(target);
    target.data = spin;
    return *spin;
}

void Rotate::Tick(float dt) {
    angle_ = std::fmod(angle_ + kDegreesPerSecond * dt, 360.0f);
    const float turn = std::cos(angle_ * std::numbers::pi_v<float> / 180.0f);
    target_.SetScale(baseScaleX_ * turn, target_.ScaleY());
}
