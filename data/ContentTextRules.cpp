#include "data/ContentTextRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Utf8.h"

namespace ContentTextRules {
namespace {

using Add = std::function<void(std::string, std::string)>;

// A run starts on 1 January of this year.
constexpr int kFirstYear = 1997;

std::string N(long long v) { return std::to_string(v); }

std::string At(std::string_view list, std::size_t i) { return std::string(list) + "[" + N(static_cast<long long>(i)) + "]"; }
std::string At(std::string_view list, std::size_t i, long long id) { return At(list, i) + " (Id " + N(id) + ")"; }

int DigitOf(char32_t c) {
    static constexpr std::u32string_view kChinese = U"零一二三四五六七八九";
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c == U'〇') return 0;
    if (c == U'两') return 2;
    const auto at = kChinese.find(c);
    return at == std::u32string_view::npos ? -1 : static_cast<int>(at);
}

long long UnitOf(char32_t c) {
    switch (c) {
        case U'十': return 10;
        case U'百': return 100;
        case U'千': return 1000;
        case U'万': return 10000;
        case U'亿': return 100000000;
        default: return 0;
    }
}

bool IsNumeral(char32_t c) { return DigitOf(c) >= 0 || UnitOf(c) > 0; }

// The numbers a text names with one of the given counters right after them ("三千元", "两位员工"), in order.
std::vector<long long> Counted(const std::string& text, std::u32string_view counters) {
    const std::u32string t = DecodeUtf8(text);
    std::vector<long long> found;
    for (std::size_t i = 0; i < t.size();) {
        if (!IsNumeral(t[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < t.size() && IsNumeral(t[end])) ++end;
        if (end < t.size() && counters.find(t[end]) != std::u32string_view::npos) {
            const long long v = ParseNumber(t.substr(i, end - i));
            if (v >= 0) found.push_back(v);
        }
        i = end;
    }
    return found;
}

bool Has(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

template <std::size_t K>
std::string_view FirstOf(const std::string& text, const std::array<std::string_view, K>& words) {
    for (std::string_view w : words)
        if (Has(text, w)) return w;
    return {};
}

// Fame, the points the player card shows, is 名声; 声望 is the prestige level that fame and assets raise.
constexpr std::string_view kFameWord = "名声";
constexpr std::string_view kPrestigeWord = "声望";

// ---- interactions -----------------------------------------------------------------------------------------

// "z" is filled with the points a talk, dinner or gift adds: a talk or dinner adds Reward plus its bonus,
// a gift with Reward 1 adds 1, any other gift Reward plus the item's price / 1000 (30 for the favourite).
void Interactions(const Config& c, const Add& add) {
    int cheapest = -1;
    for (const auto& item : c.ItemConfigs) cheapest = cheapest < 0 ? item.Price : std::min(cheapest, item.Price);
    static constexpr std::array<std::string_view, 4> kNoProgress = {"没有什么进展", "没有进展", "毫无进展", "原地踏步"};
    for (std::size_t i = 0; i < c.InterActionConfigs.size(); ++i) {
        const auto& o = c.InterActionConfigs[i];
        // A talk or dinner adds its bonus (Increase_TalkRelationShip, Increase_DinnerRelationShip) even
        // when it goes badly, so its text cannot say the relationship stood still (unless it shows the points).
        if ((o.ActionType == ActionType::Chat || o.ActionType == ActionType::Dinner) && !Has(o.Text, "z") &&
            !FirstOf(o.Text, kNoProgress).empty())
            add(At("InterActionConfigs", i, o.Id), "Text \"" + o.Text + "\" says the relationship did not move, but a " +
                                                      "talk or dinner adds its bonus points whatever the outcome");
        if (!Has(o.Text, "z")) continue;
        const std::string where = At("InterActionConfigs", i, o.Id);
        switch (o.ActionType) {
            case ActionType::Project:
            case ActionType::Invite:
                add(where, "Text has \"z\", but a project talk or an invitation adds no relationship points: it would "
                           "be shown as it stands");
                break;
            case ActionType::Chat:
            case ActionType::Dinner:
                if (o.Reward <= 0)
                    add(where, "Text shows the points gained (\"z\"), which are Reward " + N(o.Reward) +
                                   " plus the bonus: without a bonus the player reads \"+" + N(std::max(0, o.Reward)) +
                                   "\" or less");
                break;
            case ActionType::Gift:
                if (o.Reward != 1 && o.Reward + std::max(0, cheapest) / 1000 <= 0)
                    add(where, "Text shows the points gained (\"z\"), which for the cheapest item are Reward " +
                                   N(o.Reward) + " plus " + N(std::max(0, cheapest) / 1000) + ": the player reads \"+0\"");
                break;
        }
    }
}

// ---- choices ---------------------------------------------------------------------------------------------

void ChoiceResult(const Config& c, const std::string& where, const TriggerEventResult& r, const Add& add) {
    long long cash = 0, fame = 0, sand = 0;
    bool hasCash = false, hasFame = false, hasSand = false;
    for (const auto& w : r.Rewards) {
        switch (w.Type) {
            case RewardType::Cash: hasCash = true, cash += w.RewardNum; break;
            case RewardType::Fame: hasFame = true, fame += w.RewardNum; break;
            case RewardType::TimeSand: hasSand = true, sand += w.RewardNum; break;
            case RewardType::Goods: {
                const auto g = std::find_if(c.GoodsConfigs.begin(), c.GoodsConfigs.end(),
                                            [&](const auto& x) { return x.Id == w.RewardId; });
                if (g != c.GoodsConfigs.end() && !g->Name.empty() && !Has(r.RewardText, g->Name))
                    add(where, "RewardText \"" + r.RewardText + "\" does not name the goods it gives, " + g->Name);
                break;
            }
            case RewardType::Item: {
                const auto it = std::find_if(c.ItemConfigs.begin(), c.ItemConfigs.end(),
                                             [&](const auto& x) { return x.Id == w.RewardId; });
                if (it != c.ItemConfigs.end() && !it->Name.empty() && !Has(r.RewardText, it->Name))
                    add(where, "RewardText \"" + r.RewardText + "\" does not name the item it gives, " + it->Name);
                break;
            }
            case RewardType::Staff: {
                const auto named = Counted(r.RewardText, U"位名个");
                if (!named.empty() && named.front() != w.RewardNum)
                    add(where, "RewardText \"" + r.RewardText + "\" names " + N(named.front()) +
                                   " staff, but the reward recruits " + N(w.RewardNum));
                break;
            }
            default: break;
        }
    }
    const auto named = Counted(r.RewardText, U"元");
    if (!named.empty()) {
        if (!hasCash)
            add(where, "RewardText \"" + r.RewardText + "\" names " + N(named.front()) + " yuan, but no reward pays cash");
        else if (named.front() != cash)
            add(where, "RewardText \"" + r.RewardText + "\" names " + N(named.front()) + " yuan, but the rewards pay " +
                           N(cash));
    }
    if (Has(r.RewardText, kFameWord)) {
        static constexpr std::array<std::string_view, 4> kUp = {"提升", "增加", "提高", "大振"};
        static constexpr std::array<std::string_view, 3> kDown = {"下降", "降低", "受损"};
        if (!hasFame)
            add(where, "RewardText \"" + r.RewardText + "\" speaks of fame, but no reward changes it");
        else if (fame < 0 && !FirstOf(r.RewardText, kUp).empty())
            add(where, "RewardText \"" + r.RewardText + "\" says fame rises, but the reward lowers it by " + N(-fame));
        else if (fame > 0 && !FirstOf(r.RewardText, kDown).empty())
            add(where, "RewardText \"" + r.RewardText + "\" says fame falls, but the reward raises it by " + N(fame));
    }
    if (Has(r.RewardText, "时之砂") && !hasSand)
        add(where, "RewardText \"" + r.RewardText + "\" promises time sand, but no reward gives any");
    if (Has(r.RewardText, "时之砂") && hasSand) {
        // written as the windows write it: "20时之砂"
        const auto amount = Counted(r.RewardText, U"时");
        if (amount.empty())
            add(where, "RewardText \"" + r.RewardText + "\" gives time sand without saying how much (" + N(sand) + ")");
        else if (amount.front() != sand)
            add(where, "RewardText \"" + r.RewardText + "\" names " + N(amount.front()) + " time sand, but the rewards give " +
                           N(sand));
    }
}

void Choices(const Config& c, const Add& add) {
    for (std::size_t i = 0; i < c.TriggerEventConfigs.size(); ++i) {
        const auto& e = c.TriggerEventConfigs[i];
        if (!e.HasAction) continue;
        const std::string where = At("TriggerEventConfigs", i, e.Id);
        ChoiceResult(c, where + ".FirstResults", e.FirstResults, add);
        ChoiceResult(c, where + ".SecondResults", e.SecondResults, add);
    }
}

// ---- free goods ------------------------------------------------------------------------------------------

// What a text that gives goods away promises: the words that name a kind of goods, the category they stand
// for (None: any) and the most the gift may be worth at the dearest price a market asks.
struct GoodsPromise {
    std::string_view Word;
    GoodsType Category;
    long long MostWorth;
};

constexpr std::array<GoodsPromise, 8> kGoodsPromises = {{
    {"家乡", GoodsType::Food, 6000}, {"老家", GoodsType::Food, 6000},  {"特产", GoodsType::Food, 6000},
    {"吃食", GoodsType::Food, 6000}, {"日用", GoodsType::DailyUse, 3000}, {"百货", GoodsType::DailyUse, 3000},
    {"杂货", GoodsType::DailyUse, 3000}, {"便宜", GoodsType::None, 3000},
}};

// A gift of goods whose text names no kind is still a gift, not a fortune: at most the top of a filler's
// cash gain.
constexpr long long kGiftMostWorth = 50000;

// The dearest a market may ask for one unit of a goods of the category (None: of any goods): its base
// price at the top of its dearest band.
long long DearestUnit(const Config& c, GoodsType category) {
    long long most = 0;
    for (const auto& g : c.GoodsConfigs) {
        if (category != GoodsType::None && g.Type != category) continue;
        int top = 100;
        for (const auto& band : g.PriceFluctuationRates) top = std::max(top, band.MaX);
        most = std::max(most, static_cast<long long>(g.Price) * top / 100);
    }
    return most;
}

void GoodsGift(const Config& c, const std::string& where, const std::string& text, int category, long long units,
               const Add& add) {
    const GoodsType given = category >= 0 && category < 8 ? static_cast<GoodsType>(category) : GoodsType::None;
    long long most = kGiftMostWorth;
    bool named = false;  // one problem for the kind, however many of its words the text uses
    for (const auto& p : kGoodsPromises) {
        if (!Has(text, p.Word)) continue;
        if (p.Category != GoodsType::None && given != p.Category && !std::exchange(named, true))
            add(where, "the text \"" + text + "\" promises " + std::string(p.Word) + " goods (category " +
                           N(static_cast<int>(p.Category)) + "), but the reward draws from " +
                           (given == GoodsType::None ? std::string("every goods") : "category " + N(category)));
        most = std::min(most, p.MostWorth);
    }
    const long long worth = units * DearestUnit(c, given);
    if (worth > most)
        add(where, "the text \"" + text + "\" gives " + N(units) + " units of goods worth up to " + N(worth) +
                       ", more than the " + N(most) + " its words promise");
}

// Free goods are drawn at random from the category the reward names; what the words promise bounds what
// they may be worth.
void GoodsGifts(const Config& c, const Add& add) {
    for (std::size_t i = 0; i < c.EventConfigs.size(); ++i) {
        const auto& e = c.EventConfigs[i];
        for (const auto& r : e.Results)
            if (r.Type == ResultType::FreeGoods)
                GoodsGift(c, At("EventConfigs", i, e.Id), e.EventText, r.ResultId, r.ResultNum, add);
    }
    for (std::size_t i = 0; i < c.TriggerEventConfigs.size(); ++i) {
        const auto& e = c.TriggerEventConfigs[i];
        if (!e.HasAction && e.Reward.Type == RewardType::Goods)
            GoodsGift(c, At("TriggerEventConfigs", i, e.Id), e.EventText, e.Reward.RewardNum, e.Reward.RewardId, add);
    }
}

// ---- settlement lines ------------------------------------------------------------------------------------

// A line is recorded when its count is first reached, so a count the text names is its TargetNum; a
// prestige line names the title of its level.
void Settlements(const Config& c, const Add& add) {
    for (std::size_t i = 0; i < c.SettlementConfigs.size(); ++i) {
        const auto& s = c.SettlementConfigs[i];
        const std::string where = At("SettlementConfigs", i);
        if (s.Type == SettleType::PerstigeLive) {
            const auto level = std::find_if(c.PrestigeConfigs.begin(), c.PrestigeConfigs.end(),
                                            [&](const auto& p) { return p.Level == s.TargetNum; });
            if (level != c.PrestigeConfigs.end() && !level->Name.empty() && !Has(s.Text, level->Name))
                add(where, "Text \"" + s.Text + "\" does not name the title of prestige level " + N(s.TargetNum) + ", " +
                               level->Name);
            continue;
        }
        if (s.Type == SettleType::TimeSand) continue;
        const auto named = Counted(s.Text, U"元位个家件");
        if (!named.empty() && named.front() != s.TargetNum)
            add(where, "Text \"" + s.Text + "\" names " + N(named.front()) + ", but the line is recorded at TargetNum " +
                           N(s.TargetNum));
    }
}

// ---- dated newspapers ------------------------------------------------------------------------------------

long long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<long long>(era) * 146097 + doe - 719468;
}

int DaysInMonth(int y, int m) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[(m - 1) % 12];
}

struct SpringFestival {
    int Year, Month, Day;
    std::string_view Name;  // the lunar year it opens
};

constexpr std::array<SpringFestival, 14> kSpringFestivals = {{
    {1997, 2, 7, "丁丑"}, {1998, 1, 28, "戊寅"}, {1999, 2, 16, "己卯"}, {2000, 2, 5, "庚辰"},
    {2001, 1, 24, "辛巳"}, {2002, 2, 12, "壬午"}, {2003, 2, 1, "癸未"}, {2004, 1, 22, "甲申"},
    {2005, 2, 9, "乙酉"}, {2006, 1, 29, "丙戌"}, {2007, 2, 18, "丁亥"}, {2008, 2, 7, "戊子"},
    {2009, 1, 26, "己丑"}, {2010, 2, 14, "庚寅"},
}};

// A Time event's newspaper comes out on the last day of its month. One about the Spring Festival must come
// out in the festival's month or at most this many days before it; one that says the festival is near, before it.
constexpr int kFestivalNearDays = 45;

// The lunar year a text names ("戊寅年"), or empty.
std::string LunarYear(const std::string& text) {
    static constexpr std::u32string_view kStems = U"甲乙丙丁戊己庚辛壬癸";
    static constexpr std::u32string_view kBranches = U"子丑寅卯辰巳午未申酉戌亥";
    const std::u32string t = DecodeUtf8(text);
    for (std::size_t i = 0; i + 2 < t.size(); ++i)
        if (kStems.find(t[i]) != std::u32string_view::npos && kBranches.find(t[i + 1]) != std::u32string_view::npos &&
            t[i + 2] == U'年') {
            for (const auto& f : kSpringFestivals) {
                const std::u32string name = DecodeUtf8(f.Name);
                if (name[0] == t[i] && name[1] == t[i + 1]) return std::string(f.Name);
            }
            return "?";
        }
    return {};
}

// The year of the Spring Festival the paper fits, 0 when none.
int SpringFestivalPaper(const std::string& where, const EventConfig& e, const std::string& text, const Add& add) {
    const int y = e.TrigerYear, m = e.TrigerMonth;
    if (m < 1 || m > 12 || y < kSpringFestivals.front().Year || y > kSpringFestivals.back().Year) return 0;
    const long long first = DaysFromCivil(y, m, 1), paper = DaysFromCivil(y, m, DaysInMonth(y, m));
    static constexpr std::array<std::string_view, 4> kNear = {"临近", "将至", "快到", "即将"};
    const bool near = !FirstOf(text, kNear).empty();
    const SpringFestival* fits = nullptr;
    for (const auto& f : kSpringFestivals) {
        const long long day = DaysFromCivil(f.Year, f.Month, f.Day);
        if (day >= (near ? paper + 1 : first) && day <= paper + kFestivalNearDays) fits = &f;
    }
    const std::string month = N(y) + "-" + (m < 10 ? "0" : "") + N(m);
    if (!fits) {
        add(where, "names the Spring Festival" + std::string(near ? " as near" : "") + ", but its newspaper of the end of " +
                       month + " comes out " + (near ? "after" : "too far from") + " every Spring Festival (" +
                       N(kFestivalNearDays) + " days before it at most)");
        return 0;
    }
    const std::string lunar = LunarYear(text);
    if (!lunar.empty() && lunar != fits->Name)
        add(where, "names the lunar year " + lunar + ", but the Spring Festival after its newspaper of the end of " +
                       month + " opens the year " + std::string(fits->Name));
    return fits->Year;
}

// The years whose festivals the dated news must cover: every year a run can reach with its extra years.
constexpr int kLastFestivalYear = 2006;

struct FestivalDay {
    int Year, Month, Day;
};

// The mid-autumn full moon (the 15th of the eighth lunar month).
constexpr std::array<FestivalDay, 10> kMidAutumns = {{
    {1997, 9, 16}, {1998, 10, 5}, {1999, 9, 24}, {2000, 9, 12}, {2001, 10, 1},
    {2002, 9, 21}, {2003, 9, 11}, {2004, 9, 28}, {2005, 9, 18}, {2006, 10, 6},
}};

// A festival's paper comes out before the festival and at most kFestivalNearDays days before it, so that
// the month its effects run in holds the festival. The year of the festival it fits, 0 when none.
int FestivalPaper(const std::string& where, const EventConfig& e, std::string_view name,
                  const std::vector<FestivalDay>& days, const Add& add) {
    const int y = e.TrigerYear, m = e.TrigerMonth;
    if (m < 1 || m > 12) return 0;
    const long long paper = DaysFromCivil(y, m, DaysInMonth(y, m));
    for (const auto& f : days) {
        const long long day = DaysFromCivil(f.Year, f.Month, f.Day);
        if (day > paper && day <= paper + kFestivalNearDays) return f.Year;
    }
    if (y < days.front().Year || y > days.back().Year) return 0;
    const std::string month = N(y) + "-" + (m < 10 ? "0" : "") + N(m);
    add(where, "names " + std::string(name) + ", but its newspaper of the end of " + month +
                   " comes out after the festival or too long before it: its effects run in the month after the "
                   "paper, which must hold the festival");
    return 0;
}

std::vector<FestivalDay> NationalDays() {
    std::vector<FestivalDay> days;
    for (int y = kFirstYear; y <= kLastFestivalYear; ++y) days.push_back({y, 10, 1});
    return days;
}

struct MonthBound {
    std::string_view Word;
    std::array<int, 3> Months;  // 0: unused
};

// Words that tie a newspaper to a time of the year, and the months whose newspaper may use them.
constexpr std::array<MonthBound, 14> kMonthBound = {{
    {"中秋", {8, 9, 10}}, {"月饼", {8, 9, 10}}, {"国庆", {9, 0, 0}}, {"元旦", {12, 1, 0}},
    {"圣诞", {11, 12, 0}}, {"端午", {5, 6, 0}}, {"元宵", {1, 2, 3}}, {"年底", {11, 12, 0}},
    {"岁末", {11, 12, 1}}, {"年终", {11, 12, 1}}, {"年关", {12, 1, 2}}, {"暑假", {6, 7, 8}},
    {"寒假", {12, 1, 2}}, {"开学", {2, 8, 9}},
}};

void DatedNews(const Config& c, const Add& add) {
    static constexpr std::array<std::string_view, 4> kSpring = {"春节", "过年", "年货", "除夕"};
    const std::vector<FestivalDay> midAutumns(kMidAutumns.begin(), kMidAutumns.end()), nationalDays = NationalDays();
    std::set<int> spring, midAutumn, national;  // the years whose festival has its paper
    for (std::size_t i = 0; i < c.EventConfigs.size(); ++i) {
        const auto& e = c.EventConfigs[i];
        if (e.Type != EventType::Time) continue;
        const std::string where = At("EventConfigs", i, e.Id);
        const std::string text = e.Name + "\n" + e.EventText;
        if (!FirstOf(text, kSpring).empty()) spring.insert(SpringFestivalPaper(where, e, text, add));
        if (Has(text, "中秋")) midAutumn.insert(FestivalPaper(where, e, "the mid-autumn festival", midAutumns, add));
        if (Has(text, "国庆")) national.insert(FestivalPaper(where, e, "National Day", nationalDays, add));
        for (const auto& b : kMonthBound)
            if (Has(text, b.Word) && std::find(b.Months.begin(), b.Months.end(), e.TrigerMonth) == b.Months.end()) {
                std::string months;
                for (int mo : b.Months)
                    if (mo) months += (months.empty() ? "" : ", ") + N(mo);
                add(where, "names \"" + std::string(b.Word) + "\", but its newspaper comes out at the end of month " +
                               N(e.TrigerMonth) + " (it fits the months " + months + ")");
            }
    }
    // Every year of a run has its festivals, not only the first ones.
    for (int y = kFirstYear; y <= kLastFestivalYear; ++y) {
        const auto missing = [&](const std::set<int>& years, const std::string& what) {
            if (!years.contains(y)) add("EventConfigs", "no dated newspaper announces " + what + " of " + N(y));
        };
        missing(spring, "the Spring Festival");
        missing(midAutumn, "the mid-autumn festival");
        missing(national, "National Day");
    }
}

// ---- years -----------------------------------------------------------------------------------------------

struct Arrival {
    std::string_view Word;
    int Year;  // the first year the word fits a text
};

// Words that older Chinese also uses in another sense are listed only in the form that names the new thing:
// 淘宝 (hunting for bargains), 团购 (a work unit's bulk order), 朋友圈 (one's circle of friends) and 机动车
// are all at home in 1997.
constexpr std::array<Arrival, 39> kArrivals = {{
    {"微信", 2011},     {"支付宝", 2004},   {"淘宝网", 2003},     {"微博", 2009},     {"智能手机", 2007},
    {"二维码", 2011},   {"扫码", 2012},     {"共享单车", 2016}, {"高铁", 2008},     {"动车组", 2007},
    {"天使轮", 2010},   {"网购", 2005},     {"网红", 2015},     {"直播带货", 2018}, {"短视频", 2016},
    {"发朋友圈", 2012},   {"众筹", 2011},     {"团购网", 2010},     {"外卖平台", 2013}, {"移动支付", 2011},
    {"手机支付", 2011}, {"博客", 2002},     {"彩信", 2002},     {"短信", 1999},     {"QQ", 1999},
    {"百度", 2000},     {"U盘", 2000},      {"MP3", 1999},      {"平板电脑", 2010}, {"网店", 2003},
    {"网游", 2001},     {"网络游戏", 2001}, {"宽带", 2000},     {"4G", 2013},       {"3G", 2009},
    {"APP", 2008},      {"大数据", 2012},   {"云计算", 2009},   {"比特币", 2009},
}};

// The first year a trigger event can be met: a Time condition holds strictly after its year.
int FirstYearOf(const TriggerEventConfig& e) {
    int year = kFirstYear;
    for (const auto& cond : e.Conditions)
        if (cond.Type == TriggerType::Time && !cond.IsLess) year = std::max(year, cond.TrigerNum + 1);
    return year;
}

// Every text of the document a player reads, with the first year it can be read in.
void ForEachText(const Config& c, const std::function<void(const std::string&, std::string_view, const std::string&, int)>& fn) {
    const int y = kFirstYear;
    for (std::size_t i = 0; i < c.AreaConfigs.size(); ++i) {
        fn(At("AreaConfigs", i), "Describe", c.AreaConfigs[i].Describe, y);
        fn(At("AreaConfigs", i), "Describe2", c.AreaConfigs[i].Describe2, y);
    }
    for (std::size_t i = 0; i < c.CompanyConfigs.size(); ++i)
        fn(At("CompanyConfigs", i, c.CompanyConfigs[i].Id), "Name", c.CompanyConfigs[i].Name, y);
    for (std::size_t i = 0; i < c.ProjectConfigs.size(); ++i) {
        const auto& p = c.ProjectConfigs[i];
        fn(At("ProjectConfigs", i, p.Id), "Name", p.Name, y);
        fn(At("ProjectConfigs", i, p.Id), "Describe", p.Describe, y);
    }
    for (std::size_t i = 0; i < c.SpecialProjectConfigs.size(); ++i)
        fn(At("SpecialProjectConfigs", i, c.SpecialProjectConfigs[i].Id), "Name", c.SpecialProjectConfigs[i].Name, y);
    for (std::size_t i = 0; i < c.ProjectRiskEventConfigs.size(); ++i)
        fn(At("ProjectRiskEventConfigs", i), "Describe", c.ProjectRiskEventConfigs[i].Describe, y);
    for (std::size_t i = 0; i < c.PrestigeConfigs.size(); ++i) fn(At("PrestigeConfigs", i), "Name", c.PrestigeConfigs[i].Name, y);
    for (std::size_t i = 0; i < c.GoodsConfigs.size(); ++i) {
        const auto& g = c.GoodsConfigs[i];
        fn(At("GoodsConfigs", i, g.Id), "Name", g.Name, y);
        fn(At("GoodsConfigs", i, g.Id), "Describe", g.Describe, y);
    }
    for (std::size_t i = 0; i < c.TransportConfigs.size(); ++i)
        fn(At("TransportConfigs", i, c.TransportConfigs[i].Id), "Name", c.TransportConfigs[i].Name, y);
    for (std::size_t i = 0; i < c.PersonConfigs.size(); ++i)
        fn(At("PersonConfigs", i, c.PersonConfigs[i].Id), "Position", c.PersonConfigs[i].Position, y);
    for (std::size_t i = 0; i < c.InterActionConfigs.size(); ++i)
        fn(At("InterActionConfigs", i, c.InterActionConfigs[i].Id), "Text", c.InterActionConfigs[i].Text, y);
    for (std::size_t i = 0; i < c.LegendPersonConfigs.size(); ++i) {
        const auto& l = c.LegendPersonConfigs[i];
        fn(At("LegendPersonConfigs", i, l.Id), "Position", l.Position, y);
        fn(At("LegendPersonConfigs", i, l.Id), "Describe", l.Describe, y);
    }
    for (std::size_t i = 0; i < c.PersonGrowUpConfigs.size(); ++i)
        fn(At("PersonGrowUpConfigs", i, c.PersonGrowUpConfigs[i].Id), "Describe", c.PersonGrowUpConfigs[i].Describe, y);
    for (std::size_t i = 0; i < c.SettlementConfigs.size(); ++i) fn(At("SettlementConfigs", i), "Text", c.SettlementConfigs[i].Text, y);
    for (std::size_t i = 0; i < c.EventConfigs.size(); ++i) {
        const auto& e = c.EventConfigs[i];
        const int year = e.Type == EventType::Time ? std::max(y, e.TrigerYear) : y;
        fn(At("EventConfigs", i, e.Id), "Name", e.Name, year);
        fn(At("EventConfigs", i, e.Id), "EventText", e.EventText, year);
    }
    for (std::size_t i = 0; i < c.TriggerEventConfigs.size(); ++i) {
        const auto& e = c.TriggerEventConfigs[i];
        const std::string where = At("TriggerEventConfigs", i, e.Id);
        const int year = FirstYearOf(e);
        fn(where, "EventText", e.EventText, year);
        for (const TriggerEventResult* r : {&e.FirstResults, &e.SecondResults}) {
            fn(where, "TriggerSelectText", r->TriggerSelectText, year);
            fn(where, "TriggerResultText", r->TriggerResultText, year);
            fn(where, "RewardText", r->RewardText, year);
            fn(where, "RefuseText", r->RefuseText, year);
        }
    }
    for (std::size_t i = 0; i < c.ItemConfigs.size(); ++i) {
        const auto& it = c.ItemConfigs[i];
        fn(At("ItemConfigs", i, it.Id), "Name", it.Name, y);
        fn(At("ItemConfigs", i, it.Id), "Describe", it.Describe, y);
        fn(At("ItemConfigs", i, it.Id), "BuffDescribe", it.BuffDescribe, y);
        fn(At("ItemConfigs", i, it.Id), "BuffEffectDescribe", it.BuffEffectDescribe, y);
    }
    for (std::size_t i = 0; i < c.ReserchConfigs.size(); ++i) {
        const auto& r = c.ReserchConfigs[i];
        fn(At("ReserchConfigs", i, r.Id), "Name", r.Name, y);
        fn(At("ReserchConfigs", i, r.Id), "Describe", r.Describe, y);
    }
    for (std::size_t i = 0; i < c.RumorConfigs.size(); ++i)
        for (std::size_t k = 0; k < c.RumorConfigs[i].RumorText.size(); ++k)
            fn(At("RumorConfigs", i) + " (RumorID " + N(c.RumorConfigs[i].RumorID) + ")", "RumorText[" + N(static_cast<long long>(k)) + "]",
               c.RumorConfigs[i].RumorText[k], y);
}

void Years(const Config& c, const Add& add) {
    ForEachText(c, [&](const std::string& where, std::string_view field, const std::string& text, int year) {
        for (const auto& a : kArrivals)
            if (year < a.Year && Has(text, a.Word)) {
                add(where, std::string(field) + " names \"" + std::string(a.Word) + "\", which fits a text from " +
                               N(a.Year) + " on, but this one can be read in " + N(year));
                return;
            }
    });
}

// One word for fame: a text of the content that says 声望 speaks of the prestige level, which no reward,
// bonus, risk or rumor of the content moves or names (they all deal in fame). The prestige titles
// themselves are names, not texts about fame.
void FameWord(const Config& c, const Add& add) {
    ForEachText(c, [&](const std::string& where, std::string_view field, const std::string& text, int) {
        if (where.starts_with("PrestigeConfigs[") || !Has(text, kPrestigeWord)) return;
        add(where, std::string(field) + " \"" + text + "\" says " + std::string(kPrestigeWord) +
                       ", the word of the prestige level; fame is " + std::string(kFameWord));
    });
}

// A gain of nothing written out ("增加了0", "+0") reads like a fault, whatever the text.
void ZeroGains(const Config& c, const Add& add) {
    static constexpr std::array<std::string_view, 7> kZero = {"+0", "＋0", "增加0", "增加了0", "提升0", "提升了0", "多得0"};
    ForEachText(c, [&](const std::string& where, std::string_view field, const std::string& text, int) {
        for (std::string_view z : kZero)
            for (auto at = text.find(z); at != std::string::npos; at = text.find(z, at + 1)) {
                const std::size_t next = at + z.size();
                if (next < text.size() && ((text[next] >= '0' && text[next] <= '9') || text[next] == '.')) continue;
                add(where, std::string(field) + " \"" + text + "\" writes out a gain of 0");
                return;
            }
    });
}

}  // namespace

long long ParseNumber(const std::u32string& digits) {
    if (digits.empty()) return -1;
    long long total = 0, section = 0, number = 0;
    for (char32_t ch : digits) {
        if (const int d = DigitOf(ch); d >= 0) {
            number = number * 10 + d;
            continue;
        }
        const long long unit = UnitOf(ch);
        if (unit == 0) return -1;
        if (unit < 10000) {
            section += (number == 0 ? 1 : number) * unit;
        } else if (unit == 10000) {
            total += (section + number == 0 ? 1 : section + number) * unit;
            section = 0;
        } else {
            total = (total + section + number == 0 ? 1 : total + section + number) * unit;
            section = 0;
        }
        number = 0;
    }
    return total + section + number;
}

void Check(const Config& config, const std::function<void(std::string, std::string)>& add) {
    Interactions(config, add);
    Choices(config, add);
    GoodsGifts(config, add);
    Settlements(config, add);
    DatedNews(config, add);
    Years(config, add);
    FameWord(config, add);
    ZeroGains(config, add);
}

}  // namespace ContentTextRules
