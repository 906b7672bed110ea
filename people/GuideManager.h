#pragma once
// The tutorial: seven guides, one per feature, each a run of overlay pages (pages 1 to the last; page 0 is
// never shown). A guide starts the first time its feature is opened, ends when its last page is passed,
// and never starts again: the guide record lives once per installation, not once per run. Only one guide
// runs at a time.
#include <map>
#include <memory>
#include <optional>

#include "core/Singleton.h"
#include "core/UIWindowFactory.h"
#include "data/ConfigEnums.h"
#include "data/GuideData.h"
#include "data/GuideType.h"

class GuideManager : public Singleton<GuideManager> {
public:
    static constexpr const char* PageSwitch = "c1";
    // The shop guide's own trade: born in the east, whose speciality (clothes) is cheapest there, the
    // player carries it to the north, where clothes sell dear, puts it on sale on arrival and only then
    // lets the days run. While the guide runs, markets price their goods in the middle band, so that the
    // lesson holds whatever the draws (tests/trade checks it over the shipped configuration).
    static constexpr AreaName ShopGuideBirthArea = AreaName::East;
    static constexpr AreaName ShopGuideDestination = AreaName::North;
    static constexpr int ShopGuidePriceBand = 2;

    std::optional<GuideData> Data;  // the saved guide record, written back after every change
    GuideType OnGuideType = GuideType::Shop;  // the guide shown last
    std::shared_ptr<UIWindow> GuideCom;       // its window now on screen (null without a window factory)
    std::map<GuideType, bool> GuideDic;       // started in this process: true while running

    // When the clock starts, once per process.
    void Init();

    // Before Init the saved record answers. A guide missing from the record has not been finished.
    [[nodiscard]] bool HasFinish(GuideType type) const;
    [[nodiscard]] bool OnGuiding() const;
    [[nodiscard]] bool IsOnGuiding(GuideType type) const;

    // Ignored while another guide runs. Saves the whole game first: a guide starts at a safe point.
    void StartGuide(GuideType type);
    // Passes the page on screen: the next page, or the guide ends after its last one.
    void NextGuide();
    // The guided action `type` was done: passes a page if that guide is the one running.
    void PassGuidePage(GuideType type);
    void AddGuideUI(GuideType type, int index);
    void FinishGuide(GuideType type);

    void FinishOpeningStory();
    void FinishEndStory();
    void FinishQuickEndStory();
    void SaveData() const;

private:
    GuideData& Loaded();
};
