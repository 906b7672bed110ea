#pragma once
// The travel panel: destination and transport, what the journey costs and how long it takes, the
// player's companies at the destination, and the departure.
#include "VeltranePackage/UI_MoveWaysBase.h"

class UI_MoveWays : public UI_MoveWaysBase {
public:
    void Init();
    void ReflashTransport();
    void ReflashInfo();

private:
    void Depart();
};
