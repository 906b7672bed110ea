#pragma once
// The journey window: the vehicle of the transport crosses the strip while the progress bar runs for
// 2.5 seconds and the journey's days pass on the sped-up clock; then the arrival. Nothing queued covers it.
#include <cstdint>

#include "VeltranePackage/UI_UIOnTransportBase.h"

class UI_UIOnTransport : public UI_UIOnTransportBase {
public:
    void Init(std::int32_t TransportId);

private:
    void Arrive();
    void Close();
};
