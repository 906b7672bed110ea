/*
 * Turns game values into the short texts the screens show: coloured text, shortened amounts, names
 * of enum values, heat words and padded numbers, and converts floats and text to 64-bit integers.
 * Names come from tables of text references indexed by the enum's numeric value, so a lookup
 * checks the range first and throws PlainError when no name exists. Dictionary lookups report a
 * miss with a null pointer or -1 instead of throwing. The functions keep no state between calls
 * and need no order among themselves.
 */
#include "data/ExtensionFunction.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Error.h"
#include "core/Text.h"
#include "data/ConfigManager.h"

namespace {

// The position is the numeric value of GoodsType, so this table and the enum have to change
// together; a reordered entry would give a wrong name without any error.
constexpr std::array<TextRef, 8> kGoodsTypeNames = {
    TextRef{"trade.goods_type.food"},     TextRef{"trade.goods_type.electronics"}, TextRef{"trade.goods_type.household"},
    TextRef{"trade.goods_type.appliances"}, TextRef{"trade.goods_type.clothing"},  TextRef{"trade.goods_type.antiques"},
    TextRef{"trade.goods_type.vehicles"}, TextRef{"trade.goods_type.property"}};
constexpr std::array<TextRef, 8> kAreaTypeNames = {TextRef{"area.east"},      TextRef{"area.south"},
                                                   TextRef{"area.north"},     TextRef{"area.central"},
                                                   TextRef{"area.northwest"}, TextRef{"area.northeast"},
                                                   TextRef{"area.southwest"}, TextRef{"area.none"}};
// The same names standing alone, as a label, a badge or a list entry: in English without the article a
// sentence gives three of them ("Northwest", but "arrived in the Northwest").
constexpr std::array<TextRef, 8> kAreaLabels = {TextRef{"area.east"},            TextRef{"area.south"},
                                                TextRef{"area.north"},           TextRef{"area.central"},
                                                TextRef{"area.label.northwest"}, TextRef{"area.label.northeast"},
                                                TextRef{"area.label.southwest"}, TextRef{"area.none"}};
constexpr std::array<TextRef, 6> kProjectTypeNames = {
    TextRef{"business.project_type.food"},     TextRef{"business.project_type.commerce"},
    TextRef{"business.project_type.industry"}, TextRef{"business.project_type.culture"},
    TextRef{"business.project_type.internet"}, TextRef{"business.project_type.electronics"}};

std::string Unnamed(int i, std::string_view what) {
    return std::string(what) + " " + std::to_string(i) + " has no name";
}

// Shared by the enum name functions. The cast to int at the callers lets a negative or too large
// value, such as one from a damaged record, be caught here before it indexes the table; `what`
// only words the error.
template <std::size_t N>
std::string NameAt(const std::array<TextRef, N>& names, int i, std::string_view what) {
    if (i < 0 || i >= static_cast<int>(N)) throw PlainError(Unnamed(i, what));
    return names[static_cast<std::size_t>(i)];
}

// Finds an entry by its position in the dictionary, not by its key. The deduced pointer type
// follows the constness of `dic`, and the result points at the stored value, so a write through it
// changes the dictionary.
template <class Dic>
auto* ValueAt(Dic& dic, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < dic.size()
               ? &dic.EntryAt(static_cast<std::size_t>(index)).second
               : nullptr;
}

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string ExtensionFunction::SetColor(std::string_view s, Rgba color) {
    float r = color.r, g = color.g, b = color.b;
    // Channels may come as 0 to 1 or as 0 to 255, told apart by the largest one. (1, 0.5, 0) is
    // scaled to 255, 127.5, 0 and becomes FF7F00, while (200, 100, 0) is used as it stands. Alpha
    // plays no part.
    if (std::max({r, g, b}) <= 1.0f) {
        r *= 255.0f;
        g *= 255.0f;
        b *= 255.0f;
    }
    // NaN is replaced and the range clamped before the cast, because converting a float that does
    // not fit an int is undefined.
    const auto channel = [](float v) { return ToInt16(std::isnan(v) ? 0 : static_cast<int>(std::clamp(std::floor(v), 0.0f, 255.0f))); };
    return "[color=#" + channel(r) + channel(g) + channel(b) + "]" + std::string(s) + "[/color]";
}

std::string ExtensionFunction::SetColor(std::string_view s, std::string_view Color) {
    // Without a leading '#' the text comes back without colour tags; what follows the '#' is
    // passed on unchecked.
    if (!Color.starts_with('#')) return std::string(s);
    return "[color=" + std::string(Color) + "]" + std::string(s) + "[/color]";
}

std::int64_t ExtensionFunction::ToLong(float f) {
    if (std::isnan(f)) return 0;
    // 2^63 is exactly representable as a float; anything at or beyond it would overflow the conversion.
    constexpr float limit = 9223372036854775808.0f;
    if (f >= limit) return std::numeric_limits<std::int64_t>::max();
    // Strictly below, since -2^63 itself fits in the result. What passes both tests is cut toward
    // zero.
    if (f < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(f);
}

std::int64_t ExtensionFunction::Tolong(std::string_view s) {
    // Drops everything from the first point on, so " 12.9 " gives 12; without a point, find
    // returns npos and the whole text stays.
    const std::string_view whole = Trim(s.substr(0, s.find('.')));
    std::string_view digits = whole;
    // from_chars does not accept a leading plus sign.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects trailing characters as in "12a", and the error code covers numbers too
    // big for 64 bits.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw PlainError("\"" + std::string(s) + "\" is not a whole number");
    return value;
}

// Each unit starts at ten of itself and the division cuts the rest: 9,999 stays "9999", 10,999
// gives "10K", 9,999,999 gives "9999K" and 10,000,000 gives "10M". Negative amounts meet the first
// test and are written in full.
std::string ExtensionFunction::ShowNum(std::int64_t Num) {
    if (Num < 10'000) return std::to_string(Num);
    if (Num < 10'000'000) return std::to_string(Num / 1'000) + "K";
    if (Num < 10'000'000'000) return std::to_string(Num / 1'000'000) + "M";
    if (Num < 10'000'000'000'000) return std::to_string(Num / 1'000'000'000) + "B";
    return std::to_string(Num / 1'000'000'000'000) + "T";
}

// The argument's type picks the overload and with it the format: 50,000 is "50000" here but "50K"
// as a 64-bit value.
std::string ExtensionFunction::ShowNum(std::int32_t Num) {
    if (Num <= 100'000'000) return std::to_string(Num);
    return std::to_string(Num / 1'000'000) + "M";
}

std::string ExtensionFunction::ToInt16(int i) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Clamping keeps both digits inside the table: 200 gives 12 and 8, hence "C8".
    const int v = std::clamp(i, 0, 255);
    return {kHex[v / 16], kHex[v % 16]};
}

std::string ExtensionFunction::GetChineseWord(int i) {
    if (i < 0 || i > 16) throw PlainError(Unnamed(i, "numeral"));
    return Text::Numeral(i);
}

std::string ExtensionFunction::GetProjectChineseWord(int i) {
    // Shares the limit of 0 to 16 with GetChineseWord, whose error passes through.
    return TrFormat("business.project_slot", fmt::arg("n", GetChineseWord(i)));
}

std::string ExtensionFunction::GetGoodsTypeName(GoodsType type) {
    return NameAt(kGoodsTypeNames, static_cast<int>(type), "goods category");
}

std::string ExtensionFunction::GetAreaTypeName(AreaName type) {
    return NameAt(kAreaTypeNames, static_cast<int>(type), "area");
}

std::string ExtensionFunction::GetAreaTypeName(AreaName type, Lang lang) {
    const int i = static_cast<int>(type);
    // Repeats the range check of NameAt, which has no way to ask for a given language.
    if (i < 0 || i >= static_cast<int>(kAreaTypeNames.size())) throw PlainError(Unnamed(i, "area"));
    return Text::Get(kAreaTypeNames[static_cast<std::size_t>(i)].id, lang);
}

std::string ExtensionFunction::GetAreaLabel(AreaName type) { return NameAt(kAreaLabels, static_cast<int>(type), "area"); }

std::string ExtensionFunction::GetTitleTypeName(int titleName) {
    if (titleName != 0) throw PlainError("title " + std::to_string(titleName) + " has no name");
    return Tr("business.title.none");
}

std::string ExtensionFunction::GetAreaTypeInfo(AreaName type) {
    // Answered before the configuration is asked, so no area row is looked up for None.
    if (type == AreaName::None) return Tr("area.info_none");
    return ConfigManager::GetAreaConfig(type).Describe2;
}

namespace {
// The six heat words, each for a value below its limit, the last for the rest.
std::string HeatWord(int value, const std::array<int, 5>& limits) {
    static constexpr std::array<TextRef, 6> kWords{TextRef{"trade.heat.0"}, TextRef{"trade.heat.1"}, TextRef{"trade.heat.2"},
                                                   TextRef{"trade.heat.3"}, TextRef{"trade.heat.4"}, TextRef{"trade.heat.5"}};
    // Limits must ascend. A value equal to a limit already gets the next word: with 10, 20, 30,
    // 40, 50, a value of 30 passes three limits and takes "trade.heat.3". Passing all five leaves
    // the index at the last word.
    std::size_t i = 0;
    while (i < limits.size() && value >= limits[i]) ++i;
    return kWords[i];
}
}  // namespace

std::string ExtensionFunction::GetGoodsReddegreeDescribe(int Reddegree) { return HeatWord(Reddegree, {10, 20, 30, 40, 50}); }

std::string ExtensionFunction::GetGoodsHeatDescribe(int Reddegree, int BaseReddegree) {
    // Against the goods' own heat: a goods that sells a few units a day everywhere (an antique) is not
    // "无人问津" where it sells as many as it usually does.
    return HeatWord(Reddegree * 100 / std::max(1, BaseReddegree), {40, 70, 90, 120, 150});
}

std::string ExtensionFunction::GetProjectTypeName(ProjectType type) {
    return NameAt(kProjectTypeNames, static_cast<int>(type), "line of business");
}

const Goods* ExtensionFunction::GetGoodsFormDicIndex(const OrderedDict<std::int32_t, Goods>& dic, int index) {
    return ValueAt(dic, index);
}
Goods* ExtensionFunction::GetGoodsFormDicIndex(OrderedDict<std::int32_t, Goods>& dic, int index) {
    return ValueAt(dic, index);
}
const OnSellGoods* ExtensionFunction::GetGoodsFormDicIndex(const OrderedDict<std::int32_t, OnSellGoods>& dic,
                                                           int index) {
    return ValueAt(dic, index);
}
OnSellGoods* ExtensionFunction::GetGoodsFormDicIndex(OrderedDict<std::int32_t, OnSellGoods>& dic, int index) {
    return ValueAt(dic, index);
}

// Searches in dictionary order for the goods' own Id, which is separate from the key, and returns
// the key of the first match.
int ExtensionFunction::GetGoodsKeyFormGoodsId(const OrderedDict<std::int32_t, Goods>& dic, int Id) {
    for (const auto& [key, goods] : dic)
        if (goods.Id == Id) return key;
    return -1;
}

std::string ExtensionFunction::GetStaffNumber(int Num) {
    std::string text = std::to_string(Num);
    // Up to three digits are filled to five, 7 becoming "00007"; other numbers, negative ones
    // included, stay as they are.
    if (Num >= 0 && text.size() <= 3) text.insert(0, 5 - text.size(), '0');
    return text;
}
