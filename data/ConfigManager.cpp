/*
 * Answers the game's questions to its configuration from one instance that owns a private copy of
 * the document: lookups by key or position, filters, thresholds, random draws and the choice of
 * trigger events. The constructor takes the shipped document or an override set beforehand, and
 * the static methods reach the records through Instance(). Lookups mostly hand out references and
 * pointers into that copy, so replacing the document ends their validity. Content texts are
 * swapped between Chinese and English in place: Prepare records both versions of each text once,
 * and Apply writes the wanted one into the records. Trigger events are judged against the player
 * record from DataController and the counts that TriggerFacts supplies.
 */
#include "data/ConfigManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Error.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Text.h"
#include "data/ConfigLoader.h"
#include "data/DataController.h"
#include "data/TriggerFacts.h"
#include "data/WeightedWalk.h"
#include "core/Algorithm.h"

namespace {

// What the next instance answers from, instead of the shipped document; cleared when the instance goes.
std::optional<Config>& ConfigOverride() {
    // Function-local, so it is built at first use and outlives single instances. UseConfig fills
    // it, the constructor copies from it, and the destructor empties it.
    static std::optional<Config> config;
    return config;
}
// Holds a path and no parsed list: GetRandomName reads the file behind it at each call.
std::optional<std::filesystem::path>& NameConfigOverride() {
    static std::optional<std::filesystem::path> file;
    return file;
}

// The English companion of a document, or nothing and the one line that says why (the game then shows
// those texts in Chinese; the line is logged when English is asked for).
struct English {
    // Null when the companion is missing or unusable. Problem can be set while this is not null: a
    // companion with some broken entries still serves its sound ones.
    std::shared_ptr<const ConfigTexts::Companion> Companion;
    std::string Problem;
};

// Three outcomes: no file gives no companion and a reason; a file with issues and not one usable
// entry does the same; otherwise the companion is kept, with a one-line summary if some entries
// were broken. Nothing is logged here, because the caller may still be in Chinese.
English LoadCompanion(const std::filesystem::path& document) {
    const auto file = ConfigTexts::CompanionFile(document);
    auto read = ConfigTexts::LoadCompanion(file);
    if (read.Missing)
        return {nullptr, fmt::format("content: no English for {} ({} is missing); its texts show in Chinese",
                                     document.string(), file.string())};
    // Both parts of the test matter: a companion that is empty but has no issues is accepted and
    // simply translates nothing.
    if (read.Value.Entries.empty() && !read.Issues.empty())
        return {nullptr, fmt::format("content: the English of {} cannot be used: {}; its texts show in Chinese",
                                     document.string(), read.Issues.front().Text())};
    std::string problem;
    if (!read.Issues.empty())
        problem = fmt::format("content: {} broken {} in {} (the first: {}); those texts show in Chinese",
                              read.Issues.size(), read.Issues.size() == 1 ? "entry" : "entries", file.string(),
                              read.Issues.front().Text());
    // The problem text is built before this line because it reads the issues. Sharing the
    // companion by pointer lets the cached English be passed on without copying its entries.
    return {std::make_shared<const ConfigTexts::Companion>(std::move(read.Value)), std::move(problem)};
}

// The shipped document, parsed once per process and file: tests reset the managers many times, and the
// document never changes while the game runs.
const Config& LoadShipped() {
    // Keyed by the file, since the assets folder could resolve to another path between two
    // instances. The constructor copies the result into config_, so texts translated there never
    // reach this cached document.
    static std::optional<std::pair<std::filesystem::path, Config>> cache;
    const auto file = ConfigLoader::ConfigFile();
    if (!cache || cache->first != file) {
        // Emptied before loading: if LoadConfigOrThrow throws, the cache stays empty and the next
        // call tries the file again.
        cache.reset();
        cache.emplace(file, ConfigLoader::LoadConfigOrThrow(file));
    }
    return cache->second;
}

// The shipped document's English companion, read the first time English is asked for (a game in Chinese
// never reads it), then kept for the process.
const English& CompanionOf(const std::filesystem::path& document) {
    // A failed load is cached as well, so a missing companion is not looked for again while the
    // same document is asked for. Asking for another document replaces the entry and ends the life
    // of the reference returned before.
    static std::optional<std::pair<std::filesystem::path, English>> cache;
    if (!cache || cache->first != document) cache.emplace(document, LoadCompanion(document));
    return cache->second;
}

// The same for the name list's companion, by file.
const English& NameCompanion(const std::filesystem::path& nameFile) {
    // Separate from the cache in CompanionOf: each holds a single entry, and sharing one would
    // make the document and the name list push each other out at every switch.
    static std::optional<std::pair<std::filesystem::path, English>> cache;
    if (!cache || cache->first != nameFile) cache.emplace(nameFile, LoadCompanion(nameFile));
    return cache->second;
}

// Scans in document order, so the first of two rows with the same key wins. The pointer leads into
// the list itself and stays good only while that vector is neither replaced nor resized.
template <class T, class Pred>
const T* FindFirst(const std::vector<T>& list, Pred&& pred) {
    for (const auto& row : list)
        if (pred(row)) return &row;
    return nullptr;
}

// Keeps document order, which the weighted draws further down rely on when they turn an index back
// into a row.
template <class T, class Pred>
std::vector<const T*> FindAll(const std::vector<T>& list, Pred&& pred) {
    std::vector<const T*> found;
    for (const auto& row : list)
        if (pred(row)) found.push_back(&row);
    return found;
}

// `what` describes the row asked for: a text, or a function building it only when the row is missing (a
// formatted message on every successful lookup would cost more than the lookup).
template <class What>
std::string Describe(What&& what) {
    if constexpr (std::is_invocable_v<What>)
        return what();
    else
        return std::string(what);
}

// Turns the null of FindFirst into a PlainError naming the missing row. Callers for whom a missing
// row is an ordinary answer use FindFirst directly and return null or a default.
template <class T, class What>
const T& Found(const T* row, What&& what) {
    if (!row) throw PlainError(fmt::format("the configuration has no {}", Describe(what)));
    return *row;
}

// Random(0, count) names the entry; with no candidates that position does not exist.
template <class T, class What>
const T& UniformPick(const std::vector<const T*>& candidates, What&& what) {
    // The range check follows the draw, so an empty list also goes through Random::Range before it
    // ends in the error.
    const auto index = Random::Range(0, static_cast<int>(candidates.size()));
    if (index >= static_cast<int>(candidates.size()))
        throw PlainError(fmt::format("the configuration has no {} to pick from", Describe(what)));
    return *candidates[static_cast<std::size_t>(index)];
}

// Gives a whole list the pointer form that UniformPick takes. The pointers lead into the list
// passed in, so that list must outlive them.
template <class T>
std::vector<const T*> All(const std::vector<T>& list) {
    return FindAll(list, [](const T&) { return true; });
}

// Num distinct rows drawn without repetition, in the order drawn; nullopt unless Num < rows.
template <class T>
std::optional<std::vector<const T*>> DrawDistinct(const std::vector<T>& list, std::int32_t Num) {
    // The comparison is strict: with 4 rows, asking for 3 works, while asking for 4 gives nullopt
    // and not the full list. A Num of zero or less on a list that has rows gives an empty vector,
    // not nullopt.
    if (Num >= static_cast<std::int32_t>(list.size())) return std::nullopt;
    // Draws from the positions still left and removes each one taken, which rules out repeats
    // without redrawing. With 4 rows the positions are 0 1 2 3; drawing index 1 takes row 1 and
    // leaves 0 2 3, so index 1 drawn again takes row 2.
    std::vector<std::size_t> positions(list.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    std::vector<const T*> drawn;
    for (std::int32_t n = 0; n < Num; ++n) {
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(positions.size())));
        drawn.push_back(&list[positions[index]]);
        positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

// The weights add up to 100. GetRandomGoodsType casts the position found here straight to
// GoodsType, so the entries must stay in the order of that enum's values.
constexpr std::array<std::int32_t, 8> kGoodsTypeWeights = {18, 12, 17, 12, 18, 10, 8, 5};

// The order is part of the meaning: ProjectTypeAt casts the position to ProjectType, so these five
// must follow the values of that enum.
std::array<std::int32_t, 5> ProjectTypeWeights(const AreaConfig& area) {
    return {area.Food_ProjectReflashRate, area.Business_ProjectReflashRate, area.Industy_ProjectReflashRate,
            area.Cultural_ProjectReflashRate, area.Network_ProjectReflashRate};
}

// The Electronics line is never weighted: it takes whatever the other five leave.
ProjectType ProjectTypeAt(std::int64_t r, const AreaConfig& area) {
    // Takes the drawn number as an argument instead of drawing it, so that GetProjectFormType can
    // also run through the whole range of draws and learn which types are possible.
    const auto index = WeightedIndexAt(r, ProjectTypeWeights(area), [](std::int32_t w) { return w; });
    return index ? static_cast<ProjectType>(*index) : ProjectType::Electronics;
}

// Positions count from 0 and levels from 1, so position 2 means level 3. When the walk finds no
// position for r the level is 5, so the configured odds need not cover the highest level.
std::int32_t ProjectLevelAt(std::int64_t r, const ProjectProbability& odds) {
    const auto index = WeightedIndexAt(r, odds.LevelProbality, [](std::int32_t w) { return w; });
    return index ? *index + 1 : 5;
}

// The player's area and prestige level, from the saved player record.
AreaName CurrentArea() { return DataController::inst().getArea(); }
std::int32_t PrestigeLevel() { return DataController::inst().getUserData().PrestigeLevel; }

// Null when the document has no row for the player's area. The rate lookups read that as a rate of
// 0, whereas GetAreaConfig throws for the same gap.
const AreaConfig* CurrentAreaConfig(const Config& config) {
    const AreaName area = CurrentArea();
    return FindFirst(config.AreaConfigs, [&](const AreaConfig& a) { return a.Type == area; });
}

// Used for error messages: a value with no enum name is shown as its number, so the message still
// identifies it.
std::string AreaText(AreaName area) {
    const auto name = EnumName(area);
    return name.empty() ? std::to_string(EnumValue(area)) : std::string(name);
}

}  // namespace

// ---- loading --------------------------------------------------------------------------------------------

ConfigManager::ConfigManager() : config(config_) {
    // Must be set before TakeTexts: if the game is already in English, TakeTexts leads through
    // Apply and Prepare to LoadNameEnglish, which reads this path.
    nameFile_ = ConfigLoader::NameConfigFile();
    if (ConfigOverride()) {
        config_ = *ConfigOverride();
        // An override is a bare Config with no file behind it, so there is no companion to look
        // for and its content texts stay as written.
        TakeTexts(std::nullopt);
    } else {
        config_ = LoadShipped();
        TakeTexts(ConfigLoader::ConfigFile());
    }
}

// Both overrides end with the instance, so the next one starts from the shipped documents unless a
// new override is set first.
ConfigManager::~ConfigManager() {
    ConfigOverride().reset();
    NameConfigOverride().reset();
}

// The override is stored first because the two branches read it: a live instance copies it at
// once, and a new one picks it up in its constructor. Replacing config_ invalidates references and
// pointers that earlier lookups handed out.
void ConfigManager::UseConfig(Config config) {
    ConfigOverride() = std::move(config);
    if (Exists()) {
        Instance().config_ = *ConfigOverride();
        // Has to follow the assignment directly: texts_ and textAt_ still hold addresses of
        // strings in the old records, and TakeTexts drops them before anything is written through
        // them.
        Instance().TakeTexts(std::nullopt);
    } else {
        Instance();
    }
}

void ConfigManager::UseConfigFile(const std::filesystem::path& configFile) {
    // A file that cannot be loaded throws here, before the override or the live instance is
    // touched.
    UseConfig(ConfigLoader::LoadConfigOrThrow(configFile));
    // UseConfig has just taken the texts without a document, so this second pass names the file
    // and lets its companion be found. The first pass had no English to write, so config_ still
    // holds the original wording that TakeTexts requires.
    Instance().TakeTexts(configFile);
}

void ConfigManager::UseNameConfigFile(const std::filesystem::path& nameConfigFile) {
    Instance();  // the override lasts as long as the instance it belongs to
    NameConfigOverride() = nameConfigFile;
    auto& self = Instance();
    self.nameFile_ = nameConfigFile;
    // Before the first preparation there is nothing to refresh: Prepare will read the companion of
    // the new nameFile_ itself.
    if (self.prepared_) self.LoadNameEnglish();
}

// ---- the content's languages ------------------------------------------------------------------------------

void ConfigManager::TakeTexts(std::optional<std::filesystem::path> document) {
    // Expects config_ to hold the document as written. Called on records already switched to
    // English, it would let Prepare record the English texts as the Chinese ones, and the way back
    // would be lost.
    document_ = std::move(document);
    prepared_ = false;
    texts_.clear();
    textAt_.clear();
    english_.clear();
    nameEnglish_.clear();
    problem_.clear();
    nameProblem_.clear();
    lang_ = Lang::Zh;  // config_ holds the document as written
    // Run after the reset so that a document taken over in the middle of an English game shows in
    // English at once. In Chinese this returns immediately and no companion is read.
    Apply(Text::Current());
}

void ConfigManager::Prepare() {
    // Runs at most once per document taken over, with the records still in Chinese. It only
    // gathers both versions of each text; writing them into the records is left to Apply, so
    // EnglishOf can prepare without changing what is shown.
    prepared_ = true;
    // The shipped document's companion is kept for the process; another document's (a designer's file, a
    // test's) is read as it is now.
    English read;
    // Points either at the process-wide cache or at the local read, which must therefore stay
    // alive through the walk below. Nothing keeps these pointers afterwards, since the texts are
    // copied.
    const English* english = nullptr;
    if (document_ && *document_ == ConfigLoader::ConfigFile()) english = &CompanionOf(*document_);
    else if (document_) english = &(read = LoadCompanion(*document_));
    const ConfigTexts::Companion* companion = english ? english->Companion.get() : nullptr;
    problem_ = english ? english->Problem : std::string();
    ConfigTexts::ForEach(config_, [&](const std::string& path, std::string& text) {
        if (!ConfigTexts::IsContent(text)) return;
        std::string en;
        // The path alone is not enough: the entry's Chinese must equal the document's text. If a
        // text was reworded after its translation, the outdated English is dropped and the Chinese
        // stays.
        if (const auto* entry = companion ? companion->Find(path) : nullptr; entry && entry->Zh == text)
            en = entry->En;
        // Comes before the early return for the recruitment channels on purpose: Apply finds their
        // names through english_, so their texts must be in it even though their fields are not
        // recorded.
        if (!en.empty()) english_.emplace(text, en);
        // The recruitment channels are rebuilt at every lookup (GetInviteConfig names them itself).
        if (path.starts_with("InviteConfigs/")) return;
        // Taken before the push_back, so size() is the index the new entry is about to get.
        textAt_.emplace(&text, texts_.size());
        // Keeps the address of the string inside config_ plus copies of both versions. The address
        // holds only while the record vectors stay put, which is why rows that are rebuilt, such
        // as the recruitment channels, must not be recorded here.
        texts_.push_back({&text, text, std::move(en)});
    });
    LoadNameEnglish();
}

void ConfigManager::Apply(Lang lang) {
    // Until English is first asked for, the records hold the document's Chinese and nothing else is needed.
    if (!prepared_ && lang == Lang::Zh && lang_ == Lang::Zh) return;
    if (!prepared_) Prepare();
    // Writes from the recorded copies and never from the field's present content, so switching
    // back and forth loses nothing. A text with an empty English version keeps its Chinese in
    // either language.
    for (const auto& t : texts_) *t.Field = lang == Lang::En && !t.En.empty() ? t.En : t.Zh;
    // The recruitment channels' rows are replaced at every lookup: they are found by their text.
    for (auto& row : config_.InviteConfigs) {
        // The row may be in either language at this point, so both versions are compared. The
        // first match ends the search; going on could compare the new name with further pairs.
        for (const auto& [zh, en] : english_) {
            if (row.Name != zh && row.Name != en) continue;
            row.Name = lang == Lang::En ? en : zh;
            break;
        }
    }
    // Set only after the texts are written. While Prepare runs inside this method, LoadNameEnglish
    // still sees the old language and leaves its warning to the loop below.
    lang_ = lang;
    if (lang == Lang::En) {
        // Taking the text out with exchange makes each problem appear once, not at every later
        // switch to English. Until then it waits in its field, so a game that stays in Chinese
        // does not show it.
        for (std::string* problem : {&problem_, &nameProblem_})
            if (!problem->empty()) Log::Warn("{}", std::exchange(*problem, {}));
    }
}

// Called from Prepare, and from UseNameConfigFile when the name list changes later. In the second
// case the game may already be in English with no Apply to follow, so the problem is logged here
// at once.
void ConfigManager::LoadNameEnglish() {
    nameEnglish_.clear();
    const English& names = NameCompanion(nameFile_);
    // A copy, because logging empties the field while the cached problem must remain for a later
    // instance.
    nameProblem_ = names.Problem;
    if (lang_ == Lang::En && !nameProblem_.empty()) Log::Warn("{}", std::exchange(nameProblem_, {}));
    if (!names.Companion) return;
    for (const auto& entry : names.Companion->Entries)
        if (!entry.En.empty()) nameEnglish_.emplace(entry.Zh, entry.En);
}

void ConfigManager::ApplyLanguage(Lang lang) { Instance().Apply(lang); }

// Finds the text by the address of the field, not by its content. Callers must pass the very
// string a lookup returned by reference; a copy of it is not found and comes back unchanged,
// possibly in English. Strings that were never recorded come back as they are too.
const std::string& ConfigManager::Zh(const std::string& field) {
    const auto& self = Instance();
    if (!self.prepared_) return field;  // never shown in English: every text is its Chinese
    const auto it = self.textAt_.find(&field);
    return it == self.textAt_.end() ? field : self.texts_[it->second].Zh;
}

// Works by content, so it also suits texts copied out of the records, such as a name from
// GetRandomName. It prepares the translations even while the game is in Chinese. The document's
// texts are searched before the name list, and null means there is no English.
const std::string* ConfigManager::EnglishOf(std::string_view zh) {
    auto& self = Instance();
    if (!self.prepared_) self.Prepare();
    const std::string key(zh);
    if (const auto it = self.english_.find(key); it != self.english_.end()) return &it->second;
    if (const auto it = self.nameEnglish_.find(key); it != self.nameEnglish_.end()) return &it->second;
    return nullptr;
}

// Changes made here are seen by the lookups at once. Once the texts are prepared, a recorded
// string edited here is overwritten by the next language switch, and adding or removing rows can
// move strings whose addresses texts_ holds.
Config& ConfigManager::Mutable() { return Instance().config_; }

// ---- lookups by key ---------------------------------------------------------------------------------------

const GoodsConfig& ConfigManager::GetGoodsConfig(std::int32_t Id) {
    // The pattern of the lookups by key: a linear search, then an error if nothing matches. The
    // message is passed as a function, so it is formatted only on failure.
    return Found(FindFirst(Instance().config.GoodsConfigs, [&](const GoodsConfig& g) { return g.Id == Id; }),
                 [&] { return fmt::format("goods with Id {}", Id); });
}

GoodsType ConfigManager::GetGoodsType(std::int32_t Id) { return GetGoodsConfig(Id).Type; }

const AreaConfig& ConfigManager::GetAreaConfig(AreaName AreaType) {
    return Found(FindFirst(Instance().config.AreaConfigs, [&](const AreaConfig& a) { return a.Type == AreaType; }),
                 [&] { return fmt::format("area of Type {}", AreaText(AreaType)); });
}

const ProjectConfig& ConfigManager::GetProjectConfig(std::int32_t Id) {
    return Found(FindFirst(Instance().config.ProjectConfigs, [&](const ProjectConfig& p) { return p.Id == Id; }),
                 [&] { return fmt::format("project with Id {}", Id); });
}

const SpecialProjectConfig& ConfigManager::GetSpecialProjectConfig(std::int32_t Id) {
    return Found(
        FindFirst(Instance().config.SpecialProjectConfigs, [&](const SpecialProjectConfig& p) { return p.Id == Id; }),
        [&] { return fmt::format("special project with Id {}", Id); });
}

bool ConfigManager::IsSpecialProject(std::int32_t Id) {
    return FindFirst(Instance().config.SpecialProjectConfigs,
                     [&](const SpecialProjectConfig& p) { return p.Id == Id; });
}

// Ordinary and special projects share one kind of Id. The ordinary list is asked first, and an Id
// found in neither ends in the error of GetSpecialProjectConfig.
ProjectType ConfigManager::GetProjectType(std::int32_t Id) {
    const auto& config = Instance().config;
    if (auto* p = FindFirst(config.ProjectConfigs, [&](const ProjectConfig& r) { return r.Id == Id; })) return p->Type;
    return GetSpecialProjectConfig(Id).Type;
}

const std::string& ConfigManager::GetProjectName(std::int32_t Id) {
    const auto& config = Instance().config;
    if (auto* p = FindFirst(config.ProjectConfigs, [&](const ProjectConfig& r) { return r.Id == Id; })) return p->Name;
    return GetSpecialProjectConfig(Id).Name;
}

const ProjectProbability& ConfigManager::GetProjectProbability(std::int32_t Level) {
    return Found(FindFirst(Instance().config.ProjectProbabilityConfigs,
                           [&](const ProjectProbability& p) { return p.Level == Level; }),
                 [&] { return fmt::format("project level odds for prestige level {}", Level); });
}

const PrestigeConfig& ConfigManager::GetPrestigeConfig(std::int32_t Level) {
    return Found(
        FindFirst(Instance().config.PrestigeConfigs, [&](const PrestigeConfig& p) { return p.Level == Level; }),
        [&] { return fmt::format("prestige level {}", Level); });
}

const std::string& ConfigManager::GetPrestigeConfigName(std::int32_t Level) { return GetPrestigeConfig(Level).Name; }

const CompanyConfig& ConfigManager::GetCompanyConfig(std::int32_t Id) {
    return Found(FindFirst(Instance().config.CompanyConfigs, [&](const CompanyConfig& c) { return c.Id == Id; }),
                 [&] { return fmt::format("company with Id {}", Id); });
}

const EventConfig& ConfigManager::GetEventConfig(std::int32_t EventId) {
    return Found(FindFirst(Instance().config.EventConfigs, [&](const EventConfig& e) { return e.Id == EventId; }),
                 [&] { return fmt::format("event with Id {}", EventId); });
}

const PersonConfig& ConfigManager::GetPersonConfig(std::int32_t Id) {
    return Found(FindFirst(Instance().config.PersonConfigs, [&](const PersonConfig& p) { return p.Id == Id; }),
                 [&] { return fmt::format("person with Id {}", Id); });
}

// Null is an ordinary answer here, meaning that the person is not a legend; IsLegendPerson is
// built on it.
const LegendPersonConfig* ConfigManager::GetLegendPersonConfig(std::int32_t Id) {
    return FindFirst(Instance().config.LegendPersonConfigs, [&](const LegendPersonConfig& p) { return p.Id == Id; });
}

bool ConfigManager::IsLegendPerson(std::int32_t PersonId) { return GetLegendPersonConfig(PersonId) != nullptr; }

const InterActionConfig& ConfigManager::GetInterActionConfig(std::int32_t Id) {
    return Found(
        FindFirst(Instance().config.InterActionConfigs, [&](const InterActionConfig& a) { return a.Id == Id; }),
        [&] { return fmt::format("interaction outcome with Id {}", Id); });
}

const ItemConfig& ConfigManager::GetItemConfig(std::int32_t Id) {
    return Found(FindFirst(Instance().config.ItemConfigs, [&](const ItemConfig& i) { return i.Id == Id; }),
                 [&] { return fmt::format("item with Id {}", Id); });
}

const ResearchConfig& ConfigManager::GetResearchConfig(std::int32_t Id) {
    const auto* row = FindFirst(Instance().config.ReserchConfigs, [&](const ResearchConfig& r) { return r.Id == Id; });
    if (!row) Log::Warn("no research with Id {}", Id);
    return Found(row, [&] { return fmt::format("research with Id {}", Id); });
}

// Returns null for an unknown Id instead of throwing, so callers have to check the result.
const TransportConfig* ConfigManager::GetTransportConfigs(std::int32_t Id) {
    return FindFirst(Instance().config.TransportConfigs, [&](const TransportConfig& t) { return t.Id == Id; });
}

const RumorConfig& ConfigManager::GetRumorConfig(std::int32_t ID) {
    return Found(FindFirst(Instance().config.RumorConfigs, [&](const RumorConfig& r) { return r.RumorID == ID; }),
                 [&] { return fmt::format("rumor with RumorID {}", ID); });
}

// ---- positional access --------------------------------------------------------------------------------

const std::vector<AreaConfig>& ConfigManager::GetAllAreaConfig() { return Instance().config.AreaConfigs; }

// The table is addressed by position: the enum value of the old area picks the row and that of the
// new area the entry in it. From value 2 to value 0 reads rows[2].DistanceList[0], and the
// opposite direction is a separate entry. The rows must therefore stay in the order of AreaName.
std::int32_t ConfigManager::GetAreaDis(AreaName OldArea, AreaName NewArea) {
    const auto& rows = Instance().config.AreaDisConfigs;
    const auto from = EnumValue(OldArea), to = EnumValue(NewArea);
    if (from < 0 || from >= static_cast<std::int32_t>(rows.size()))
        throw PlainError(fmt::format("the distance table has no row for area {}", AreaText(OldArea)));
    const auto& list = rows[static_cast<std::size_t>(from)].DistanceList;
    if (to < 0 || to >= static_cast<std::int32_t>(list.size()))
        throw PlainError(fmt::format("the distance table has no distance from area {} to area {}", AreaText(OldArea),
                                     AreaText(NewArea)));
    return list[static_cast<std::size_t>(to)];
}

std::int32_t ConfigManager::GetHeadProtaritNum() {
    return static_cast<std::int32_t>(Instance().config.HeadPortraitConfigs.size());
}

const std::string& ConfigManager::GetHeadPortraitPath(std::int32_t index) {
    const auto& rows = Instance().config.HeadPortraitConfigs;
    if (index < 0 || index >= static_cast<std::int32_t>(rows.size()))
        throw PlainError(fmt::format("the configuration has no head portrait at position {}", index));
    return rows[static_cast<std::size_t>(index)].Path;
}

// Wraps around by one length, so a caller can step past either end of the list. With 5 rows, 5
// becomes 0 and -1 becomes 4; 10 becomes 5 and -6 becomes -1, which are still outside and throw.
const PersonGrowUpConfig& ConfigManager::GetGrowUpConfig(std::int32_t Index) {
    const auto& rows = Instance().config.PersonGrowUpConfigs;
    const auto count = static_cast<std::int32_t>(rows.size());
    std::int32_t at = Index;
    if (at >= count)
        at -= count;
    else if (at < 0)
        at += count;
    if (at < 0 || at >= count)
        throw PlainError(fmt::format("the configuration has no training option at position {}", Index));
    return rows[static_cast<std::size_t>(at)];
}

// ---- filters ------------------------------------------------------------------------------------------------

std::vector<const EventConfig*> ConfigManager::GetTypeEventConfig(EventType type) {
    return FindAll(Instance().config.EventConfigs, [&](const EventConfig& e) { return e.Type == type; });
}

// For personal events LoopTrigger is what tells positive from negative here.
std::vector<const EventConfig*> ConfigManager::GetPersonalEventConfig(bool IsPositive) {
    return FindAll(Instance().config.EventConfigs,
                   [&](const EventConfig& e) { return e.Type == EventType::Personal && e.LoopTrigger == IsPositive; });
}

std::vector<const ResearchConfig*> ConfigManager::GetInitResearchConfigs() {
    return FindAll(Instance().config.ReserchConfigs, [](const ResearchConfig& r) { return r.CanResearch; });
}

std::vector<const TransportConfig*> ConfigManager::GetUnlockTransportConfigs() {
    return FindAll(Instance().config.TransportConfigs, [](const TransportConfig& t) { return t.Unlock; });
}

// ---- area rates ---------------------------------------------------------------------------------------------

std::int32_t ConfigManager::GetPriceFluctuationRate(std::int32_t GoodsId) {
    // Fetched before the area, so an unknown goods Id throws even when the area has no row. A
    // missing area row, or goods of type None, gives a rate of 0.
    const GoodsType type = GetGoodsType(GoodsId);
    const AreaConfig* area = CurrentAreaConfig(Instance().config);
    if (!area) return 0;
    switch (type) {
        case GoodsType::Food: return area->Food_PriceFluctuationRate;
        case GoodsType::Electronic: return area->Electronic_PriceFluctuationRate;
        case GoodsType::DailyUse: return area->DailyUse_PriceFluctuationRate;
        case GoodsType::HouseholdAppliance: return area->HouseholdAppliance_PriceFluctuationRate;
        case GoodsType::Cloth: return area->Cloth_PriceFluctuationRate;
        case GoodsType::Antique: return area->Antique_PriceFluctuationRate;
        case GoodsType::Transport: return area->Transport_PriceFluctuationRate;
        case GoodsType::House: return area->House_PriceFluctuationRate;
        case GoodsType::None: break;
    }
    return 0;
}

std::int32_t ConfigManager::GetAreaReddegree(std::int32_t GoodsId) {
    // Same order and same defaults as GetPriceFluctuationRate: unknown goods throw, a missing area
    // row gives 0.
    const GoodsType type = GetGoodsType(GoodsId);
    const AreaConfig* area = CurrentAreaConfig(Instance().config);
    if (!area) return 0;
    switch (type) {
        case GoodsType::Food: return area->Food_Reddegree;
        case GoodsType::Electronic: return area->Electronic_Reddegree;
        case GoodsType::DailyUse: return area->DailyUse_Reddegree;
        case GoodsType::HouseholdAppliance: return area->HouseholdAppliance_Reddegree;
        case GoodsType::Cloth: return area->Cloth_Reddegree;
        case GoodsType::Antique: return area->Antique_Reddegree;
        case GoodsType::Transport: return area->Transport_Reddegree;
        case GoodsType::House: return area->House_Reddegree;
        case GoodsType::None: break;
    }
    return 0;
}

// ---- thresholds -----------------------------------------------------------------------------------------------

const RelationShipConfig& ConfigManager::GetRelationShip(std::int32_t RelationShip) {
    // Walks from the last row back to the first whose minimum is reached, so the rows must be
    // sorted by rising minimum. With minimums 0, 20 and 50, a value of 35 fails at 50 and stops at
    // 20. A value below all of them gets the first row, so only an empty table throws.
    const auto& rows = Instance().config.RelationShipConfigs;
    if (rows.empty()) throw PlainError("the configuration has no relationship levels");
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->RelationShipMin <= RelationShip) return *it;
    return rows.front();
}

std::int32_t ConfigManager::GetRelationShipLevel(std::int32_t RelationShip) {
    return GetRelationShip(RelationShip).Level;
}

// The same backward walk, which again needs rising targets. With targets 1000 and 5000, cash of
// 5200 gives the TimeSand of the second row, and 999 reaches neither and gives 0.
std::int32_t ConfigManager::CheckSettle(std::int64_t Cash) {
    const auto& rows = Instance().config.SettleConfigs;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->TargetCash <= Cash) return it->TimeSand;
    return 0;
}

// Special projects count as level 4 whatever their row says, and they are checked before the
// ordinary list. An unknown Id gives level 1 and does not throw.
std::int32_t ConfigManager::GetProjectLevel(std::int32_t Id) {
    if (IsSpecialProject(Id)) return 4;
    const auto* p = FindFirst(Instance().config.ProjectConfigs, [&](const ProjectConfig& r) { return r.Id == Id; });
    return p ? p->Level : 1;
}

// ---- random picks -----------------------------------------------------------------------------------------------

GoodsType ConfigManager::GetRandomGoodsType() {
    const auto index = WeightedWalk(kGoodsTypeWeights);
    return index ? static_cast<GoodsType>(*index) : GoodsType::House;
}

const GoodsConfig& ConfigManager::GetTypeGoodsConfig(GoodsType Type) {
    return UniformPick(FindAll(Instance().config.GoodsConfigs, [&](const GoodsConfig& g) { return g.Type == Type; }),
                       [&] { return fmt::format("goods of Type {}", EnumName(Type)); });
}

const GoodsConfig& ConfigManager::GetRandomGoodsConfig() { return GetTypeGoodsConfig(GetRandomGoodsType()); }

// Any Category outside the real goods types, such as -1, means no preference and draws the type by
// weight. The check also keeps the cast below within the values under GoodsType::None.
const GoodsConfig& ConfigManager::GetFreeGoodsConfig(std::int32_t Category) {
    if (Category < 0 || Category >= EnumValue(GoodsType::None)) return GetRandomGoodsConfig();
    return GetTypeGoodsConfig(static_cast<GoodsType>(Category));
}

// Range(0, 100) yields 0 to 99, the same span that GetProjectFormType walks through. An area
// without a row throws here, since there would be no weights to draw by.
ProjectType ConfigManager::GetProjectTypeBaseOnArea() {
    const AreaConfig& area = GetAreaConfig(CurrentArea());
    return ProjectTypeAt(Random::Range(0, 100), area);
}

const CompanyConfig& ConfigManager::GetRandomCompany() {
    // A line of business none of whose companies is listed yet this year (no web portal in 1997) is drawn
    // again, as a project level with no project is.
    const std::int32_t year = DataController::inst().getUserData().CurrentTime.Year;
    // Limits the redrawing: if the area only offers types with nothing listed yet, the loop would
    // otherwise not end.
    constexpr int kTypeDraws = 64;
    for (int draw = 1;; ++draw) {
        const ProjectType type = GetProjectTypeBaseOnArea();
        const auto ofType = FindAll(Instance().config.CompanyConfigs, [&](const CompanyConfig& c) { return c.Type == type; });
        std::vector<const CompanyConfig*> listed;
        std::copy_if(ofType.begin(), ofType.end(), std::back_inserter(listed),
                     [&](const CompanyConfig* c) { return c->ListYear <= year; });
        // Three ways out of the loop. With listed companies one of them is picked. A type with no
        // company at all, or the 64th draw without a listed one, passes an empty list to
        // UniformPick, which throws the error naming type and year.
        if (!listed.empty() || ofType.empty() || draw >= kTypeDraws)
            return UniformPick(ofType.empty() ? ofType : listed,
                               [&] { return fmt::format("company of Type {} listed by {}", EnumName(type), year); });
    }
}

std::int32_t ConfigManager::GetProjectLevelProbability() {
    const ProjectProbability& odds = GetProjectProbability(PrestigeLevel());
    return ProjectLevelAt(Random::Range(0, 100), odds);
}

// Declares no comment needed
const ProjectConfig& ConfigManager::GetProjectFormType() {
    // The area and the prestige level cannot change while drawing: read the saved record once.
    const AreaConfig& area = GetAreaConfig(CurrentArea());
    const ProjectProbability& odds = GetProjectProbability(PrestigeLevel());
    const auto& projects = Instance().config.ProjectConfigs;
    // Each round draws type and level anew until a project fits both. The costly check for an
    // impossible configuration runs only after a miss; once it has passed, later misses simply
    // draw again.
    bool drawable = false;  // checked once, at the first miss
    for (;;) {
        const ProjectType type = ProjectTypeAt(Random::Range(0, 100), area);
        const std::int32_t level = ProjectLevelAt(Random::Range(0, 100), odds);
        auto candidates = FindAll(projects, [&](const ProjectConfig& p) { return p.Type == type && p.Level == level; });
        if (!candidates.empty()) return UniformPick(candidates, "project");
        if (drawable) continue;
        // Redrawing until something matches would never end if no drawable type and level has a project:
        // walk every possible draw once to tell.
        std::array<bool, 7> types{};   // by ProjectType value
        std::array<bool, 6> levels{};  // levels 1 to 5
        // Type and level are drawn independently, so one pass over 0 to 99 marks the possible
        // values of both, and any marked type can meet any marked level.
        for (int r = 0; r < 100; ++r) {
            types[static_cast<std::size_t>(ProjectTypeAt(r, area))] = true;
            levels[static_cast<std::size_t>(ProjectLevelAt(r, odds))] = true;
        }
        // One project whose type and level are both marked is enough to prove that the loop ends.
        // Type and level come from the document, so their ranges are tested before they serve as
        // array positions.
        drawable = FindFirst(projects, [&](const ProjectConfig& p) {
                       const auto t = EnumValue(p.Type);
                       return t >= 0 && t < 7 && types[static_cast<std::size_t>(t)] && p.Level >= 1 && p.Level <= 5 &&
                              levels[static_cast<std::size_t>(p.Level)];
                   }) != nullptr;
        if (!drawable)
            throw PlainError(fmt::format(
                "the configuration has no project of a type area {} offers at a level prestige level {} draws",
                AreaText(area.Type), odds.Level));
    }
}

// Picks for a given level and type without redrawing. Null tells the caller that no project fits,
// where UniformPick alone would throw.
const ProjectConfig* ConfigManager::GetProjectConfig(std::int32_t Level, ProjectType Type) {
    const auto candidates = FindAll(Instance().config.ProjectConfigs,
                                    [&](const ProjectConfig& p) { return p.Type == Type && p.Level == Level; });
    if (candidates.empty()) return nullptr;
    return &UniformPick(candidates, "project");
}

const ProjectRiskEventConfig& ConfigManager::GetProjectRiskEvent(std::int32_t Level) {
    return UniformPick(FindAll(Instance().config.ProjectRiskEventConfigs,
                               [&](const ProjectRiskEventConfig& e) { return e.Level == Level; }),
                       [&] { return fmt::format("project risk event of level {}", Level); });
}

std::optional<std::vector<const LegendPersonConfig*>> ConfigManager::GetRandomLegendPerson(std::int32_t Num) {
    return DrawDistinct(Instance().config.LegendPersonConfigs, Num);
}

std::optional<std::vector<const PersonConfig*>> ConfigManager::GetRandomPerson(std::int32_t Num) {
    return DrawDistinct(Instance().config.PersonConfigs, Num);
}

const std::string& ConfigManager::GetRandomPersonIcon() {
    // The list of pointers is a temporary, but the returned string belongs to a row in config_ and
    // so outlives it.
    return UniformPick(All(Instance().config.LegendPersonConfigs), "legend person").SpritePath;
}

const ItemConfig& ConfigManager::GetRandomItemConfig() {
    return UniformPick(All(Instance().config.ItemConfigs), "item");
}

std::string ConfigManager::GetRandomName() {
    Instance();
    // The list is loaded again at each call and not kept. UseNameConfigFile sets this override
    // together with nameFile_, so names and their English come from matching files.
    const auto file = NameConfigOverride() ? *NameConfigOverride() : ConfigLoader::NameConfigFile();
    const NameConfig names = ConfigLoader::LoadNameConfigOrThrow(file);
    const auto index = Random::Range(0, static_cast<int>(names.NameList.size()));
    // An empty list reaches this point too, and the error then names the file to look at.
    if (index >= static_cast<int>(names.NameList.size()))
        throw PlainError(fmt::format("{}: NameList holds no names", file.string()));
    // Returned as a copy, since the list is destroyed with this call.
    return names.NameList[static_cast<std::size_t>(index)];
}

// ---- interaction outcomes ----------------------------------------------------------------------------------

const InterActionConfig& ConfigManager::GetInterActionConfig(std::int32_t LegendPersonId, ActionType Type,
                                                             std::int32_t RelationShip) {
    // Only the outcomes at the highest limit the relationship has reached are candidates; a negative limit
    // never beats the starting best of 0.
    std::int32_t best = 0;
    std::vector<const InterActionConfig*> candidates;
    // For a relationship of 30 and limits 0, 20, 20 and 50: the 0 row is collected, the first 20
    // clears the list and starts anew, the second 20 joins it, and 50 is not reached. The draw is
    // then between the two rows at 20. Document order does not affect which rows remain.
    for (const auto& row : Instance().config.InterActionConfigs) {
        if (row.ActionType != Type || row.LengendPersonId != LegendPersonId || RelationShip < row.MinRelationShipLimit)
            continue;
        const std::int32_t limit = row.MinRelationShipLimit;
        if (limit > best) {
            candidates.clear();
            candidates.push_back(&row);
            best = limit;
        } else if (limit == best) {
            candidates.push_back(&row);
        }
    }
    // Reached when the person has no outcome for this action or the relationship is too low for
    // each of them, for instance when it is negative and the limits start at 0.
    if (candidates.empty()) return GetRefuseActionConfig(Type);
    // Probabilities are weighed only among the candidates left. If the walk names none of them,
    // the last candidate is taken, so an outcome always results.
    const auto index = WeightedWalk(candidates, [](const InterActionConfig* c) { return c->Probability; });
    return *candidates[index ? static_cast<std::size_t>(*index) : candidates.size() - 1];
}

// The refusal is the first outcome of this action without a reward, whichever person its row
// names, so the order of the rows decides.
const InterActionConfig& ConfigManager::GetRefuseActionConfig(ActionType Type) {
    return Found(FindFirst(Instance().config.InterActionConfigs,
                           [&](const InterActionConfig& a) { return a.ActionType == Type && !a.HasReward; }),
                 [&] { return fmt::format("refusal outcome for the action {}", EnumName(Type)); });
}

// ---- recruitment channels ----------------------------------------------------------------------------------

InviteConfig ConfigManager::GetInviteConfig(InviteType type) {
    // The document's rows are never used: the two channels are fixed.
    auto& rows = Mutable().InviteConfigs;
    // Rebuilt at each call so that Tr supplies the names in the current language. This invalidates
    // references to the previous rows, which is why the result is returned by value.
    rows.clear();
    rows.push_back({InviteType::Advitise, Tr("business.invite.advert"), 30000, 30, -10});
    rows.push_back({InviteType::Net, Tr("business.invite.online"), 50000, 60, 0});
    return Found(FindFirst(rows, [&](const InviteConfig& r) { return r.Type == type; }),
                 [&] { return fmt::format("recruitment channel of Type {}", EnumValue(type)); });
}

// ---- trigger events at the places ------------------------------------------------------------------------

namespace {

// Declared ahead because AllConditionsHold needs it, while the definition follows further down in
// the reopened unnamed namespace.
bool ConditionHolds(const TriggerCondition& Condition, EventPlace Place, const UserData& user);

// The player record is read once per selection, not once per condition.
bool AllConditionsHold(const TriggerEventConfig& event, EventPlace Place, const UserData& user) {
    return AllOf(event.Conditions, [&](const TriggerCondition& c) { return ConditionHolds(c, Place, user); });
}

// The person an event with a choice leads to, when its second choice is to befriend them.
std::optional<std::int32_t> LegendPersonOf(const TriggerEventConfig& event) {
    // Only the first reward counts. An event whose second choice lists a friend further down is
    // treated as leading to nobody.
    const auto& rewards = event.SecondResults.Rewards;
    if (rewards.empty() || rewards.front().Type != RewardType::Friend) return std::nullopt;
    return rewards.front().RewardId;
}

// Strict in both directions, so the named year itself never satisfies it. With TrigerNum 2000,
// IsLess holds up to 1999 and the other form from 2001 on.
bool TimeConditionHolds(const TriggerCondition& c, std::int32_t year) {
    return c.IsLess ? year < c.TrigerNum : year > c.TrigerNum;
}

}  // namespace

const TriggerEventConfig* ConfigManager::GetTriggerEvent(EventPlace Place) {
    const auto& facts = TriggerFacts::Instance();
    // One copy of the player record serves the whole selection, so the events are judged against
    // the same state.
    const UserData user = DataController::inst().getUserData();
    std::vector<const TriggerEventConfig*> candidates;
    for (const auto& event : Instance().config.TriggerEventConfigs) {
        // Events without an action are left to GetFillTriggerEvent. The two exclusions, events
        // marked never to return and those leading to a person already met, come before the
        // conditions.
        if (!event.HasAction || TriggerFacts::Ask(facts.IsNeverAgain, event.Id)) continue;
        if (const auto person = LegendPersonOf(event); person && TriggerFacts::Ask(facts.HasMet, *person)) continue;
        if (AllConditionsHold(event, Place, user)) candidates.push_back(&event);
    }
    // Action events take precedence: a filler is considered only when not one of them fits.
    // Fitting action events have equal chances, while fillers are weighted.
    if (candidates.empty()) return GetFillTriggerEvent(Place);
    return &UniformPick(candidates, "trigger event");
}

const TriggerEventConfig* ConfigManager::GetFillTriggerEvent(EventPlace Place) {
    const UserData user = DataController::inst().getUserData();
    std::vector<const TriggerEventConfig*> candidates;
    for (const auto& event : Instance().config.TriggerEventConfigs) {
        // Stops at the first event with an action, so the document must keep its fillers ahead of
        // those; a filler placed later is not considered.
        if (event.HasAction) break;  // the filler events come first
        if (AllConditionsHold(event, Place, user)) candidates.push_back(&event);
    }
    // Null means that nothing happens at this place, and GetTriggerEvent passes it on, so callers
    // of either must check.
    if (candidates.empty()) return nullptr;
    const auto index = WeightedWalk(candidates, [](const TriggerEventConfig* e) { return e->EventProbability; });
    return candidates[index ? static_cast<std::size_t>(*index) : candidates.size() - 1];
}

// Tests a single condition from outside a selection and reads the player record for it.
bool ConfigManager::IsMeetTheCondition(const TriggerCondition& Condition, EventPlace Place) {
    return ConditionHolds(Condition, Place, DataController::inst().getUserData());
}

namespace {

bool ConditionHolds(const TriggerCondition& Condition, EventPlace Place, const UserData& user) {
    const auto& facts = TriggerFacts::Instance();
    const std::int32_t target = Condition.TriggerTargetID;
    const std::int32_t N = Condition.TrigerNum;
    // Most counts hold from TrigerNum upwards. Where IsLess is honoured for a count, it turns the
    // test into strictly below, so with N = 3 a count of 3 satisfies the normal form and 2 the
    // reversed one.
    switch (Condition.Type) {
        case TriggerType::Place: return EnumValue(Place) == target;
        // A target of AreaName::None stands for any area.
        case TriggerType::Area: return target == EnumValue(AreaName::None) || target == EnumValue(user.CurrentArea);
        case TriggerType::Time: return TimeConditionHolds(Condition, user.CurrentTime.Year);
        case TriggerType::Fame: return user.Fame >= N;
        case TriggerType::SellGoodsNum:
            return TriggerFacts::Ask(facts.SellGoodsNum, static_cast<GoodsType>(target)) >= N;
        case TriggerType::Item: return TriggerFacts::Ask(facts.HasItem, target);
        case TriggerType::ItemNum: {
            const std::int64_t owned = TriggerFacts::Ask(facts.ItemNum);
            return Condition.IsLess ? owned < N : owned >= N;
        }
        case TriggerType::CompanyNum: {
            const std::int32_t held = TriggerFacts::Ask(facts.CompanyNum, static_cast<ProjectType>(target));
            return Condition.IsLess ? held < N : held >= N;
        }
        case TriggerType::StaffNum: return TriggerFacts::Ask(facts.StaffNum) >= N;
        case TriggerType::LegendStaffNum: return TriggerFacts::Ask(facts.LegendStaffNum) >= N;
        case TriggerType::FinishProjectNum: return TriggerFacts::Ask(facts.FinishProjectNum) >= N;
        case TriggerType::NagativeEventNum: return false;
        case TriggerType::ProjectRisk: return TriggerFacts::Ask(facts.ProjectRisk) >= N;
        case TriggerType::Cash: return Condition.IsLess ? user.Cash < N : user.Cash >= N;
    }
    // A type value outside the listed cases fails, which keeps its event from being chosen.
    return false;
}

}  // namespace

std::vector<const TriggerEventConfig*> ConfigManager::GetSuitableTrigerEvent() {
    // Looser than GetTriggerEvent: it needs no place, and looks for action events that lead to a
    // person and whose time conditions fit the current year.
    const std::int32_t year = DataController::inst().getUserData().CurrentTime.Year;
    return FindAll(Instance().config.TriggerEventConfigs, [&](const TriggerEventConfig& event) {
        if (!event.HasAction || !LegendPersonOf(event)) return false;
        return AllOf(event.Conditions, [&](const TriggerCondition& c) {
            // Conditions of other types count as met, so an event returned here may still be
            // refused when GetTriggerEvent judges it in full.
            return c.Type != TriggerType::Time || TimeConditionHolds(c, year);
        });
    });
}
