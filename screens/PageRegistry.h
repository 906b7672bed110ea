#pragma once
// The set-ups of the main screen's pages and of the panels on its birth map, by the name the main screen
// gives them. The main screen (screens/main/UI_UIMain) creates every page, names it, sets up the page's
// calendar strip itself, and then calls the page's set-up from this table, so a page is filled without
// touching the main screen's code.
//
// How to add a page's set-up: in your area's registration function (RegisterTradePages in
// screens/trade/TradePageSetUps.cpp, RegisterBusinessPages in screens/business/BusinessPageSetUps.cpp,
// RegisterPeoplePages in screens/people/PeoplePageSetUps.cpp) add
//
//     pages.Add("m_UI_UsedItemMarket_2", [](GComponent& page) {
//         static_cast<UI_UsedItemMarket_2&>(page).Init();
//     });
//
// Do not set up the page's calendar strip (the main screen has named and set it up already) nor the
// people page's player summary UI_PlayerInfo01. The names, in the order the main screen sets them up:
//
//   birth map panels:  "BornMap_0_UI_PersonalInfo" (people), "BornMap_0_UI_UIMap" (trade, the birth map)
//   game pages:        "m_UI_MoveToMap_1" (trade), "m_UI_UsedItemMarket_2" (trade), "m_UI_Companys_3"
//                      (business), "m_UI_Projects_4" (business), "m_UI_Peoples_5" (people),
//                      "m_UI_ExchangeItems_6" (trade), "m_UI_Places_7" (trade), "m_UI_Distrubute_8"
//                      (trade), "m_UI_PersonalEvent_9" (people)
//
// A name without a set-up is logged once and the page stays as authored.
#include <functional>
#include <map>
#include <set>
#include <string>

class GComponent;

class PageRegistry {
public:
    using SetUp = std::function<void(GComponent& page)>;

    // The game's table, filled by every area's registration function on first use.
    static PageRegistry& Game();

    void Add(const std::string& pageName, SetUp setUp);
    [[nodiscard]] bool Has(const std::string& pageName) const;
    // Runs the page's set-up; false (logged once per name) when it has none. An error the set-up throws
    // is logged and the other pages are still set up.
    bool Run(const std::string& pageName, GComponent& page);

private:
    std::map<std::string, SetUp> setUps_;
    std::set<std::string> reported_;
};

// The areas' registration functions, one per area, each in its own file.
void RegisterTradePages(PageRegistry& pages);     // screens/trade/TradePageSetUps.cpp
void RegisterBusinessPages(PageRegistry& pages);  // screens/business/BusinessPageSetUps.cpp
void RegisterPeoplePages(PageRegistry& pages);    // screens/people/PeoplePageSetUps.cpp
