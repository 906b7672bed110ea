#pragma once
// Travel between the seven areas: the means of transport available (some unlocked by items), the chosen
// one and destination, and the journey itself: cash at departure, days passed by a sped-up clock so that
// any journey takes about 2.5 real seconds, and the new area on arrival. Nothing of it is saved.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Signal.h"
#include "core/Singleton.h"
#include "core/TimeState.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"

class TransportManager : public Singleton<TransportManager> {
public:
    static constexpr float JourneySeconds = 2.5f;

    Signal<> ChangeArea;  // a journey has ended: the market and the companies take the new area
    bool NextTimeDoubleDay = false;  // set by an event; the next journey takes twice the days
    std::vector<const TransportConfig*> TransportList;  // available now
    AreaName Destination = AreaName::None;
    const TransportConfig* SelectTransport = nullptr;
    bool OnMoving = false;  // a journey is on screen, until its arrival message is closed
    TimeState State = TimeState::OnRunning;  // the clock's state at departure, restored on arrival

    void Init();
    void ReflashTransportFunction();

    [[nodiscard]] std::vector<std::string> GetTransportNameList() const;
    [[nodiscard]] std::vector<std::string> GetTransportIdList() const;
    [[nodiscard]] static std::vector<std::string> GetAreaNameList();
    [[nodiscard]] static std::vector<std::string> GetAreaIdList();

    [[nodiscard]] std::int32_t GetTransCostDay() const;
    [[nodiscard]] std::int32_t GetTransCostCash() const;
    void ChangeTransport(std::int32_t TransportId);
    void ChangeDestination(AreaName AreaId);

    // Pays and speeds the clock up. Checks nothing: the travel panel (TradeActions::Travel) does.
    void StartMove();
    void CheckMoving() {}
    // Restores the clock, moves the player to the destination and tells the listeners.
    void FinishMove();
};
