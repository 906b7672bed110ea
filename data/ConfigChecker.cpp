/*
 * Walks a loaded game configuration row by row and collects each broken rule as an issue holding
 * the document's file, a place such as a list and row, and a message. CheckFiles loads the two
 * documents and hands those that loaded to Check and CheckNames, then compares them with their
 * English companions. The class in the unnamed namespace does the bulk of the work: its
 * constructor gathers the ids of the lists that others refer to, and Run then goes through the
 * lists, looking ids up in those sets. A broken row does not end the check, so one pass can report
 * many problems. Many rules simulate what the game draws, such as offers, markets and filler
 * events, to show that a draw always has enough to pick from.
 */
#include "data/ConfigChecker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "data/ConfigLoader.h"
#include "data/ContentTextRules.h"

namespace {

// The count is also the number of the None entry that follows the real areas, so checks written as
// "> kAreas" let 7 through on purpose, while ">= kAreas" demands a real area. kGoodsTypes (None is
// 8) and kProjectTypes (None is 6) work the same way.
constexpr int kAreas = 7;
constexpr int kGoodsTypes = 8;
constexpr int kProjectTypes = 6;
constexpr int kLevels = 5;
// Sale slots are managed under numbers 1 to 9, project slots under 10 to 14; company ids share that space.
constexpr int kHighestSlotNumber = 14;
// The birth area lists up to 6 companies and each of the other six areas up to 4.
constexpr int kMostListedCompanies = 6 + 4 * (kAreas - 1);
// Two offers and up to five held projects must all differ.
constexpr int kProjectsNeededForOffers = 7;
// The market shows its speciality and up to six other goods, all different.
constexpr int kGoodsPerMarket = 7;
// Several messages spell such numbers out by hand (53 here, 409 and 20 for the next two, and
// ranges like "0 to 7"), so changing a constant means changing the wording of its messages as
// well.
constexpr int kFirstCandidateId = 53;
constexpr int kWageItemId = 409;
constexpr int kFriendRedrawnTriggerId = 20;
constexpr int kShownSaleSlots = 3;
constexpr int kGrowUpRows = 7;
constexpr int kShownRumorLines = 3;
// The level a place's project offer must exist at: ChoiceReward looks for a Business project of
// this level whenever the reward does not name a special project.
constexpr int kBusinessLevelOfPlaceProjects = 3;
// A run starts in this year; an extended one reaches the last.
constexpr int kFirstYear = 1997;
// Together with kFirstYear this bounds the years ListedByYear tries, 1997 to 2006, and the
// non-zero ListYear values Companies accepts.
constexpr int kLastListYear = 2006;

// The name tables are indexed by the enum's number, so their order has to follow the enum. They
// are used only to word messages; an entry out of place would not change what is checked but would
// name the wrong thing.
constexpr std::array<std::string_view, 8> kAreaNames = {"East", "South", "North", "Middle", "NorthWest",
                                                         "NorthEast", "SouthWest", "None"};
constexpr std::array<std::string_view, 9> kGoodsNames = {"Food", "Electronic", "DailyUse", "HouseholdAppliance",
                                                          "Cloth", "Antique", "Transport", "House", "None"};
// Positions 0 to 4 are also the order in which DrawnTypes lists an area's weights, and position 5,
// Electronics, is the one that takes the remainder.
constexpr std::array<std::string_view, 7> kProjectNames = {"Food", "Business", "Industy", "Cultural",
                                                            "Network", "Electronics", "None"};
// Actions are numbered from 1, so position 0 stays empty and the lookup below prints a bare 0 for
// it.
constexpr std::array<std::string_view, 6> kActionNames = {"", "Chat", "Gift", "Dinner", "Project", "Invite"};
constexpr std::array<std::string_view, 4> kPlaceNames = {"CoffeeHouse", "Office", "RecruitmentMarket", "Fair"};
// The market's fixed category weights: a category with weight has to have goods.
constexpr std::array<int, 8> kGoodsTypeWeights = {18, 12, 17, 12, 18, 10, 8, 5};

// Enum values from the configuration are compared as plain numbers, so that a number outside the
// enumerators can be caught by a range test and printed in the message.
template <class E>
constexpr int V(E e) {
    return static_cast<int>(e);
}

std::string N(std::int64_t v) { return std::to_string(v); }

// Gives "North (2)" for 2 in kAreaNames, and just "9" for a number the table has no name for, so a
// message can be built from a bad value too. The class below has a member of the same name that
// hides this one, which is why calls from inside it are written ::Named.
template <std::size_t K>
std::string Named(const std::array<std::string_view, K>& names, int v) {
    // The sign is tested before the conversion to an unsigned size, and both bounds before the
    // table is read, so a negative or too large value never reaches names[v].
    if (v >= 0 && static_cast<std::size_t>(v) < K && !names[v].empty()) return std::string(names[v]) + " (" + N(v) + ")";
    return N(v);
}

// Words only the three plain amounts that ChoiceReward asks about; other kinds fall back to a
// neutral word.
std::string_view RewardKindName(RewardType t) {
    switch (t) {
        case RewardType::Fame: return "fame";
        case RewardType::Cash: return "cash";
        case RewardType::TimeSand: return "time sand";
        default: return "amount";
    }
}

// Which placeholders a text takes: "xx" a name, "yy" an item, "z" points, "x" an amount.
enum Placeholder : unsigned { kNone = 0, kXX = 1, kYY = 2, kZ = 4, kX = 8 };

// One object is one pass over one configuration. It keeps references rather than copies, so the
// configuration and the options must live until Run has returned, and Run hands its issue list
// away, so it is meant to be called once. The checks share the id sets, which stay unchanged after
// construction, and a cache of picture lookups; neither makes one check depend on another having
// run first.
class Check {
public:
    Check(const Config& config, const ConfigChecker::Options& options) : c_(config), o_(options) { Index(); }

    // The order of the calls decides only the order of the issues in the report. A new check has
    // to be added here to take effect.
    std::vector<ConfigIssue> Run() {
        Areas();
        Distances();
        HeadPortraits();
        Companies();
        Projects();
        SpecialProjects();
        RiskEvents();
        ProjectOdds();
        Prestige();
        Goods();
        Transports();
        Persons();
        Interactions();
        Legends();
        RelationShips();
        GrowUps();
        Settles();
        Settlements();
        Events();
        Triggers();
        Items();
        Research();
        Rumors();
        GenderedFaces();
        PicturesOfTheirOwn();
        // A member is not moved out by a plain return, so without std::move the whole list would
        // be copied. The object's own list is left unspecified afterwards.
        return std::move(issues_);
    }

private:
    const Config& c_;
    const ConfigChecker::Options& o_;
    std::vector<ConfigIssue> issues_;
    // Ids of the lists that other lists refer to. A set folds repeated ids into one, so these
    // answer only whether an id exists; repeated ids are reported by Unique or, for goods, by the
    // position rule.
    std::set<int> goods_, items_, research_, special_, ordinary_, legends_, persons_;
    // Keyed by the path as written in the configuration, so a picture named by many rows is looked
    // up on disk once.
    std::map<std::string, bool> pictureExists_;

    // The single way an issue enters issues_, which gives each one the same file name from the
    // options.
    void Add(std::string where, std::string message) { issues_.push_back({o_.File, std::move(where), std::move(message)}); }

    // Builds the place text of an issue with a zero-based row number: "AreaConfigs[3]", or from
    // the overload with an id "ItemConfigs[4] (Id 409)". The id helps when rows are moved, the
    // position when an id is repeated.
    static std::string At(std::string_view list, std::size_t i) { return std::string(list) + "[" + N(i) + "]"; }
    static std::string At(std::string_view list, std::size_t i, std::int64_t id) {
        return At(list, i) + " (Id " + N(id) + ")";
    }

    // Key picks the int to collect from a row, so the same helper serves lists whose rows are
    // unrelated types.
    template <class Rows, class Key>
    static std::set<int> Ids(const Rows& rows, Key key) {
        std::set<int> ids;
        for (const auto& r : rows) ids.insert(key(r));
        return ids;
    }

    // Runs from the constructor, before Run can be called, because checks look into lists other
    // than their own: persons are compared with legend persons and special projects with ordinary
    // ones.
    void Index() {
        goods_ = Ids(c_.GoodsConfigs, [](const auto& r) { return r.Id; });
        items_ = Ids(c_.ItemConfigs, [](const auto& r) { return r.Id; });
        research_ = Ids(c_.ReserchConfigs, [](const auto& r) { return r.Id; });
        special_ = Ids(c_.SpecialProjectConfigs, [](const auto& r) { return r.Id; });
        ordinary_ = Ids(c_.ProjectConfigs, [](const auto& r) { return r.Id; });
        legends_ = Ids(c_.LegendPersonConfigs, [](const auto& r) { return r.Id; });
        persons_ = Ids(c_.PersonConfigs, [](const auto& r) { return r.Id; });
    }

    // ---- shared helpers ------------------------------------------------------------------------------

    template <class Rows, class Key>
    void Unique(std::string_view list, const Rows& rows, Key key, std::string_view what = "Id") {
        // Remembers the row where each key was first seen. With ids 5, 7, 5, 5 the issues are on
        // rows 2 and 3 and both point back to row 0.
        std::map<std::int64_t, std::size_t> first;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto k = key(rows[i]);
            // emplace leaves an existing entry alone, so the map keeps naming the first row, which
            // is the one a lookup finds.
            auto [it, fresh] = first.emplace(k, i);
            if (!fresh)
                Add(At(list, i, k), std::string(what) + " " + N(k) + " is used again; lookups only ever find the first row, " +
                                        At(list, it->second));
        }
    }

    // Scans a text for the letters x, y and z and compares what it finds with the Placeholder bits
    // in takes. With kNone a single one of these letters is an issue, even inside an ordinary
    // Latin word such as "taxi". An empty text passes; Named is the variant that demands content.
    void Text(const std::string& where, std::string_view field, const std::string& text, unsigned takes) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch != 'x' && ch != 'y' && ch != 'z') continue;
            // The bound is tested first, so a letter at the very end of the text counts as a
            // single one.
            const bool pair = i + 1 < text.size() && text[i + 1] == ch;
            // Steps over the second letter so that the pair counts as one placeholder. In "xxx"
            // the first two are taken as the name and the third is then judged alone, and reported
            // when only kXX is set.
            if (ch == 'x' && pair && (takes & kXX)) { ++i; continue; }
            if (ch == 'y' && pair && (takes & kYY)) { ++i; continue; }
            // Each z stands on its own, so "zz" is accepted as two placeholders rather than looked
            // at as a pair.
            if (ch == 'z' && (takes & kZ)) continue;
            // Reached for an x only when the text does not take names. A single x is then fine,
            // and a double one is an issue of its own.
            if (ch == 'x' && (takes & kX)) {
                if (pair) {
                    Add(where, std::string(field) + " has \"xx\", but this text takes \"x\" (an amount): every x becomes "
                                                    "the number, so it would be shown twice");
                    return;
                }
                continue;
            }
            // Quotes the letters as the text has them, doubled or single, so that they can be
            // searched for.
            std::string shown = pair ? std::string(2, ch) : std::string(1, ch);
            Add(where, std::string(field) + " has \"" + shown + "\", which this text does not take as a placeholder" +
                           " (it would be shown as it stands)");
            // Only the first misplaced letter of a text is reported; the next one shows up once it
            // has been corrected.
            return;
        }
    }

    // For texts that must be present and take no placeholders. An empty text gives exactly one
    // issue, since the scan that follows finds nothing in it.
    void Named(const std::string& where, std::string_view field, const std::string& text) {
        if (text.empty()) Add(where, std::string(field) + " is empty; it is shown to the player");
        Text(where, field, text, kNone);
    }

    // The events met at the places have no month condition, so their texts name no festival or season.
    void AnyMonth(const std::string& where, std::string_view field, const std::string& text) {
        // The word is a view into the fixed list in DatedWord, not into the text, and only the
        // first match is named.
        const std::string_view word = DatedWord(text);
        if (!word.empty())
            Add(where, std::string(field) + " names \"" + std::string(word) +
                           "\", but a place event has no month: a visit can meet it in any month");
    }

    // Does nothing without an assets folder, so even an empty path goes unreported then. Otherwise
    // it tests in order that there is a path, that it stays under images/, and that a file is
    // there, and it stops at the first of these that does not hold.
    void Picture(const std::string& where, std::string_view field, const std::string& path) {
        if (!o_.Assets) return;
        if (path.empty()) {
            Add(where, std::string(field) + " names no picture");
            return;
        }
        const std::filesystem::path rel(path);
        // The prefix alone would let "images/../other.png" leave the folder, so each part of the
        // path is compared with "..". A file name that merely contains two dots, such as
        // "a..b.png", is still accepted.
        const bool inside = rel.is_relative() && path.rfind("images/", 0) == 0 &&
                            std::none_of(rel.begin(), rel.end(), [](const auto& part) { return part == ".."; });
        if (!inside) {
            Add(where, std::string(field) + " \"" + path + "\" must be a path under images/ in the assets folder");
            return;
        }
        // Inserts a placeholder answer and fills it in only when the path is new. The issue below
        // is still raised for each row that names a missing picture.
        auto [it, fresh] = pictureExists_.emplace(path, false);
        if (fresh) {
            // With an error code a failing file system query yields false instead of throwing, so
            // it ends up as an issue and the check goes on.
            std::error_code ec;
            it->second = std::filesystem::is_regular_file(*o_.Assets / rel, ec);
        }
        if (!it->second) Add(where, std::string(field) + " \"" + path + "\" names a picture that does not exist");
    }

    // Every ordinary person has a gender, and a picture named for it (man.. or woman..).
    void GenderedFaces() {
        // Gender by person id, filled from the gender table first so that the second loop can look
        // each person up whatever the order of the two lists.
        std::map<int, int> gender;
        for (std::size_t i = 0; i < c_.PersonGenderConfigs.size(); ++i) {
            const auto& g = c_.PersonGenderConfigs[i];
            if (g.Gender != 0 && g.Gender != 1)
                Add(At("PersonGenderConfigs", i), "Gender " + N(g.Gender) + " is neither 0 (a man) nor 1 (a woman)");
            if (!persons_.contains(g.Id)) Add(At("PersonGenderConfigs", i), "Id " + N(g.Id) + " is not in PersonConfigs");
            // Stored even when the number is neither 0 nor 1: the person then counts as having a
            // row and does not get a second issue for a missing one.
            gender[g.Id] = g.Gender;
        }
        for (std::size_t i = 0; i < c_.PersonConfigs.size(); ++i) {
            const auto& p = c_.PersonConfigs[i];
            const std::string where = At("PersonConfigs", i, p.Id);
            const auto g = gender.find(p.Id);
            if (g == gender.end()) {
                Add(where, "has no gender in PersonGenderConfigs");
                // Without a gender there is nothing to compare the picture with.
                continue;
            }
            // Only the last part of the path counts: "images/people/woman3.png" is judged as
            // "woman3.png".
            const std::string file = std::filesystem::path(p.SpritePath).filename().string();
            // Both are tests for how the name begins. "woman" does not begin with "man", so a file
            // cannot pass as both.
            const bool woman = file.rfind("woman", 0) == 0, man = file.rfind("man", 0) == 0;
            // Only 0 and 1 lead to a comparison; another number already has its issue from the
            // first loop.
            if ((g->second == 1 && !woman) || (g->second == 0 && !man))
                Add(where, std::string(g->second == 1 ? "a woman" : "a man") + ", but the picture \"" + p.SpritePath +
                               "\" is not named " + (g->second == 1 ? "woman.." : "man.."));
        }
    }

    // No two people a player can meet in a run (persons, legend persons, the player's own portraits) share a
    // picture, nor two items, nor two prestige levels: not by name, nor (with the assets) by the same drawing
    // under two names.
    void PicturesOfTheirOwn() {
        // Three families that are compared only within themselves, so an item may use the picture
        // of a person. Faces joins three lists because a player can see all of them as people in
        // the same run.
        std::vector<std::pair<std::string, std::string>> faces, items, badges;  // (where, picture)
        for (std::size_t i = 0; i < c_.PersonConfigs.size(); ++i)
            faces.emplace_back(At("PersonConfigs", i, c_.PersonConfigs[i].Id), c_.PersonConfigs[i].SpritePath);
        for (std::size_t i = 0; i < c_.LegendPersonConfigs.size(); ++i)
            faces.emplace_back(At("LegendPersonConfigs", i, c_.LegendPersonConfigs[i].Id), c_.LegendPersonConfigs[i].SpritePath);
        for (std::size_t i = 0; i < c_.HeadPortraitConfigs.size(); ++i)
            faces.emplace_back(At("HeadPortraitConfigs", i), c_.HeadPortraitConfigs[i].Path);
        for (std::size_t i = 0; i < c_.ItemConfigs.size(); ++i)
            items.emplace_back(At("ItemConfigs", i, c_.ItemConfigs[i].Id), c_.ItemConfigs[i].SpritePath);
        for (std::size_t i = 0; i < c_.PrestigeConfigs.size(); ++i)
            badges.emplace_back(At("PrestigeConfigs", i), c_.PrestigeConfigs[i].SpritePath);
        for (const auto* family : {&faces, &items, &badges}) {
            // Fresh maps for each family: the first row seen with a path, and the first row seen
            // with the same file content.
            std::map<std::string, std::string> byPath, byDrawing;
            for (const auto& [where, picture] : *family) {
                // A missing path is Picture's to report; compared here, all rows without one would
                // count as sharing a picture.
                if (picture.empty()) continue;
                if (auto [it, fresh] = byPath.emplace(picture, where); !fresh) {
                    Add(where, "shares the picture \"" + picture + "\" with " + it->second);
                    // The same path has the same content, so going on would report the pair a
                    // second time as the same drawing.
                    continue;
                }
                // The file's complete bytes serve as the key, which finds exact copies under
                // another name but not a picture that was saved anew. The contents of a family's
                // distinct files are held in memory until its loop ends.
                const std::string drawing = Drawing(picture);
                // Empty means no assets folder, a refused path or a file that could not be opened.
                // Were these kept, two unreadable pictures would look like the same drawing.
                if (drawing.empty()) continue;
                if (auto [it, fresh] = byDrawing.emplace(drawing, where); !fresh)
                    Add(where, "the picture \"" + picture + "\" is the same drawing as " + it->second + "'s");
            }
        }
    }

    // The bytes of a picture of the assets folder; empty without one, or when it cannot be read.
    std::string Drawing(const std::string& path) const {
        // Looks for ".." anywhere in the text, which refuses slightly more than Picture does; a
        // path turned away here is only left out of the comparison of drawings.
        if (!o_.Assets || path.rfind("images/", 0) != 0 || path.find("..") != std::string::npos) return {};
        // Binary mode keeps the bytes as stored, where text mode may translate line ends on some
        // platforms.
        std::ifstream in(*o_.Assets / path, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
    }

    // The common test for a reference into another list. The words in what and list serve only the
    // message, so the caller must name the list that the set was built from.
    void Exists(const std::string& where, std::string_view what, int id, const std::set<int>& ids, std::string_view list) {
        if (!ids.contains(id)) Add(where, std::string(what) + " " + N(id) + " is not in " + std::string(list));
    }

    // The project types an area's weights can draw: the first five with weight, and Electronics while they
    // leave some of 100.
    static std::vector<int> DrawnTypes(const AreaConfig& a) {
        // The position of a weight is its project type number, so the order here must follow the
        // enum.
        const std::array<int, 5> w = {a.Food_ProjectReflashRate, a.Business_ProjectReflashRate,
                                      a.Industy_ProjectReflashRate, a.Cultural_ProjectReflashRate,
                                      a.Network_ProjectReflashRate};
        std::vector<int> types;
        int sum = 0;
        for (int t = 0; t < 5; ++t) {
            // A type counts only while the weights before it leave room below 100. With 40, 60,
            // 10, 0, 0 the types are Food and Business: the sum is 100 before Industy is reached,
            // and Electronics gets nothing.
            if (w[t] > 0 && sum < 100) types.push_back(t);
            // A negative weight counts as 0 here, so it cannot make room for later types; Areas
            // reports it.
            sum += std::max(0, w[t]);
        }
        // With 20, 20, 20, 20, 10 the sum is 90, so Electronics, type 5, is drawn for the
        // remaining 10.
        if (sum < 100) types.push_back(5);
        return types;
    }

    std::string AreaWhere(std::size_t i) const {
        return At("AreaConfigs", i) + " (" + ::Named(kAreaNames, V(c_.AreaConfigs[i].Type)) + ")";
    }

    // Takes the largest minimum rather than the last row's, so the result holds even if the rows
    // are out of order. It is 0 for an empty list.
    int TopRelationShip() const {
        int top = 0;
        for (const auto& r : c_.RelationShipConfigs) top = std::max(top, r.RelationShipMin);
        return top;
    }

    // ---- lists ---------------------------------------------------------------------------------------

    void Areas() {
        // The first row found for each area, or -1. Rows may stand in any order; after the loop
        // the entries still at -1 are the areas without a row.
        std::array<int, kAreas> rowOf{};
        rowOf.fill(-1);
        for (std::size_t i = 0; i < c_.AreaConfigs.size(); ++i) {
            const auto& a = c_.AreaConfigs[i];
            const std::string where = At("AreaConfigs", i);
            const int type = V(a.Type);
            // The range is tested before type is used as an index into rowOf.
            if (type < 0 || type >= kAreas) {
                Add(where, "Type " + N(type) + " is not an area (0 to 6)");
            } else if (rowOf[type] >= 0) {
                Add(where, "a second row for area " + ::Named(kAreaNames, type) + "; only " +
                               At("AreaConfigs", rowOf[type]) + " is ever found");
            } else {
                rowOf[type] = static_cast<int>(i);
            }
            // The speciality must be a real category with at least one goods in it; the None value
            // 8 is refused here, unlike in event results.
            const int special = V(a.SpecialGoods);
            if (special < 0 || special >= kGoodsTypes) {
                Add(where, "SpecialGoods " + N(special) + " is not a goods category (0 to 7)");
            } else if (std::none_of(c_.GoodsConfigs.begin(), c_.GoodsConfigs.end(),
                                    [&](const auto& g) { return V(g.Type) == special; })) {
                Add(where, "SpecialGoods " + ::Named(kGoodsNames, special) +
                               " has no goods, so the area's market cannot be built");
            }
            const std::array<int, 5> w = {a.Food_ProjectReflashRate, a.Business_ProjectReflashRate,
                                          a.Industy_ProjectReflashRate, a.Cultural_ProjectReflashRate,
                                          a.Network_ProjectReflashRate};
            if (std::any_of(w.begin(), w.end(), [](int x) { return x < 0; }))
                Add(where, "a project weight is negative; weights are percentages");
            // Only the first five weights are added up, since Electronics is defined as what they
            // leave of 100. With 20, 20, 20, 15, 10 the sum is 85, and the test further down
            // expects 15 in the Electronics field.
            const int sum = std::accumulate(w.begin(), w.end(), 0);
            if (sum > 100)
                Add(where, "the Food to Network project weights add up to " + N(sum) +
                               ", more than 100 (Electronics takes what they leave of 100)");
            // Left out when the sum is above 100, because the remainder would be negative and that
            // row already has its issue.
            if (a.Electronics_ProjectReflashRate != 100 - sum && sum <= 100)
                Add(where, "Electronics_ProjectReflashRate is " + N(a.Electronics_ProjectReflashRate) +
                               ", but Electronics gets what the other five leave of 100: " + N(100 - sum));
            // Describe2 must have content; Describe may be empty and is only searched for stray
            // placeholder letters.
            Named(where, "Describe2", a.Describe2);
            Text(where, "Describe", a.Describe, kNone);
        }
        for (int t = 0; t < kAreas; ++t)
            if (rowOf[t] < 0) Add("AreaConfigs", "no row for area " + ::Named(kAreaNames, t));
    }

    void Distances() {
        // The rows form a square table that is read by position: entry j of row i is the way from
        // area i to area j. Hence both the number of rows and their order are checked.
        const auto& d = c_.AreaDisConfigs;
        if (d.size() != kAreas)
            Add("AreaDisConfigs", "has " + N(d.size()) + " rows; it needs one per area, 7, in AreaName order");
        for (std::size_t i = 0; i < d.size(); ++i) {
            const std::string where = At("AreaDisConfigs", i);
            if (V(d[i].Type) != static_cast<int>(i))
                Add(where, "row " + N(i) + " is read as the distances of area " + ::Named(kAreaNames, static_cast<int>(i)) +
                               ", but its Type says " + ::Named(kAreaNames, V(d[i].Type)));
            const auto& row = d[i].DistanceList;
            if (row.size() != kAreas) {
                Add(where, "DistanceList has " + N(row.size()) + " entries; it needs one per area, 7");
                // With a wrong number of entries a column no longer stands for a known area, so
                // comparing them would only produce misleading issues.
                continue;
            }
            for (std::size_t j = 0; j < row.size(); ++j) {
                if (row[j] < 0) Add(where, "the distance to " + ::Named(kAreaNames, static_cast<int>(j)) + " is negative");
                if (i == j && row[j] != 0) Add(where, "the distance of an area to itself must be 0, found " + N(row[j]));
                // Each pair is compared once, from the lower row. The other row must exist and
                // have seven entries before it is read. If row 1 says 3 for area 4 and row 4 says
                // 5 for area 1, the one issue is on row 1.
                if (j > i && j < d.size() && d[j].DistanceList.size() == kAreas && d[j].DistanceList[i] != row[j])
                    Add(where, "the distance to " + ::Named(kAreaNames, static_cast<int>(j)) + " is " + N(row[j]) +
                                   " but the way back is " + N(d[j].DistanceList[i]));
            }
        }
    }

    void HeadPortraits() {
        if (c_.HeadPortraitConfigs.empty())
            Add("HeadPortraitConfigs", "is empty; a new player is given the first portrait");
        for (std::size_t i = 0; i < c_.HeadPortraitConfigs.size(); ++i)
            Picture(At("HeadPortraitConfigs", i), "Path", c_.HeadPortraitConfigs[i].Path);
    }

    void Companies() {
        // Three passes follow: each row by itself, then for each area whether its draws can find
        // enough companies, then the listing years.
        Unique("CompanyConfigs", c_.CompanyConfigs, [](const auto& r) { return r.Id; });
        for (std::size_t i = 0; i < c_.CompanyConfigs.size(); ++i) {
            const auto& co = c_.CompanyConfigs[i];
            const std::string where = At("CompanyConfigs", i, co.Id);
            if (co.Id >= 1 && co.Id <= kHighestSlotNumber)
                Add(where, "Id " + N(co.Id) + " is also the management number of a sale slot (1 to 9) or a project slot "
                                                "(10 to 14); a manager put in charge of one would manage both");
            if (V(co.Type) < 0 || V(co.Type) >= kProjectTypes)
                Add(where, "Type " + N(V(co.Type)) + " is not a line of business (0 to 5)");
            if (co.BasePrice <= 0) Add(where, "BasePrice must be above 0");
            if (co.UpRate < 0 || co.UpRate > 100) Add(where, "UpRate " + N(co.UpRate) + " is not a percentage");
            // No separate test of the maximum is needed: once the minimum is at least 0 and not
            // above the maximum, the maximum cannot be negative either.
            if (co.MinFloatingRate < 0 || co.MinFloatingRate > co.MaxFloatingRate)
                Add(where, "MinFloatingRate to MaxFloatingRate (" + N(co.MinFloatingRate) + " to " + N(co.MaxFloatingRate) +
                               ") is not a range of percentages");
            if (co.Dividend < 0) Add(where, "Dividend must not be negative");
            if (co.Max <= 0) Add(where, "Max must be above 0; the first purchase alone is 10000 shares");
            // With a price of 0 or less each percentage of it would also come to less than one
            // unit, so the row would get further issues for the same cause.
            if (co.BasePrice > 0) SharePriceMoves(where, co);
            Named(where, "Name", co.Name);
            Picture(where, "SpritePath", co.SpritePath);
        }
        // Counts per area over the whole company table, because a company already listed in
        // another area cannot be drawn again.
        for (std::size_t i = 0; i < c_.AreaConfigs.size(); ++i) {
            const auto types = DrawnTypes(c_.AreaConfigs[i]);
            int drawable = 0;
            for (int t : types) {
                const auto n = std::count_if(c_.CompanyConfigs.begin(), c_.CompanyConfigs.end(),
                                             [&](const auto& co) { return V(co.Type) == t; });
                drawable += static_cast<int>(n);
                // Reported per type, besides the total below: a type with weight but no companies
                // is a problem even if the other types are plentiful.
                if (n == 0)
                    Add(AreaWhere(i), "can draw companies of type " + ::Named(kProjectNames, t) +
                                          ", but CompanyConfigs has none of that type");
            }
            // The limit is 6 + 4 * 6 = 30 companies. It is asked of each area separately, on the
            // assumption that companies listed elsewhere are of the types this one draws too.
            if (drawable < kMostListedCompanies)
                Add(AreaWhere(i), "only " + N(drawable) + " companies are of the types this area draws; up to " +
                                      N(kMostListedCompanies) +
                                      " can be listed at once (6 in the birth area, 4 in each other one) and each "
                                      "area's draws repeat until they find one not listed yet");
            ListedByYear(i, types);
        }
        for (std::size_t i = 0; i < c_.CompanyConfigs.size(); ++i) {
            // 0 is a value of its own, listed from the start, and so is exempt from the range.
            const int year = c_.CompanyConfigs[i].ListYear;
            if (year != 0 && (year < kFirstYear || year > kLastListYear))
                Add(At("CompanyConfigs", i, c_.CompanyConfigs[i].Id),
                    "ListYear " + N(year) + " is not a year of a run (" + N(kFirstYear) + " to " + N(kLastListYear) +
                        "; 0 lists it from the start)");
        }
    }

    // Each area lists 2 companies in a run's first years and one more every third year (at most 6 in the birth
    // area, 4 elsewhere): in every year, the companies already listed by then must be enough for all areas.
    void ListedByYear(std::size_t area, const std::vector<int>& types) {
        for (int year = kFirstYear; year <= kLastListYear; ++year) {
            // Whole-number division gives the steps: 2 in 1997 to 1999, 3 from 2000, 4 from 2003
            // and 5 in 2006.
            const int each = 2 + (year - kFirstYear) / 3;
            // The birth area and the six others have different caps. 1997 needs 2 + 6 * 2 = 14
            // companies, 2000 needs 21, 2003 needs 28, and 2006 needs 5 + 6 * 4 = 29.
            const int wanted = std::min(each, 6) + (kAreas - 1) * std::min(each, 4);
            const auto listed = std::count_if(c_.CompanyConfigs.begin(), c_.CompanyConfigs.end(), [&](const auto& co) {
                // A ListYear of 0 is below each year tried and therefore counts from the first
                // one.
                return co.ListYear <= year && std::find(types.begin(), types.end(), V(co.Type)) != types.end();
            });
            if (listed < wanted) {
                Add(AreaWhere(area), "in " + N(year) + " only " + N(static_cast<int>(listed)) +
                                         " companies of the types this area draws are listed, but " + N(wanted) +
                                         " can be offered across the areas");
                // Only the first year that falls short is reported for an area.
                return;
            }
        }
    }

    // A monthly move is m percent of BasePrice in whole units (cut toward zero): a cheap share whose smallest
    // draw comes to less than one unit stands still on that draw, and one whose largest does never moves.
    void SharePriceMoves(const std::string& where, const CompanyConfig& co) {
        // Widened to 64 bits so that the products below cannot overflow an int.
        const std::int64_t base = co.BasePrice;
        // Comparing the product with 100 is the same as asking whether the percentage comes to a
        // whole unit, without dividing. A BasePrice of 12 with 8 % gives 96 and does not move;
        // with 9 % it gives 108, a move of one unit.
        if (base * co.MaxFloatingRate < 100)
            Add(where, "the price never moves: the largest monthly move, " + N(co.MaxFloatingRate) + " % of BasePrice " +
                           N(base) + ", is less than one unit");
        else if (base * co.MinFloatingRate < 100)
            Add(where, "a monthly draw of " + N(co.MinFloatingRate) + " % of BasePrice " + N(base) +
                           " is less than one unit, so the price stands still on it; every draw of the range should move it");
        for (std::size_t i = 0; i < c_.EventConfigs.size(); ++i)
            for (const auto& r : c_.EventConfigs[i].Results) {
                if (r.Type != ResultType::CompanyPrice) continue;
                // A ResultId of 6 stands for all lines of business, so it concerns this company
                // whatever its type.
                if (r.ResultId != kProjectTypes && r.ResultId != V(co.Type)) continue;
                // News can push a price down, so the size is taken without its sign, and after
                // widening. A result of 0 is not held against the share.
                if (r.ResultNum != 0 && base * std::abs(static_cast<std::int64_t>(r.ResultNum)) < 100) {
                    Add(where, "the news " + At("EventConfigs", i, c_.EventConfigs[i].Id) + " moves it by " +
                                   N(r.ResultNum) + " % of BasePrice " + N(base) + ", less than one unit: it does not move");
                    // One piece of news is enough to show that the price is too low, so the
                    // remaining ones are not listed.
                    return;
                }
            }
    }

    void Projects() {
        Unique("ProjectConfigs", c_.ProjectConfigs, [](const auto& r) { return r.Id; });
        for (std::size_t i = 0; i < c_.ProjectConfigs.size(); ++i) {
            const auto& p = c_.ProjectConfigs[i];
            const std::string where = At("ProjectConfigs", i, p.Id);
            if (V(p.Type) < 0 || V(p.Type) >= kProjectTypes)
                Add(where, "Type " + N(V(p.Type)) + " is not a line of business (0 to 5)");
            if (p.Level < 1 || p.Level > kLevels) Add(where, "Level " + N(p.Level) + " is not 1 to 5");
            // Rounding down to hundreds turns 250 into 200 and 99 into 0, so 100 is the smallest
            // minimum that cannot end as 0.
            if (p.MinPriceFluctuationRate < 100)
                Add(where, "MinPriceFluctuationRate " + N(p.MinPriceFluctuationRate) +
                               " is below 100; the price is rounded down to hundreds and could be 0");
            if (p.MaxPriceFluctuationRate < p.MinPriceFluctuationRate)
                Add(where, "MaxPriceFluctuationRate is below MinPriceFluctuationRate");
            if (p.SpendTime <= 0) Add(where, "SpendTime must be at least 1 day");
            if (p.Risk < 0 || p.Risk > 100) Add(where, "Risk " + N(p.Risk) + " is not a percentage");
            if (p.Earnings < 0) Add(where, "Earnings must not be negative");
            Named(where, "Name", p.Name);
            Text(where, "Describe", p.Describe, kNone);
        }
        // offers are drawn by the area's type weights and the prestige level's level odds
        for (std::size_t a = 0; a < c_.AreaConfigs.size(); ++a) {
            // Goes through each pair of area and prestige level, since the area decides the types
            // and the level decides which project levels have a chance.
            const auto types = DrawnTypes(c_.AreaConfigs[a]);
            for (const auto& odds : c_.ProjectProbabilityConfigs) {
                int n = 0;
                for (const auto& p : c_.ProjectConfigs) {
                    const int lv = p.Level;
                    // The level is tested before it is used as an index; level 1 is at position 0.
                    // A level with weight 0 is never drawn, so its projects do not help to fill
                    // the offers.
                    if (lv < 1 || lv > kLevels || odds.LevelProbality[lv - 1] <= 0) continue;
                    if (std::find(types.begin(), types.end(), V(p.Type)) != types.end()) ++n;
                }
                // Five held projects and two offers make 7. With only 6 to choose from, a player
                // who holds five could not be shown two different new ones.
                if (n < kProjectsNeededForOffers)
                    Add(AreaWhere(a), "at prestige level " + N(odds.Level) + " only " + N(n) +
                                          " ordinary projects can be offered here; two offers and five held projects "
                                          "must all differ, so at least 7 are needed");
            }
        }
    }

    // Needs an exact match of both type and level. Interactions and ChoiceReward use it to make
    // sure that a promised project can be found.
    bool HasProject(int type, int level) const {
        return std::any_of(c_.ProjectConfigs.begin(), c_.ProjectConfigs.end(),
                           [&](const auto& p) { return V(p.Type) == type && p.Level == level; });
    }

    void SpecialProjects() {
        Unique("SpecialProjectConfigs", c_.SpecialProjectConfigs, [](const auto& r) { return r.Id; });
        for (std::size_t i = 0; i < c_.SpecialProjectConfigs.size(); ++i) {
            const auto& p = c_.SpecialProjectConfigs[i];
            const std::string where = At("SpecialProjectConfigs", i, p.Id);
            // ordinary_ was filled by the constructor, so this works although the two lists are
            // checked separately.
            if (ordinary_.contains(p.Id))
                Add(where, "Id " + N(p.Id) + " also names an ordinary project; ordinary and special projects share one "
                                             "id space");
            if (V(p.Type) < 0 || V(p.Type) >= kProjectTypes)
                Add(where, "Type " + N(V(p.Type)) + " is not a line of business (0 to 5)");
            if (p.BasePrice <= 0) Add(where, "BasePrice must be above 0");
            if (p.Time <= 0) Add(where, "Time must be at least 1 day");
            if (p.Risk < 0 || p.Risk > 100) Add(where, "Risk " + N(p.Risk) + " is not a percentage");
            Named(where, "Name", p.Name);
        }
    }

    void RiskEvents() {
        // Levels that have at least one risk event, of whatever kind; compared at the end with the
        // levels that projects really use.
        std::set<int> have;
        for (std::size_t i = 0; i < c_.ProjectRiskEventConfigs.size(); ++i) {
            const auto& r = c_.ProjectRiskEventConfigs[i];
            const std::string where = At("ProjectRiskEventConfigs", i);
            if (V(r.Type) < 0 || V(r.Type) > 3) Add(where, "Type " + N(V(r.Type)) + " is not a risk kind (0 to 3)");
            if (r.Level < 1 || r.Level > kLevels) Add(where, "Level " + N(r.Level) + " is not 1 to 5");
            if (r.MinInflunce < 0 || r.MinInflunce > r.MaxInflunce)
                Add(where, "MinInflunce to MaxInflunce (" + N(r.MinInflunce) + " to " + N(r.MaxInflunce) +
                               ") is not a range");
            // The text takes a single x for an amount, so a double one is reported as well.
            Text(where, "Describe", r.Describe, kX);
            have.insert(r.Level);
        }
        // Only levels in use need an event: if no ordinary project has level 5, a missing event
        // for it is no problem. Levels outside 1 to 5 are skipped below, because Projects reports
        // them.
        std::set<int> need;
        for (const auto& p : c_.ProjectConfigs) need.insert(p.Level);
        if (!c_.SpecialProjectConfigs.empty()) need.insert(4);
        for (int lv : need)
            if (lv >= 1 && lv <= kLevels && !have.contains(lv))
                Add("ProjectRiskEventConfigs", "no risk event for level " + N(lv) +
                                                   ", which running projects of that level draw from" +
                                                   (lv == 4 ? " (special projects count as level 4)" : ""));
    }

    void ProjectOdds() {
        // Takes the number of prestige rows as the highest level, which holds because Prestige
        // demands that row i is level i + 1.
        const int levels = static_cast<int>(c_.PrestigeConfigs.size());
        std::map<int, std::size_t> rowOf;
        for (std::size_t i = 0; i < c_.ProjectProbabilityConfigs.size(); ++i) {
            const auto& r = c_.ProjectProbabilityConfigs[i];
            const std::string where = At("ProjectProbabilityConfigs", i) + " (Level " + N(r.Level) + ")";
            // emplace reports whether the level was new, and a repeated level keeps its first row
            // in the map.
            if (!rowOf.emplace(r.Level, i).second) Add(where, "a second row for prestige level " + N(r.Level));
            int sum = 0;
            for (int w : r.LevelProbality) {
                if (w < 0) Add(where, "a level weight is negative");
                sum += w;
            }
            // All weights are added, including a negative one that already has its own issue, so
            // such a row may get both.
            if (sum != 100) Add(where, "the level weights add up to " + N(sum) + ", not 100");
        }
        for (int lv = 1; lv <= levels; ++lv)
            if (!rowOf.contains(lv))
                Add("ProjectProbabilityConfigs", "no row for prestige level " + N(lv) + "; offers drawn at that level fail");
    }

    void Prestige() {
        if (c_.PrestigeConfigs.empty()) Add("PrestigeConfigs", "is empty; every player starts at level 1");
        for (std::size_t i = 0; i < c_.PrestigeConfigs.size(); ++i) {
            const auto& p = c_.PrestigeConfigs[i];
            const std::string where = At("PrestigeConfigs", i) + " (Level " + N(p.Level) + ")";
            // Level 1 has to be row 0, level 2 row 1 and so on. This also rules out gaps and
            // repeated levels, so no separate test for them is needed.
            if (p.Level != static_cast<int>(i) + 1)
                Add(where, "row " + N(i) + " must be level " + N(i + 1) + "; levels are looked up by number, 1 to N");
            if (i > 0) {
                // Fame and cash are compared separately, and both must be strictly higher than in
                // the row before; equal targets are reported too.
                const auto& before = c_.PrestigeConfigs[i - 1];
                if (p.TargetFame <= before.TargetFame)
                    Add(where, "TargetFame " + N(p.TargetFame) + " does not rise above the level before (" +
                                   N(before.TargetFame) + ")");
                if (p.TargetCash <= before.TargetCash)
                    Add(where, "TargetCash " + N(p.TargetCash) + " does not rise above the level before (" +
                                   N(before.TargetCash) + ")");
            }
            Named(where, "Name", p.Name);
            Picture(where, "SpritePath", p.SpritePath);
        }
    }

    void Goods() {
        // Counts the goods of each category, for the categories that markets draw by weight.
        std::array<int, kGoodsTypes> perType{};
        for (std::size_t i = 0; i < c_.GoodsConfigs.size(); ++i) {
            const auto& g = c_.GoodsConfigs[i];
            const std::string where = At("GoodsConfigs", i, g.Id);
            // Ids must run 0, 1, 2 and so on in row order, which makes them unique as well; that
            // is why Unique is not called for this list. Inserting a row in the middle means
            // renumbering those after it.
            if (g.Id != static_cast<int>(i))
                Add(where, "Id must equal the row's position, " + N(i) + "; the heat lookup takes the row at position Id");
            const int type = V(g.Type);
            if (type < 0 || type >= kGoodsTypes) Add(where, "Type " + N(type) + " is not a goods category (0 to 7)");
            else ++perType[type];
            if (g.Price <= 0) Add(where, "Price must be above 0");
            for (std::size_t b = 0; b < g.PriceFluctuationRates.size(); ++b) {
                const auto& band = g.PriceFluctuationRates[b];
                if (band.Min < 0 || band.Min > band.MaX)
                    Add(where, "price band " + N(b) + " (" + N(band.Min) + " to " + N(band.MaX) + ") is not a range");
                // Only the starts of neighbouring bands are compared, so bands may overlap or
                // start at the same rate. The first band has none before it.
                if (b > 0 && band.Min < g.PriceFluctuationRates[b - 1].Min)
                    Add(where, "price band " + N(b) + " starts below band " + N(b - 1) +
                                   "; bands go from the cheapest to the dearest");
            }
            if (g.MinNum < 1 || g.MinNum > g.MaxNum)
                Add(where, "MinNum to MaxNum (" + N(g.MinNum) + " to " + N(g.MaxNum) + ") is not a range of stock");
            Named(where, "Name", g.Name);
            Text(where, "Describe", g.Describe, kNone);
            Picture(where, "SpritePath", g.SpritePath);
        }
        for (int t = 0; t < kGoodsTypes; ++t)
            if (perType[t] == 0)
                Add("GoodsConfigs", "no goods of category " + ::Named(kGoodsNames, t) + ", which markets draw with weight " +
                                        N(kGoodsTypeWeights[t]));
        // One speciality and six others make 7, all different, so a shorter list cannot fill a
        // market.
        if (c_.GoodsConfigs.size() < kGoodsPerMarket)
            Add("GoodsConfigs", "has " + N(c_.GoodsConfigs.size()) +
                                    " goods; a market lists its speciality and up to six other goods, all different");
    }

    void Transports() {
        Unique("TransportConfigs", c_.TransportConfigs, [](const auto& r) { return r.Id; });
        std::set<int> ids;
        // At least one row must have Unlock; which one does not matter.
        bool anyUnlocked = false;
        for (std::size_t i = 0; i < c_.TransportConfigs.size(); ++i) {
            const auto& t = c_.TransportConfigs[i];
            const std::string where = At("TransportConfigs", i, t.Id);
            if (t.Id < 1 || t.Id > 8) Add(where, "Id " + N(t.Id) + " names no journey animation (1 to 8)");
            if (t.CostDay < 0 || t.CostCash < 0) Add(where, "CostDay and CostCash must not be negative");
            anyUnlocked = anyUnlocked || t.Unlock;
            ids.insert(t.Id);
            Named(where, "Name", t.Name);
        }
        if (!anyUnlocked) Add("TransportConfigs", "no means of transport has Unlock; a player could never travel");

        // the UnLockTransport bonus of all sources is summed and read as one code
        constexpr int kUnlock = V(BuffType::UnLockTransport);
        // The items that can add transports, each with its code. From here on each set of items,
        // with or without one research grade, is tried to see whether the sum of the codes still
        // means what the parts mean alone.
        std::vector<std::pair<std::string, int>> sources;  // name, size
        for (std::size_t i = 0; i < c_.ItemConfigs.size(); ++i)
            if (V(c_.ItemConfigs[i].buffType) == kUnlock)
                sources.emplace_back("item " + N(c_.ItemConfigs[i].Id), c_.ItemConfigs[i].BuffEffect);
        // Starts with an empty name and size 0, which stands for no research at all. Grades are
        // tried one at a time and never added to each other.
        std::vector<std::pair<std::string, int>> grades{{"", 0}};
        for (const auto& r : c_.ReserchConfigs)
            if (V(r.buffType) == kUnlock) grades.emplace_back("research " + N(r.Id), r.BuffResult);
        // With 16 items there are already 65536 combinations per grade, and each one more doubles
        // the work.
        if (sources.size() > 16) {
            Add("ItemConfigs", "more than 16 items grant UnLockTransport; their combinations cannot all be checked");
            return;
        }
        // Codes already reported. Different combinations can add up to the same code, and only the
        // first one found is named.
        std::set<int> reported;
        for (const auto& [gradeName, gradeSize] : grades) {
            // Bit s of the mask says whether item s is owned, so mask 0 is no item and the last
            // one all of them.
            for (unsigned mask = 0; mask < (1u << sources.size()); ++mask) {
                // Two results are built side by side: code is the plain sum the game reads, and
                // expected is the union of what each source adds alone. They must come to the same
                // transports.
                int code = gradeSize;
                std::set<int> expected;
                std::vector<std::string> names;
                bool known = true;
                if (!gradeName.empty()) {
                    names.push_back(gradeName);
                    for (int id : ConfigChecker::TransportsOfCode(gradeSize, known)) expected.insert(id);
                }
                for (std::size_t s = 0; s < sources.size(); ++s) {
                    if (!(mask & (1u << s))) continue;
                    code += sources[s].second;
                    names.push_back(sources[s].first);
                    // Items with codes 6 and 7 give 13, which stands for both, so all is well.
                    // Codes 1 and 2 give 3, which stands for transport 3 instead of 1 and 2, and
                    // is reported.
                    for (int id : ConfigChecker::TransportsOfCode(sources[s].second, known)) expected.insert(id);
                }
                // No names means that nothing is owned, so there is nothing to add up.
                if (names.empty() || reported.contains(code)) continue;
                bool codeKnown = true;
                const auto got = ConfigChecker::TransportsOfCode(code, codeKnown);
                std::string who;
                for (const auto& n : names) who += (who.empty() ? "" : " + ") + n;
                // First the transports must have rows at all; a code that adds one without a row
                // is reported here and then skipped by the comparison below.
                for (int id : got)
                    if (!ids.contains(id)) {
                        Add("TransportConfigs", who + " give UnLockTransport code " + N(code) + ", which adds transport " +
                                                    N(id) + "; no transport has that id");
                        reported.insert(code);
                    }
                // Compared as sets, so order plays no part. Two items that both have code 7 sum to
                // 14, which is read as 6 and 8 and differs from the expected 7.
                const std::set<int> gotSet(got.begin(), got.end());
                if (!reported.contains(code) && (!codeKnown || gotSet != expected)) {
                    std::string adds;
                    for (int id : got) adds += (adds.empty() ? "" : ", ") + N(id);
                    Add("ItemConfigs", who + " together give UnLockTransport code " + N(code) + ", which adds " +
                                           (adds.empty() ? std::string("no transport") : "transports " + adds) +
                                           " instead of what each adds alone (codes combine only as 6, 7 and 8)");
                    reported.insert(code);
                }
            }
        }
    }

    void Persons() {
        Unique("PersonConfigs", c_.PersonConfigs, [](const auto& r) { return r.Id; });
        if (!persons_.contains(kFirstCandidateId))
            Add("PersonConfigs", "no person with Id 53, the first candidate every new player is offered");
        for (std::size_t i = 0; i < c_.PersonConfigs.size(); ++i) {
            const auto& p = c_.PersonConfigs[i];
            const std::string where = At("PersonConfigs", i, p.Id);
            // A person and a legend person with the same id could not be told apart by id alone,
            // hence the look into the other list.
            if (legends_.contains(p.Id))
                Add(where, "Id " + N(p.Id) + " is also a legend person's; persons and legend persons share one id space");
            // Equal bounds are allowed and give a fixed attribute.
            if (p.MinMind > p.MaxMind || p.MinWillPower > p.MaxWillPower || p.MinManagement > p.MaxManagement)
                Add(where, "an attribute's minimum is above its maximum");
            if (p.MinMind < 0 || p.MinWillPower < 0 || p.MinManagement < 0) Add(where, "an attribute range starts below 0");
            if (p.Salary < 0) Add(where, "Salary must not be negative");
            Named(where, "Name", p.Name);
            Named(where, "Position", p.Position);
            Picture(where, "SpritePath", p.SpritePath);
        }
        for (std::size_t i = 0; i < c_.NormalPersonIconConfigs.size(); ++i)
            Picture(At("NormalPersonIconConfigs", i), "the entry", c_.NormalPersonIconConfigs[i]);
    }

    void Interactions() {
        Unique("InterActionConfigs", c_.InterActionConfigs, [](const auto& r) { return r.Id; });
        // The highest relationship minimum, used further down to tell whether an outcome is kept
        // for the closest friends.
        const int top = TopRelationShip();
        // Indexed by action number 1 to 5; position 0 is not used.
        std::array<bool, 6> refusal{};
        // Outcomes with the same person, action and relationship limit are alternatives to each
        // other, so their probabilities have to make 100 together. The value holds the running sum
        // and the first row, where an issue is then placed.
        std::map<std::tuple<int, int, int>, std::pair<int, std::size_t>> groups;  // sum, first row
        for (std::size_t i = 0; i < c_.InterActionConfigs.size(); ++i) {
            const auto& o = c_.InterActionConfigs[i];
            const std::string where = At("InterActionConfigs", i, o.Id);
            const int action = V(o.ActionType);
            const int reward = V(o.RewardType);
            if (!legends_.contains(o.LengendPersonId))
                Add(where, "LengendPersonId " + N(o.LengendPersonId) + " is not in LegendPersonConfigs");
            if (action < 1 || action > 5) {
                Add(where, "ActionType " + N(action) + " is not an action (1 to 5)");
                // The action number is used as an index just below and decides which rules apply,
                // so a row without a valid one cannot be checked further.
                continue;
            }
            // A refusal of any person counts, since it only has to exist once per action.
            if (!o.HasReward) refusal[action] = true;
            if (o.MinRelationShipLimit < 0) {
                Add(where, "MinRelationShipLimit is negative; such an outcome is never chosen");
            } else {
                // The first row of a group starts it at 0 and later rows find it, so each row adds
                // its probability exactly once. Rows of 60 and 40 with the same key make 100.
                auto [it, fresh] = groups.emplace(std::tuple(o.LengendPersonId, action, o.MinRelationShipLimit),
                                                  std::pair(0, i));
                it->second.first += o.Probability;
            }
            if (o.Probability < 0) Add(where, "Probability must not be negative");
            if (reward < 0 || reward > 6) Add(where, "RewardType " + N(reward) + " is not a reward kind (0 to 6)");
            // What Reward means depends on the reward kind: the id of a research, item or special
            // project, or a line of business for a normal project. The remaining kinds refer to no
            // list and need no lookup.
            switch (static_cast<ActionRewardType>(reward)) {
                case ActionRewardType::Research: Exists(where, "Reward (research)", o.Reward, research_, "ReserchConfigs"); break;
                case ActionRewardType::Item: Exists(where, "Reward (item)", o.Reward, items_, "ItemConfigs"); break;
                case ActionRewardType::SpecialProject:
                    Exists(where, "Reward (special project)", o.Reward, special_, "SpecialProjectConfigs");
                    break;
                case ActionRewardType::NormalProject:
                    if (o.Reward < 0 || o.Reward >= kProjectTypes) {
                        Add(where, "Reward " + N(o.Reward) + " is not a line of business (0 to 5)");
                    } else {
                        // Each of the levels 2, 3 and 4 must have a project of this type, because
                        // the offer may be of any of them; a project of one level does not stand
                        // in for another.
                        for (int lv = 2; lv <= 4; ++lv)
                            if (!HasProject(o.Reward, lv))
                                Add(where, "offers a project of type " + ::Named(kProjectNames, o.Reward) +
                                               " and level 2 to 4, but there is none of level " + N(lv));
                    }
                    break;
                default: break;
            }
            const auto kind = static_cast<ActionType>(action);
            // In a talk or dinner the number in Reward is also added to the relationship. An item
            // id such as 409 therefore lifts it to the limit at once, which does no harm only
            // where the highest level is already required.
            if ((kind == ActionType::Chat || kind == ActionType::Dinner) &&
                (o.RewardType == ActionRewardType::Research || o.RewardType == ActionRewardType::Item) &&
                o.MinRelationShipLimit < top)
                Add(where, "a talk or dinner adds Reward to the relationship whatever it grants, so this " +
                               std::string(o.RewardType == ActionRewardType::Item ? "item" : "research") +
                               " id lifts it to 100; keep such outcomes at the top relationship level (" + N(top) + ")");
            if (kind == ActionType::Gift) {
                // The two sides must differ: a granted gift has a Reward other than 1, and a
                // refused one has exactly 1. Equality catches both wrong pairs, and the message
                // picks the wording by HasReward.
                if (o.HasReward == (o.Reward == 1))
                    Add(where, o.HasReward ? "a gift outcome with Reward 1 keeps the item and shows the failed gift; "
                                             "mark it HasReward false"
                                           : "a refused gift keeps the item only when Reward is 1; with Reward " +
                                                 N(o.Reward) + " the item is taken");
                if (o.RewardType == ActionRewardType::Research || o.RewardType == ActionRewardType::Item ||
                    o.RewardType == ActionRewardType::SpecialProject || o.RewardType == ActionRewardType::NormalProject)
                    Add(where, "a gift grants only relationship points; RewardType " + N(reward) + " is not granted");
            }
            // The same pairing as for gifts, but with 2 as the number that shows the failed
            // dinner.
            if (kind == ActionType::Dinner && o.HasReward == (o.Reward == 2))
                Add(where, o.HasReward ? "a dinner outcome with Reward 2 shows the failed dinner; mark it HasReward false"
                                       : "the failed dinner is shown for Reward 2 only; this refusal has Reward " +
                                             N(o.Reward));
            if (kind == ActionType::Project) {
                // A refusal and a grant are held to different reward kinds, so one row can break
                // at most one of these two rules.
                if (!o.HasReward && o.RewardType != ActionRewardType::NoReward)
                    Add(where, "a refused project talk must have RewardType NoReward (6), which shows the failure");
                if (o.HasReward && o.RewardType != ActionRewardType::SpecialProject &&
                    o.RewardType != ActionRewardType::NormalProject)
                    Add(where, "a project talk grants a SpecialProject (3) or a NormalProject (4)");
            }
            // The texts of all actions may name a person with xx and points with z; only a gift
            // also takes yy for the item.
            Text(where, "Text", o.Text, kXX | kZ | (kind == ActionType::Gift ? kYY : kNone));
        }
        for (int a = 1; a <= 5; ++a)
            if (!refusal[a])
                Add("InterActionConfigs", "no refusal outcome (HasReward false) for " + ::Named(kActionNames, a) +
                                              "; it is the answer whenever no outcome qualifies");
        // Runs after the loop, when the sums are complete. The issue is placed on the group's
        // first row, though any row of the group may be the one to correct.
        for (const auto& [key, value] : groups) {
            const auto& [person, action, limit] = key;
            if (value.first != 100)
                Add(At("InterActionConfigs", value.second, c_.InterActionConfigs[value.second].Id),
                    "the " + ::Named(kActionNames, action) + " outcomes of person " + N(person) + " at relationship " +
                        N(limit) + " add up to " + N(value.first) + " percent, not 100");
        }
    }

    void Legends() {
        Unique("LegendPersonConfigs", c_.LegendPersonConfigs, [](const auto& r) { return r.Id; });
        if (c_.LegendPersonConfigs.empty()) Add("LegendPersonConfigs", "is empty; every run offers a free friend");
        for (std::size_t i = 0; i < c_.LegendPersonConfigs.size(); ++i) {
            const auto& p = c_.LegendPersonConfigs[i];
            const std::string where = At("LegendPersonConfigs", i, p.Id);
            Exists(where, "FavouriteItemId", p.FavouriteItemId, items_, "ItemConfigs");
            if (p.Salary < 0 || p.SalaryIncrease < 0) Add(where, "Salary and SalaryIncrease must not be negative");
            // One issue per person is enough, so the loop stops at the first attribute out of
            // range.
            for (int v : {p.Mind, p.WillPower, p.Management})
                if (v < 0 || v > 200) {
                    Add(where, "an attribute is outside 0 to 200");
                    break;
                }
            // Requires at least one outcome per action from this very person, at whatever
            // relationship limit.
            for (int a = 1; a <= 5; ++a)
                if (std::none_of(c_.InterActionConfigs.begin(), c_.InterActionConfigs.end(), [&](const auto& o) {
                        return o.LengendPersonId == p.Id && V(o.ActionType) == a;
                    }))
                    Add(where, "has no outcome for " + ::Named(kActionNames, a) +
                                   "; every attempt would get another person's refusal");
            Named(where, "Name", p.Name);
            Named(where, "Position", p.Position);
            Named(where, "Describe", p.Describe);
            Picture(where, "SpritePath", p.SpritePath);
        }
    }

    void RelationShips() {
        if (c_.RelationShipConfigs.empty()) Add("RelationShipConfigs", "is empty; every friend page shows a level");
        for (std::size_t i = 0; i < c_.RelationShipConfigs.size(); ++i) {
            const auto& r = c_.RelationShipConfigs[i];
            const std::string where = At("RelationShipConfigs", i) + " (Level " + N(r.Level) + ")";
            // Strictly ascending, so two rows with the same minimum are reported as well.
            if (i > 0 && r.RelationShipMin <= c_.RelationShipConfigs[i - 1].RelationShipMin)
                Add(where, "RelationShipMin " + N(r.RelationShipMin) + " does not rise above the row before; the rows "
                                                                     "are ascending");
            Named(where, "Describe", r.Describe);
        }
    }

    void GrowUps() {
        // More than seven rows are as wrong as fewer, since the window has a fixed number of
        // steps.
        if (c_.PersonGrowUpConfigs.size() != kGrowUpRows)
            Add("PersonGrowUpConfigs", "has " + N(c_.PersonGrowUpConfigs.size()) +
                                           " rows; the training window steps through exactly 7");
        for (std::size_t i = 0; i < c_.PersonGrowUpConfigs.size(); ++i) {
            const auto& g = c_.PersonGrowUpConfigs[i];
            const std::string where = At("PersonGrowUpConfigs", i, g.Id);
            if (g.MinMindGrow > g.MaxMindGrow || g.MinWillPowerGrow > g.MaxWillPowerGrow ||
                g.MinManagementGrow > g.MaxManagementGrow)
                Add(where, "a gain's minimum is above its maximum");
            if (g.TimeSandCost < 0) Add(where, "TimeSandCost must not be negative");
            Named(where, "GrowUpName", g.GrowUpName);
            Text(where, "Describe", g.Describe, kNone);
        }
    }

    void Settles() {
        for (std::size_t i = 0; i < c_.SettleConfigs.size(); ++i) {
            const auto& s = c_.SettleConfigs[i];
            // The first row has no predecessor. Equal targets are refused, because the later of
            // the two rows could not be told from the earlier one by cash.
            if (i > 0 && s.TargetCash <= c_.SettleConfigs[i - 1].TargetCash)
                Add(At("SettleConfigs", i), "TargetCash " + N(s.TargetCash) +
                                                " does not rise above the row before; the rows are ascending");
            if (s.TimeSand < 0) Add(At("SettleConfigs", i), "TimeSand must not be negative");
        }
    }

    void Settlements() {
        for (std::size_t i = 0; i < c_.SettlementConfigs.size(); ++i) {
            const auto& s = c_.SettlementConfigs[i];
            const std::string where = At("SettlementConfigs", i);
            const int t = V(s.Type);
            if (t < 0 || t > 6) Add(where, "Type " + N(t) + " is not a settlement kind (0 to 6)");
            // Only kinds 1 to 4 take a name in their text; in the others an xx is reported as a
            // stray placeholder.
            const bool named = t >= 1 && t <= 4;
            Text(where, "Text", s.Text, named ? kXX : kNone);
        }
    }

    // Daily and personal events have no date: the monthly draw can pick them in any month, so their texts
    // must not name a festival or a season.
    // A festival or season word in the text, or empty: words that tie a text to a time of year.
    static std::string_view DatedWord(const std::string& text) {
        // Matching is by bytes anywhere in the text, so the words here and the configuration must
        // use the same encoding. The size in the type has to be adjusted when words are added.
        static constexpr std::array<std::string_view, 29> kDated = {
            "春节", "年货", "元宵", "端午", "中秋", "月饼", "国庆", "圣诞", "元旦", "开学", "寒假", "暑假",
            "春装", "夏装", "秋装", "冬装", "倒春寒", "寒潮", "高温", "酷暑", "严冬", "开渔", "旺季", "返乡",
            "除夕", "年底", "岁末", "年关", "三伏"};
        for (std::string_view word : kDated)
            if (text.find(word) != std::string::npos) return word;
        return {};
    }

    void Undated(const std::string& where, const EventConfig& e) {
        // The name is searched before the event text, and at most one word is reported per event.
        std::string_view word = DatedWord(e.Name);
        if (word.empty()) word = DatedWord(e.EventText);
        if (word.empty()) return;
        Add(where, "names \"" + std::string(word) + "\", but a " + (e.Type == EventType::Daily ? "Daily" : "Personal") +
                       " event has no date: the monthly draw can pick it in any month");
    }

    void Events() {
        Unique("EventConfigs", c_.EventConfigs, [](const auto& r) { return r.Id; });
        // Index 0 is for events with LoopTrigger false and index 1 for true. The two groups are
        // drawn from separately, so each has its own sum and count.
        std::array<int, 2> personalSum{}, personalCount{};
        int daily = 0;
        // The first Time event of each year and month, to find later ones that can never start.
        std::map<std::pair<int, int>, std::size_t> dated;
        std::set<int> triggerIds = Ids(c_.TriggerEventConfigs, [](const auto& r) { return r.Id; });
        for (std::size_t i = 0; i < c_.EventConfigs.size(); ++i) {
            const auto& e = c_.EventConfigs[i];
            const std::string where = At("EventConfigs", i, e.Id);
            const int type = V(e.Type);
            if (type < 0 || type > 2) Add(where, "Type " + N(type) + " is not an event kind (0 to 2)");
            if (e.Type == EventType::Daily) ++daily;
            if (e.Type == EventType::Personal) {
                // The bool converts to 0 or 1 and so selects the group.
                personalSum[e.LoopTrigger] += e.Probability;
                ++personalCount[e.LoopTrigger];
                if (triggerIds.contains(e.Id))
                    Add(where, "Id " + N(e.Id) + " is also a trigger event's; personal and trigger events share the "
                                                 "never-again list");
            }
            if (e.Type == EventType::Time) {
                if (e.TrigerYear < 1997 || e.TrigerMonth < 1 || e.TrigerMonth > 12)
                    Add(where, "TrigerYear " + N(e.TrigerYear) + " and TrigerMonth " + N(e.TrigerMonth) +
                                   " name no month of a run");
                // A second event for the same month leaves the first one in the map, which matches
                // the search that stops at the first hit.
                auto [it, fresh] = dated.emplace(std::pair(e.TrigerYear, e.TrigerMonth), i);
                if (!fresh)
                    Add(where, "never starts: " + At("EventConfigs", it->second, c_.EventConfigs[it->second].Id) +
                                   " has the same year and month and is found first");
            }
            if (e.AreaList.empty()) Add(where, "AreaList is empty, so its effects apply nowhere");
            for (AreaName a : e.AreaList)
                if (V(a) < 0 || V(a) > kAreas) Add(where, "AreaList holds " + N(V(a)) + ", which is not an area (0 to 7)");
            if (e.DurationTime < 1) Add(where, "DurationTime must be at least 1 month");
            for (std::size_t k = 0; k < e.Results.size(); ++k) Result(where + ".Results[" + N(k) + "]", e, e.Results[k]);
            Text(where, "Name", e.Name, kNone);
            Named(where, "EventText", e.EventText);
            // A Time event has its own month, so its text may name a festival.
            if (e.Type != EventType::Time) Undated(where, e);
        }
        if (daily == 0) Add("EventConfigs", "has no Daily event; the monthly draw picks from them");
        // The order must match the indexes of personalSum and personalCount: false first, then
        // true.
        const char* pool[2] = {"negative (LoopTrigger false)", "positive (LoopTrigger true)"};
        for (int p = 0; p < 2; ++p) {
            // An empty group gets only the message that it is empty; its sum of 0 would otherwise
            // be reported too.
            if (personalCount[p] == 0)
                Add("EventConfigs", std::string("has no ") + pool[p] + " Personal event; the monthly draw picks from them");
            else if (personalSum[p] != 100)
                Add("EventConfigs", std::string("the ") + pool[p] + " Personal events' Probability values add up to " +
                                        N(personalSum[p]) + ", not 100");
        }
    }

    // The method's own name hides the type inside the class, hence ::Result for the parameter.
    // ResultId is read according to the result kind, as a category, a line of business or an id,
    // and the bounds let the None number of each table through.
    void Result(const std::string& where, const EventConfig& e, const ::Result& r) {
        const int id = r.ResultId;
        switch (r.Type) {
            case ResultType::GoodsPrice:
            case ResultType::GoodsReddegree:
                if (id < 0 || id > kGoodsTypes) Add(where, "ResultId " + N(id) + " is not a goods category (0 to 8)");
                break;
            case ResultType::CompanyPrice:
            case ResultType::ProjectEarnings:
                if (id < 0 || id > kProjectTypes) Add(where, "ResultId " + N(id) + " is not a line of business (0 to 6)");
                break;
            case ResultType::ProjectTime:
                if (id < 0 || id > kProjectTypes) Add(where, "ResultId " + N(id) + " is not a line of business (0 to 6)");
                // Depends on the event as well as on the result, which is why the event is passed
                // in.
                if (e.AreaList.size() > 1)
                    Add(where, "a ProjectTime result repeats once for every area in AreaList; list one area");
                break;
            case ResultType::FreeGoods:
                if (r.ResultNum <= 0) Add(where, "FreeGoods needs a number of units above 0");
                if (id < 0 || id > kGoodsTypes)
                    Add(where, "ResultId " + N(id) + " is not a goods category (0 to 8) for the goods it gives");
                break;
            case ResultType::LossGoods:
                // A loss is written as a negative number, so 0 and positive numbers are reported.
                if (r.ResultNum >= 0) Add(where, "LossGoods takes a negative percentage");
                break;
            case ResultType::Research: Exists(where, "ResultId (research)", id, research_, "ReserchConfigs"); break;
            case ResultType::Item: Exists(where, "ResultId (item)", id, items_, "ItemConfigs"); break;
            // The kinds not named above have no rule of their own here beyond being a known
            // number.
            default:
                if (V(r.Type) < 0 || V(r.Type) > 15) Add(where, "Type " + N(V(r.Type)) + " is not a result kind (0 to 15)");
                break;
        }
    }

    // TriggerTargetID changes its meaning with the condition's type, so each case has its own
    // range. The None numbers 7, 8 and 6 are accepted for area, goods and line of business, but a
    // place must be one of the four real ones.
    void Condition(const std::string& where, const TriggerCondition& c) {
        const int t = c.TriggerTargetID;
        switch (c.Type) {
            case TriggerType::Place:
                if (t < 0 || t > 3) Add(where, "TriggerTargetID " + N(t) + " is not a place (0 to 3)");
                break;
            case TriggerType::Area:
                if (t < 0 || t > kAreas) Add(where, "TriggerTargetID " + N(t) + " is not an area (0 to 7)");
                break;
            case TriggerType::SellGoodsNum:
                if (t < 0 || t > kGoodsTypes) Add(where, "TriggerTargetID " + N(t) + " is not a goods category (0 to 8)");
                break;
            case TriggerType::Item: Exists(where, "TriggerTargetID (item)", t, items_, "ItemConfigs"); break;
            case TriggerType::CompanyNum:
                if (t < 0 || t > kProjectTypes) Add(where, "TriggerTargetID " + N(t) + " is not a line of business (0 to 6)");
                break;
            case TriggerType::NagativeEventNum: Add(where, "a NagativeEventNum condition never holds"); break;
            default:
                if (V(c.Type) < 0 || V(c.Type) > 13) Add(where, "Type " + N(V(c.Type)) + " is never met (0 to 13)");
                break;
        }
    }

    // Checks a reward that follows a choice. The same structure is read differently in a filler
    // event, which FillerReward checks, so a rule added to one does not carry over to the other.
    void ChoiceReward(const std::string& where, const EventReward& w) {
        switch (w.Type) {
            case RewardType::Project:
                // A RewardId that names a special project is enough; only otherwise must a level-3
                // Business project exist to be offered.
                if (!special_.contains(w.RewardId) && !HasProject(V(ProjectType::Business), kBusinessLevelOfPlaceProjects))
                    Add(where, "offers a level-3 Business project, but there is none");
                break;
            case RewardType::SpecialProject:
                if (!special_.contains(w.RewardId))
                    Add(where, "RewardId " + N(w.RewardId) + " is not a special project; the offer would be a level-3 "
                                                             "Business project instead");
                break;
            case RewardType::Research: Exists(where, "RewardId (research)", w.RewardId, research_, "ReserchConfigs"); break;
            case RewardType::Item: Exists(where, "RewardId (item)", w.RewardId, items_, "ItemConfigs"); break;
            case RewardType::Friend:
                Exists(where, "RewardId (legend person)", w.RewardId, legends_, "LegendPersonConfigs");
                break;
            // Here RewardId is the goods and RewardNum the number of units, the reverse of what a
            // filler event does.
            case RewardType::Goods:
                Exists(where, "RewardId (goods)", w.RewardId, goods_, "GoodsConfigs");
                if (w.RewardNum <= 0) Add(where, "RewardNum (units of goods) must be above 0");
                break;
            case RewardType::Staff:
                if (w.RewardNum <= 0) Add(where, "RewardNum (number of staff) must be above 0");
                break;
            case RewardType::Power:
            case RewardType::GoodWill:
            case RewardType::ProjectRisk:
                Add(where, "Type " + N(V(w.Type)) + " has no effect as the reward of a choice (only filler events pay it)");
                break;
            case RewardType::Fame:
            case RewardType::Cash:
            case RewardType::TimeSand:
                // Fillers keep their amount in RewardId; a choice reads RewardNum, so an amount left in RewardId
                // pays nothing while the reward text promises it.
                if (w.RewardNum == 0)
                    Add(where, "RewardNum is 0, so this " + std::string(RewardKindName(w.Type)) +
                                   " reward pays nothing (a choice reward keeps its amount in RewardNum" +
                                   (w.RewardId != 0 ? "; RewardId " + N(w.RewardId) + " is not read" : std::string()) + ")");
                break;
            default:
                if (V(w.Type) < 0 || V(w.Type) > 12) Add(where, "Type " + N(V(w.Type)) + " is not a reward kind (0 to 12)");
                break;
        }
    }

    // For goods the two fields swap their roles compared with a choice: RewardId 5 with RewardNum
    // 2 means 5 units of a goods from category 2, DailyUse, whereas in a choice it means 2 units
    // of the goods with id 5.
    void FillerReward(const std::string& where, int id, const EventReward& w) {
        switch (w.Type) {
            case RewardType::Item: Exists(where, "RewardId (item)", w.RewardId, items_, "ItemConfigs"); break;
            case RewardType::Goods:
                if (w.RewardId <= 0) Add(where, "RewardId (units of a random goods) must be above 0");
                // 8, the None entry of the goods categories, is within the allowed range.
                if (w.RewardNum < 0 || w.RewardNum > kGoodsTypes)
                    Add(where, "RewardNum " + N(w.RewardNum) + " is not a goods category (0 to 8) for the goods it gives");
                break;
            // Tied to the one id that is redrawn when the player has no friends, since this reward
            // needs a friend to go to.
            case RewardType::GoodWill:
                if (id != kFriendRedrawnTriggerId)
                    Add(where, "a filler that rewards a random friend must be the one with Id 20, which the game redraws "
                               "for a player without friends");
                break;
            case RewardType::Project:
            case RewardType::SpecialProject:
            case RewardType::Research:
            case RewardType::Staff:
            case RewardType::Friend:
                Add(where, "Type " + N(V(w.Type)) + " has no effect as the reward of a filler event");
                break;
            default:
                if (V(w.Type) < 0 || V(w.Type) > 12) Add(where, "Type " + N(V(w.Type)) + " is not a reward kind (0 to 12)");
                break;
        }
    }

    void Triggers() {
        Unique("TriggerEventConfigs", c_.TriggerEventConfigs, [](const auto& r) { return r.Id; });
        const auto& t = c_.TriggerEventConfigs;
        // Position of the first event that has a choice, or the size of the list when there is
        // none, so that the comparison below then holds for no row.
        std::size_t firstChoice = t.size();
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i].HasAction) {
                firstChoice = i;
                break;
            }
        std::vector<std::size_t> fillers;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const auto& e = t[i];
            const std::string where = At("TriggerEventConfigs", i, e.Id);
            for (std::size_t k = 0; k < e.Conditions.size(); ++k)
                Condition(where + ".Conditions[" + N(k) + "]", e.Conditions[k]);
            if (!e.HasAction) {
                // Filler events must all stand before the first event with a choice. Those after
                // it are reported and kept out of the weights, because they are never drawn.
                if (i > firstChoice) {
                    Add(where, "is never offered: the search for filler events stops at the first event with a choice, " +
                                   At("TriggerEventConfigs", firstChoice, t[firstChoice].Id));
                } else {
                    fillers.push_back(i);
                }
                FillerReward(where + ".Reward", e.Id, e.Reward);
                // FillerWeights can evaluate exactly these three condition types; it would treat
                // another one as fulfilled and so count the filler's weight too often.
                for (const auto& c : e.Conditions)
                    if (c.Type != TriggerType::Place && c.Type != TriggerType::Area && c.Type != TriggerType::Cash) {
                        Add(where, "a filler event may depend only on place, area and cash, so that the filler weights "
                                   "can be checked to add up to 100");
                        break;
                    }
                // Only a cash or goodwill reward puts its amount into the text in place of x.
                const bool takesX = e.Reward.Type == RewardType::Cash || e.Reward.Type == RewardType::GoodWill;
                Text(where, "EventText", e.EventText, takesX ? kX : kNone);
                if (e.Reward.Type == RewardType::Cash && e.EventText.find('x') == std::string::npos)
                    Add(where, "EventText does not name the amount (\"x\"): a filler's cash is drawn from a range "
                               "(10000 to 50000 gained, 5000 to 30000 lost), so the player cannot tell what it paid");
            } else {
                if (e.Id == kFriendRedrawnTriggerId)
                    Add(where, "Id 20 is redrawn for a player without friends; if it were the only event a place could "
                               "offer, the draw would never end");
                // The first reward of SecondResults is read without asking whether there is one,
                // so the list must not be empty.
                if (e.SecondResults.Rewards.empty())
                    Add(where + ".SecondResults", "has no reward; the selection reads its first one");
                ChoiceResult(where + ".FirstResults", e.FirstResults);
                ChoiceResult(where + ".SecondResults", e.SecondResults);
                Named(where, "EventText", e.EventText);
            }
            // Applies to fillers and events with a choice alike, since both are met by visiting a
            // place.
            AnyMonth(where, "EventText", e.EventText);
            for (const TriggerEventResult* r : {&e.FirstResults, &e.SecondResults})
                for (const std::string* text : {&r->TriggerSelectText, &r->TriggerResultText, &r->RewardText})
                    AnyMonth(where, "a choice text", *text);
            Picture(where, "SpritePath", e.SpritePath);
        }
        // Called after the loop because the weights can be judged only once all fillers that can
        // be drawn are known.
        FillerWeights(fillers);
    }

    // Rewards are checked one by one, while the four texts may be empty and are only searched for
    // stray placeholder letters.
    void ChoiceResult(const std::string& where, const TriggerEventResult& r) {
        for (std::size_t k = 0; k < r.Rewards.size(); ++k) ChoiceReward(where + ".Rewards[" + N(k) + "]", r.Rewards[k]);
        Text(where, "TriggerSelectText", r.TriggerSelectText, kNone);
        Text(where, "TriggerResultText", r.TriggerResultText, kNone);
        Text(where, "RewardText", r.RewardText, kNone);
        Text(where, "RefuseText", r.RefuseText, kNone);
    }

    // At every place, in every area and at every cash level the fillers that qualify must weigh 100 together
    // and must not all be the one redrawn for a player without friends.
    void FillerWeights(const std::vector<std::size_t>& fillers) {
        const auto& t = c_.TriggerEventConfigs;
        // Cash can take countless values, but the set of fillers that qualify changes only at the
        // numbers named in conditions. For a limit of 10000 it is enough to try 0, 9999 and 10000,
        // as any other amount behaves like one of these.
        std::set<std::int64_t> cashLevels = {0};
        for (std::size_t i : fillers)
            for (const auto& c : t[i].Conditions)
                if (c.Type == TriggerType::Cash) {
                    cashLevels.insert(c.TrigerNum);
                    // Widened before subtracting, so that the smallest int does not wrap around.
                    cashLevels.insert(static_cast<std::int64_t>(c.TrigerNum) - 1);
                }
        for (int place = 0; place < 4; ++place) {
            // Kept per place: the same problem in several areas or at several cash levels is
            // reported once, with the first area and cash level where it was found.
            std::set<std::string> seen;
            for (int area = 0; area < kAreas; ++area) {
                for (std::int64_t cash : cashLevels) {
                    // The sum of the weights, the number of fillers that qualify, and how many of
                    // them are not the one with Id 20.
                    int sum = 0, count = 0, others = 0;
                    for (std::size_t i : fillers) {
                        // All conditions of a filler must hold together, and one without
                        // conditions always qualifies.
                        bool holds = true;
                        for (const auto& c : t[i].Conditions) {
                            if (c.Type == TriggerType::Place) holds = holds && c.TriggerTargetID == place;
                            if (c.Type == TriggerType::Area)
                                holds = holds && (c.TriggerTargetID == kAreas || c.TriggerTargetID == area);
                            if (c.Type == TriggerType::Cash)
                                holds = holds && (c.IsLess ? cash < c.TrigerNum : cash >= c.TrigerNum);
                        }
                        if (!holds) continue;
                        // If one filler weighs 60 without conditions and another 40 from 10000
                        // cash on, the sum is 60 at cash 0 and 9999 and 100 at 10000. Only the
                        // lower levels are a problem, and they give one issue.
                        sum += t[i].EventProbability;
                        ++count;
                        if (t[i].Id != kFriendRedrawnTriggerId) ++others;
                    }
                    std::string problem;
                    // Only the most basic problem is named: with no filler at all the sum of 0
                    // says nothing, and a lone Id 20 would loop even if it weighed exactly 100.
                    if (count == 0) problem = "no filler event can be offered";
                    else if (others == 0) problem = "only the filler with Id 20 can be offered, which a player without friends redraws forever";
                    else if (sum != 100) problem = "the weights of the filler events add up to " + N(sum) + ", not 100";
                    if (problem.empty()) continue;
                    const std::string line = "at the " + ::Named(kPlaceNames, place) + " in " +
                                             ::Named(kAreaNames, area) + (cashLevels.size() > 1 ? " with cash " + N(cash) : "") +
                                             " " + problem;
                    if (seen.insert(problem).second) Add("TriggerEventConfigs", line);
                }
            }
        }
    }

    void Items() {
        Unique("ItemConfigs", c_.ItemConfigs, [](const auto& r) { return r.Id; });
        if (!items_.contains(kWageItemId))
            Add("ItemConfigs", "no item with Id 409, the one whose owner pays 30 % less in wages");
        // Adds up the slot bonus of all items, as if a player owned every one of them, which is
        // the largest number of slots to prepare for.
        int slots = 0;
        for (std::size_t i = 0; i < c_.ItemConfigs.size(); ++i) {
            const auto& it = c_.ItemConfigs[i];
            const std::string where = At("ItemConfigs", i, it.Id);
            if (V(it.buffType) < 0 || V(it.buffType) >= V(BuffType::None))
                Add(where, "buffType " + N(V(it.buffType)) + " is not a bonus kind (0 to 56)");
            if (it.buffType == BuffType::Increase_SellSlot) slots += it.BuffEffect;
            if (it.Price < 0) Add(where, "Price must not be negative");
            Named(where, "Name", it.Name);
            Text(where, "Describe", it.Describe, kNone);
            Text(where, "BuffDescribe", it.BuffDescribe, kNone);
            Text(where, "BuffEffectDescribe", it.BuffEffectDescribe, kNone);
            // Two checks compare the words of a text with the bonus it describes: this one looks
            // through all three descriptions, the next only at the one that states the effect.
            BonusWording(where, it.buffType, it.BuffEffect, {&it.Describe, &it.BuffDescribe, &it.BuffEffectDescribe});
            EffectSign(where, it.buffType, "BuffEffectDescribe", it.BuffEffectDescribe);
            Picture(where, "SpritePath", it.SpritePath);
        }
        // Of the research grades only the best counts, unlike items, whose bonuses add up.
        int bestGrade = 0;
        for (const auto& r : c_.ReserchConfigs)
            if (r.buffType == BuffType::Increase_SellSlot) bestGrade = std::max(bestGrade, r.BuffResult);
        // The 1 is the slot a player has without any bonus. Items that give 1 and a best grade of
        // 1 make 3, which just fits; one more would be a slot that the page does not show.
        if (1 + slots + bestGrade > kShownSaleSlots)
            Add("ItemConfigs", "the Increase_SellSlot bonuses (items " + N(slots) + ", best research grade " + N(bestGrade) +
                                   ") open up to " + N(1 + slots + bestGrade) + " sale slots; the trade page shows 3");
    }

    void Research() {
        Unique("ReserchConfigs", c_.ReserchConfigs, [](const auto& r) { return r.Id; });
        // Row positions grouped by bonus kind. All research of one kind is treated as the grades
        // of a single ladder.
        std::map<int, std::vector<std::size_t>> byKind;
        for (std::size_t i = 0; i < c_.ReserchConfigs.size(); ++i) {
            const auto& r = c_.ReserchConfigs[i];
            const std::string where = At("ReserchConfigs", i, r.Id);
            if (V(r.buffType) < 0 || V(r.buffType) >= V(BuffType::None))
                Add(where, "buffType " + N(V(r.buffType)) + " is not a bonus kind (0 to 56)");
            if (r.CostTimeSand < 0) Add(where, "CostTimeSand must not be negative");
            byKind[V(r.buffType)].push_back(i);
            Named(where, "Name", r.Name);
            Text(where, "Describe", r.Describe, kNone);
            BonusWording(where, r.buffType, r.BuffResult, {&r.Describe});
            EffectSign(where, r.buffType, "Describe", r.Describe);
        }
        for (auto& [kind, rows] : byKind) {
            // Sorts positions by id, not the rows themselves, so that issues still name the row as
            // it stands in the configuration.
            std::sort(rows.begin(), rows.end(),
                      [&](std::size_t a, std::size_t b) { return c_.ReserchConfigs[a].Id < c_.ReserchConfigs[b].Id; });
            // Compares neighbouring grades only, starting at the second. Ids 12, 13, 15 give one
            // issue, on 15. For the size, 5 then 10 is a rise and so is -5 then -10, because the
            // sign of the lower grade sets the direction; equal sizes are not a rise.
            for (std::size_t k = 1; k < rows.size(); ++k) {
                const auto& lower = c_.ReserchConfigs[rows[k - 1]];
                const auto& r = c_.ReserchConfigs[rows[k]];
                const std::string where = At("ReserchConfigs", rows[k], r.Id);
                if (r.Id != lower.Id + 1)
                    Add(where, "the grades of bonus kind " + N(kind) + " must have consecutive ids; the grade below is " +
                                   N(lower.Id) + ", and the research window names id - 1 as the grade to research first");
                // a kind worked the other way (a negative size) grows in size below zero
                const bool stronger = lower.BuffResult < 0 ? r.BuffResult < lower.BuffResult : r.BuffResult > lower.BuffResult;
                if (!stronger)
                    Add(where, "BuffResult " + N(r.BuffResult) + " is not above the lower grade " + N(lower.Id) +
                                   " (" + N(lower.BuffResult) + "); a higher id is a higher grade");
            }
        }
    }

    // Reduce_NegativeProbality lowers the chance that a month's personal event is a good one; a text that
    // promises fewer misfortunes says the opposite of what the bonus does (a negative size raises the chance).
    void BonusWording(const std::string& where, BuffType kind, int size, std::initializer_list<const std::string*> texts) {
        // Other kinds are left alone, and so is a negative size, which raises the chance of a good
        // event and makes such a promise true.
        if (kind != BuffType::Reduce_NegativeProbality || size < 0) return;
        static constexpr std::array<std::string_view, 5> kFewerMisfortunes = {"倒霉", "坏事", "霉运", "挡灾", "消灾"};
        for (const std::string* text : texts)
            for (std::string_view word : kFewerMisfortunes)
                if (text->find(word) != std::string::npos) {
                    Add(where, "promises fewer misfortunes (\"" + std::string(word) +
                                   "\"), but its bonus kind Reduce_NegativeProbality (53) lowers the chance of a good "
                                   "personal event");
                    // One word in one text is enough, so a row gets at most one issue from here.
                    return;
                }
    }

    // An effect text of a bonus kind that has a direction (Increase_ or Reduce_) says which way it goes; a
    // text that names both ways ("进价降低，利润提升") is taken at its word.
    void EffectSign(const std::string& where, BuffType kind, std::string_view field, const std::string& effect) {
        const int k = V(kind);
        // Keeps numbers outside the real bonus kinds away from the name lookup; the callers report
        // those themselves.
        if (k < 0 || k >= V(BuffType::None)) return;
        const std::string_view name = EnumName(kind);
        // The direction comes from the prefix of the enumerator's name, so renaming a kind changes
        // what is checked. Increase_SellSlot must not read as a decrease, while UnLockTransport
        // has no direction and is skipped.
        const int direction = name.starts_with("Increase_") ? 1 : name.starts_with("Reduce_") ? -1 : 0;
        if (direction == 0) return;
        static constexpr std::array<std::string_view, 4> kUp = {"提升", "增加", "提高", "上涨"};
        static constexpr std::array<std::string_view, 4> kDown = {"降低", "减少", "缩短", "下降"};
        const auto says = [&](const auto& words) {
            return std::any_of(words.begin(), words.end(),
                               [&](std::string_view w) { return effect.find(w) != std::string::npos; });
        };
        // Reported only when the text holds a word for the opposite way and none for the right
        // one. A text with neither kind of word passes, as the lists cannot cover all wordings.
        if ((direction > 0 && says(kDown) && !says(kUp)) || (direction < 0 && says(kUp) && !says(kDown)))
            Add(where, std::string(field) + " \"" + effect + "\" goes the other way from its bonus kind " +
                           std::string(name) + " (" + N(k) + ")");
    }

    void Rumors() {
        // Lookups go by RumorID, which is the id of a legend person, so each person can have only
        // one usable row.
        Unique("RumorConfigs", c_.RumorConfigs, [](const auto& r) { return r.RumorID; }, "RumorID");
        std::set<int> rumored;
        for (std::size_t i = 0; i < c_.RumorConfigs.size(); ++i) {
            const auto& r = c_.RumorConfigs[i];
            const std::string where = At("RumorConfigs", i) + " (RumorID " + N(r.RumorID) + ")";
            Exists(where, "RumorID", r.RumorID, legends_, "LegendPersonConfigs");
            if (r.RumorText.size() < kShownRumorLines)
                Add(where, "has " + N(r.RumorText.size()) + " lines; the rumor window shows line 0 and line 2");
            for (std::size_t k = 0; k < r.RumorText.size(); ++k)
                Named(where, "RumorText[" + N(k) + "]", r.RumorText[k]);
            rumored.insert(r.RumorID);
        }
        // The second pass goes the other way: each friend that an event leads to must have a
        // rumor. It needs the set filled by the loop above.
        const auto& t = c_.TriggerEventConfigs;
        for (std::size_t i = 0; i < t.size(); ++i) {
            // Calling front() on an empty list is undefined, so events without such a reward are
            // left out; Triggers reports them.
            if (!t[i].HasAction || t[i].SecondResults.Rewards.empty()) continue;
            const auto& first = t[i].SecondResults.Rewards.front();
            if (first.Type == RewardType::Friend && !rumored.contains(first.RewardId))
                Add(At("TriggerEventConfigs", i, t[i].Id),
                    "leads to legend person " + N(first.RewardId) + ", who has no rumor in RumorConfigs");
        }
    }
};

}  // namespace

// Translates a summed UnLockTransport code into transport ids. The flag is only ever set to false,
// so the caller must start it as true, and one flag can be passed through several calls to learn
// whether any of them failed.
std::vector<int> ConfigChecker::TransportsOfCode(int code, bool& known) {
    // 0 is a known code that adds nothing; it returns an empty list just as an unknown code does,
    // and only the flag tells them apart.
    if (code == 0) return {};
    if (code >= 1 && code <= 9) return {code};
    // The four codes are the sums of 6, 7 and 8: 6 + 7 = 13, 6 + 8 = 14, 7 + 8 = 15 and 6 + 7 + 8
    // = 21. Each of them lies above 9, so it cannot be mistaken for a single transport.
    if (code == 13) return {6, 7};
    if (code == 14) return {6, 8};
    if (code == 15) return {7, 8};
    if (code == 21) return {6, 7, 8};
    known = false;
    return {};
}

std::vector<ConfigIssue> ConfigChecker::Check(const Config& config, const Options& options) {
    // ::Check is the class from the unnamed namespace; without the colons the name would mean this
    // function. The temporary lives until Run has returned, and so do the references it holds.
    auto issues = ::Check(config, options).Run();
    // The text rules report through a callback, which gives their findings the same file name and
    // adds them after the structural ones.
    ContentTextRules::Check(config, [&](std::string where, std::string message) {
        issues.push_back({options.File, std::move(where), std::move(message)});
    });
    return issues;
}

// An empty list gives one issue for the whole list and an empty name one for its row; repeated
// names are accepted.
std::vector<ConfigIssue> ConfigChecker::CheckNames(const NameConfig& names, const std::string& file) {
    std::vector<ConfigIssue> issues;
    if (names.NameList.empty()) issues.push_back({file, "NameList", "is empty; a new player is given a random name"});
    for (std::size_t i = 0; i < names.NameList.size(); ++i)
        if (names.NameList[i].empty()) issues.push_back({file, "NameList[" + N(i) + "]", "is empty"});
    return issues;
}

namespace {

// The companion beside a document, read and checked: a companion that cannot be read is one problem.
template <class Document>
void AddEnglishIssues(const Document& document, const std::filesystem::path& file, std::vector<ConfigIssue>& issues) {
    // Works for both documents, since the path of the companion is derived from the document's own
    // file. Issues from here carry the companion's path, not the document's.
    const auto companionFile = ConfigTexts::CompanionFile(file);
    auto english = ConfigTexts::LoadCompanion(companionFile);
    if (english.Missing) {
        issues.push_back({companionFile.string(), {}, "is missing: the document's texts have no English"});
        // Without a companion each text would count as untranslated, so the single issue above
        // stands for all of them.
        return;
    }
    // Problems met while reading come first; the texts that were read are then compared with the
    // document all the same.
    issues.insert(issues.end(), english.Issues.begin(), english.Issues.end());
    auto found = ConfigChecker::CheckEnglish(document, english.Value, companionFile.string());
    issues.insert(issues.end(), found.begin(), found.end());
}

}  // namespace

// Checks both documents independently: a configuration that cannot be loaded does not keep the
// names from being checked. Without an assets folder the pictures are not looked up on disk.
std::vector<ConfigIssue> ConfigChecker::CheckFiles(const std::filesystem::path& configFile,
                                                   const std::filesystem::path& nameConfigFile,
                                                   const std::optional<std::filesystem::path>& assets) {
    auto config = ConfigLoader::LoadConfig(configFile);
    std::vector<ConfigIssue> issues = config.Issues;
    // The rules are applied only to a document that loaded; otherwise the loader's issues stand
    // alone and are not followed by others that merely result from missing data.
    if (config.Ok()) {
        Options options;
        options.File = configFile.string();
        options.Assets = assets;
        // Inside a member function the plain name means ConfigChecker::Check, which also runs the
        // text rules, and not the class of the same name.
        auto found = Check(config.Value, options);
        issues.insert(issues.end(), found.begin(), found.end());
    }
    if (config.Ok()) AddEnglishIssues(config.Value, configFile, issues);
    auto names = ConfigLoader::LoadNameConfig(nameConfigFile);
    issues.insert(issues.end(), names.Issues.begin(), names.Issues.end());
    // The same order as for the configuration: the loader's issues, then the check of the names,
    // then their English companion.
    if (names.Ok()) {
        auto found = CheckNames(names.Value, nameConfigFile.string());
        issues.insert(issues.end(), found.begin(), found.end());
        AddEnglishIssues(names.Value, nameConfigFile, issues);
    }
    return issues;
}
