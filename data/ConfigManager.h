#pragma once
// The one access point to the configuration document: every lookup, filter and weighted pick the game
// makes over it. The document is loaded at first use (ConfigManager::Instance()) and never changes after;
// the queries hand out references into it, which stay valid for the life of the instance. The one
// exception is InviteConfigs, rebuilt at every GetInviteConfig, which therefore answers with a copy.
//
// A lookup that finds nothing, an empty candidate list or a position outside a list throws PlainError
// (naming what was asked for); the queries documented to answer "nothing" return a null pointer or
// nullopt instead.
//
// The content's texts come in the current language: the English companion beside the document
// (Config.en.json) is read with it, and ApplyLanguage rewrites the text fields of the loaded records in
// place. Saved records keep the Chinese: copy a record for saving with ZhCopy, a field with Zh.
//
// The area rates and the project and company draws read the player's current area and prestige level from
// the saved player record (DataController) at every call.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "core/Text.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"
#include "data/ConfigTexts.h"

class ConfigManager : public Singleton<ConfigManager> {
public:
    // Loads the shipped document (Config.json in the assets folder), or the one handed to Use*.
    // A malformed or missing document throws PlainError naming the file and the entry.
    ConfigManager();
    ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // The loaded document, read-only. A few rules read lists of it directly.
    const Config& config;

    // ---- other documents (tests, tools) ------------------------------------------------------------
    // Until the next Singletons::ResetAll, answer from this configuration instead of the shipped one.
    // Replacing the configuration of a live instance invalidates the references it handed out.
    static void UseConfig(Config config);
    // The same from a file (throws PlainError when it is malformed), and optionally another name list.
    static void UseConfigFile(const std::filesystem::path& configFile);
    static void UseNameConfigFile(const std::filesystem::path& nameConfigFile);

    // ---- the content's languages -----------------------------------------------------------------------
    // Rewrites every text of the loaded records in `lang`: the companion's English, or the Chinese where a
    // text has none. The records stay where they are, so references handed out stay valid.
    static void ApplyLanguage(Lang lang);
    // The Chinese of a text field of the loaded records; any other text as it is.
    static const std::string& Zh(const std::string& field);
    // A copy of loaded records (one record or a list) with their texts in Chinese, as saved records keep them.
    template <class R>
    static R ZhCopy(const R& records);
    // The English of a content text or a random name; null when it has none.
    static const std::string* EnglishOf(std::string_view zh);

    // ---- lookups by key --------------------------------------------------------------------------------
    static const GoodsConfig& GetGoodsConfig(std::int32_t Id);
    static GoodsType GetGoodsType(std::int32_t Id);
    static const AreaConfig& GetAreaConfig(AreaName AreaType);
    static const ProjectConfig& GetProjectConfig(std::int32_t Id);
    static const SpecialProjectConfig& GetSpecialProjectConfig(std::int32_t Id);
    static bool IsSpecialProject(std::int32_t Id);
    static ProjectType GetProjectType(std::int32_t Id);          // ordinary, then special projects
    static const std::string& GetProjectName(std::int32_t Id);   // ordinary, then special projects
    static const ProjectProbability& GetProjectProbability(std::int32_t Level);
    static const PrestigeConfig& GetPrestigeConfig(std::int32_t Level);
    static const std::string& GetPrestigeConfigName(std::int32_t Level);
    static const CompanyConfig& GetCompanyConfig(std::int32_t Id);
    static const EventConfig& GetEventConfig(std::int32_t EventId);
    static const PersonConfig& GetPersonConfig(std::int32_t Id);
    static const LegendPersonConfig* GetLegendPersonConfig(std::int32_t Id);  // null when unknown
    static bool IsLegendPerson(std::int32_t PersonId);
    static const InterActionConfig& GetInterActionConfig(std::int32_t Id);
    static const ItemConfig& GetItemConfig(std::int32_t Id);
    static const ResearchConfig& GetResearchConfig(std::int32_t Id);
    static const TransportConfig* GetTransportConfigs(std::int32_t Id);  // null when unknown
    static const RumorConfig& GetRumorConfig(std::int32_t ID);

    // ---- positional access -----------------------------------------------------------------------------
    static const std::vector<AreaConfig>& GetAllAreaConfig();
    // Distance between two areas: entry NewArea of row OldArea of the distance table.
    static std::int32_t GetAreaDis(AreaName OldArea, AreaName NewArea);
    static std::int32_t GetHeadProtaritNum();
    static const std::string& GetHeadPortraitPath(std::int32_t index);
    // The training option at Index, after one wrap (Index = rows is option 0, -1 the last).
    static const PersonGrowUpConfig& GetGrowUpConfig(std::int32_t Index);

    // ---- filters (configuration order; empty when nothing matches) -----------------------------------
    static std::vector<const EventConfig*> GetTypeEventConfig(EventType type);
    // Personal events of the positive (LoopTrigger true) or the negative pool.
    static std::vector<const EventConfig*> GetPersonalEventConfig(bool IsPositive);
    static std::vector<const ResearchConfig*> GetInitResearchConfigs();
    static std::vector<const TransportConfig*> GetUnlockTransportConfigs();

    // ---- rates of the player's current area (0 without an area or for GoodsType::None) ---------------
    static std::int32_t GetPriceFluctuationRate(std::int32_t GoodsId);
    static std::int32_t GetAreaReddegree(std::int32_t GoodsId);

    // ---- thresholds --------------------------------------------------------------------------------------
    static std::int32_t GetRelationShipLevel(std::int32_t RelationShip);
    static const RelationShipConfig& GetRelationShip(std::int32_t RelationShip);
    static std::int32_t CheckSettle(std::int64_t Cash);  // time sand for a final cash, 0 below every row
    static std::int32_t GetProjectLevel(std::int32_t Id);  // 4 for a special project, 1 when unknown

    // ---- random picks ------------------------------------------------------------------------------------
    static GoodsType GetRandomGoodsType();
    static const GoodsConfig& GetTypeGoodsConfig(GoodsType Type);
    static const GoodsConfig& GetRandomGoodsConfig();
    // The goods a free-goods reward gives: one of the category its configuration names (a GoodsType value),
    // any goods for GoodsType::None or a number outside the categories.
    static const GoodsConfig& GetFreeGoodsConfig(std::int32_t Category);
    static ProjectType GetProjectTypeBaseOnArea();
    static const CompanyConfig& GetRandomCompany();
    static std::int32_t GetProjectLevelProbability();
    static const ProjectConfig& GetProjectFormType();
    static const ProjectConfig* GetProjectConfig(std::int32_t Level, ProjectType Type);  // null when none
    static const ProjectRiskEventConfig& GetProjectRiskEvent(std::int32_t Level);
    // Num distinct rows in the order drawn; nullopt when Num is not below the number of rows.
    static std::optional<std::vector<const LegendPersonConfig*>> GetRandomLegendPerson(std::int32_t Num);
    static std::optional<std::vector<const PersonConfig*>> GetRandomPerson(std::int32_t Num);
    static const std::string& GetRandomPersonIcon();
    static const ItemConfig& GetRandomItemConfig();
    // Reads the name document afresh and picks one name.
    static std::string GetRandomName();

    // ---- interaction outcomes ----------------------------------------------------------------------------
    static const InterActionConfig& GetInterActionConfig(std::int32_t LegendPersonId, ActionType Type,
                                                         std::int32_t RelationShip);
    static const InterActionConfig& GetRefuseActionConfig(ActionType Type);

    // ---- recruitment channels ----------------------------------------------------------------------------
    // Rebuilds InviteConfigs as the two fixed channels and returns (a copy of) the one of this type.
    static InviteConfig GetInviteConfig(InviteType type);

    // ---- trigger events at the places ------------------------------------------------------------------
    // Unlike the queries above these read the game state: the player record, the events that must not
    // come again, the persons met, and the goods, items, holdings, staff and projects a condition names.
    // The event met at a place: a qualifying event with a choice, drawn uniformly, or else a filler event.
    // Null when not even a filler event qualifies there.
    static const TriggerEventConfig* GetTriggerEvent(EventPlace Place);
    static const TriggerEventConfig* GetFillTriggerEvent(EventPlace Place);
    static bool IsMeetTheCondition(const TriggerCondition& Condition, EventPlace Place);
    // The events with a choice that lead to a legend person and whose date conditions hold this year.
    static std::vector<const TriggerEventConfig*> GetSuitableTrigerEvent();

private:
    static Config& Mutable();
    // Takes the texts of config_ in hand, their English to come from the companion beside `document`
    // (none: Chinese only), and shows them in the current language. The companion is read, and the texts'
    // Chinese copies made, only when English is first asked for (Prepare): a game in Chinese pays nothing.
    void TakeTexts(std::optional<std::filesystem::path> document);
    void Prepare();
    void Apply(Lang lang);
    void LoadNameEnglish();

    struct LoadedText {
        std::string* Field;  // in config_
        std::string Zh;
        std::string En;  // empty: none
    };
    Config config_;
    std::vector<LoadedText> texts_;
    std::unordered_map<const std::string*, std::size_t> textAt_;
    std::unordered_map<std::string, std::string> english_;      // Chinese → English, the document's texts
    std::unordered_map<std::string, std::string> nameEnglish_;  // the same for the random names
    Lang lang_ = Lang::Zh;
    std::optional<std::filesystem::path> document_;  // whose companion holds the English
    std::filesystem::path nameFile_;                 // the name list, whose companion holds the names' English
    bool prepared_ = false;                          // the English read and the Chinese copies made
    std::string problem_, nameProblem_;  // not logged yet
};

template <class R>
R ConfigManager::ZhCopy(const R& records) {
    R copy = records;
    if (Instance().lang_ == Lang::Zh) return copy;
    std::vector<const std::string*> from;
    ConfigTexts::ForEach(records, [&](const std::string&, const std::string& text) { from.push_back(&text); });
    std::size_t i = 0;
    ConfigTexts::ForEach(copy, [&](const std::string&, std::string& text) { text = Zh(*from[i++]); });
    return copy;
}
