/*
 * Turns command-line words into game values and game values into text for the terminal. Arguments
 * are matched against ids, numbers and names in either language, and a word that fits nothing
 * throws UsageError with a message in the interface's language. Table output goes the other way:
 * rows are gathered first, and only when the text is asked for are the columns measured, because a
 * width depends on every cell. Measuring decodes UTF-8 and counts terminal columns rather than
 * bytes, so Chinese and Latin cells line up. Money and dates without an explicit language follow
 * Text::Current() at the moment of the call.
 */
#include "tools/cli/CliOutput.h"

#include "data/ContentText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "core/Amount.h"
#include "core/Error.h"
#include "core/Text.h"
#include "data/ConfigManager.h"
#include "data/ExtensionFunction.h"
#include "ui/RichText.h"

namespace CliOut {

namespace {

// Decodes one UTF-8 character at text[at], moving `at` past it; U+FFFD for a byte that starts none.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // The cast matters: a plain char may be signed, and bytes from 0x80 up would then be negative
    // in the comparisons and shifts below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte
    // only. The caller's loop therefore always advances and never reads past the end.
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For 华 (E5 8D 8E) that leaves 5, and adding six bits from each following byte gives 0x14D,
    // then 0x534E.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + static_cast<std::size_t>(i)) & 0xC0) != 0x80) {
            // `at` still points to the lead byte here, so only that byte is skipped and the ones
            // after it are decoded afresh; a valid character right behind a broken one is not
            // lost.
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return c;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

// Combining marks, zero-width spaces and joiners, direction marks and variation selectors: they
// take no column of their own.
bool IsZeroWidth(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F);
}

std::string Padded(const std::string& cell, std::size_t width, bool right) {
    // The min keeps the unsigned subtraction from wrapping round to a huge fill when a cell is
    // wider than the column; such a cell is returned unpadded.
    const std::string fill(width - std::min(width, Width(cell)), ' ');
    return right ? fill + cell : cell + fill;
}

}  // namespace

std::size_t Width(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        width += IsZeroWidth(c) ? 0 : IsWide(c) ? 2 : 1;
    }
    return width;
}

Table::Table(std::vector<std::string> header, std::vector<bool> numeric)
    : header_(std::move(header)), numeric_(std::move(numeric)) {
    // One flag per column whatever the caller passed: missing flags mean left-aligned, surplus
    // ones are dropped. Text indexes numeric_ by column and relies on this.
    numeric_.resize(header_.size(), false);
}

Table& Table::Row(std::vector<std::string> cells) {
    // Short rows are filled with empty cells and long ones cut, so each stored row has exactly as
    // many cells as the header and row[c] in Text is always in range.
    cells.resize(header_.size());
    rows_.push_back(std::move(cells));
    return *this;
}

std::string Table::Text(std::string_view indent, std::string_view none) const {
    // With an empty `none`, a table without rows still prints its header.
    if (rows_.empty() && !none.empty()) return fmt::format("{}{}\n", indent, none);
    std::vector<std::size_t> widths(header_.size());
    for (std::size_t c = 0; c < header_.size(); ++c) {
        widths[c] = Width(header_[c]);
        for (const auto& row : rows_) widths[c] = std::max(widths[c], Width(row[c]));
    }
    std::string text;
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string out(indent);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const bool last = c + 1 == cells.size();
            // the last column is not padded on the right: no trailing blanks
            out += last && !numeric_[c] ? cells[c] : Padded(cells[c], widths[c], numeric_[c]);
            if (!last) out += "  ";
        }
        // An empty last cell would leave the column gap and padding behind. If the whole line is
        // blank, find_last_not_of gives npos, and npos + 1 is 0, so everything goes, the indent
        // included.
        out.erase(out.find_last_not_of(' ') + 1);
        text += out + "\n";
    };
    line(header_);
    for (const auto& row : rows_) line(row);
    return text;
}

// fputs rather than a printf-style call, so a percent sign in a cell is printed as it stands.
void Table::Print(std::string_view indent, std::string_view none) const { std::fputs(Text(indent, none).c_str(), stdout); }

void PrintJson(const Json& document) {
    fmt::print("{}\n", document.dump(2, ' ', false, Json::error_handler_t::replace));
}

// A stored copy (the records keep names as they were made, in Chinese) in the language in use.
std::string Stored(const std::string& name) { return ContentText::Show(name); }

// The toolkit's own reading of the colour and bold tags, so the console shows what a window shows.
std::string Plain(std::string text) { return StripRichText(text); }

// An optional minus and one to nine digits. The limit keeps every accepted value within 32 bits
// (999,999,999 at most); leading zeros count towards it, and "-" alone or "+5" is refused.
bool IsNumber(std::string_view s) {
    const std::size_t from = !s.empty() && s[0] == '-' ? 1 : 0;
    return s.size() > from && s.size() - from <= 9 &&
           std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::int32_t Number(const std::string& text, std::string_view what) {
    if (!IsNumber(text)) throw UsageError(TrFormat("cli.arg.not_a", fmt::arg("text", text), fmt::arg("what", what)));
    // IsNumber has already ruled out what would make stol throw, and the nine-digit limit makes
    // the narrowing lossless.
    return static_cast<std::int32_t>(std::stol(text));
}

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, which the bytes of Chinese text can
    // be as plain chars; hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ShortAreaId(AreaName area) { return fmt::format("cli.area.short.{}", EnumName(area)); }
}  // namespace

AreaName AreaArg(const std::string& text) {
    std::string lower = Lower(text);
    if (lower.starts_with("the ")) lower.erase(0, 4);  // "the Northwest" or "Northwest"
    const auto same = [&](const std::string& name) {
        const std::string n = Lower(name);
        // The typed word has lost its article by now, so a name that begins with "the " is also
        // compared without it: "The Northwest" matches through "northwest".
        return lower == n || (n.starts_with("the ") && lower == n.substr(4));
    };
    // Counts on the areas being numbered from 0 without gaps, with None right after the last.
    // AreaChoices walks the same range, so None can be neither chosen nor offered.
    for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v) {
        const auto area = static_cast<AreaName>(v);
        // Either language's names, whichever the interface speaks: 华南地区, 华南, South China, South, 1.
        bool named = text == std::to_string(v) || lower == Lower(EnumName(area));
        for (const Lang lang : {Lang::Zh, Lang::En})
            named = named || same(ExtensionFunction::GetAreaTypeName(area, lang)) || same(Text::Get(ShortAreaId(area), lang));
        if (named) return area;
    }
    throw UsageError(TrFormat("cli.arg.not_area", fmt::arg("text", text), fmt::arg("choices", AreaChoices())));
}

// The area's name as the game shows it in a sentence ("华南地区", "South China").
std::string AreaText(AreaName area, Lang lang) {
    return area == AreaName::None ? Text::Get("cli.area.None", lang) : ExtensionFunction::GetAreaTypeName(area, lang);
}
std::string AreaText(AreaName area) { return AreaText(area, Text::Current()); }

std::string AreaChoices() {
    std::string text;
    for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v) {
        const auto area = static_cast<AreaName>(v);
        // The first area takes a different text id from the rest, and no separator is added here:
        // whatever stands between two choices has to come from the translated text.
        text += TrFormat(v ? "cli.arg.area_choice_next" : "cli.arg.area_choice", fmt::arg("name", Tr(ShortAreaId(area))),
                         fmt::arg("id", EnumName(area)));
    }
    return text;
}

// Unlike areas, channels are compared exactly, upper and lower case included. The fixed words are
// tried first, then the names in the invite configuration.
InviteType ChannelArg(const std::string& text) {
    static const std::pair<const char*, InviteType> names[] = {
        {"Net", InviteType::Net},     {"网络", InviteType::Net},     {"Ad", InviteType::Advitise},
        {"广告", InviteType::Advitise}, {"Advitise", InviteType::Advitise}};  // the last: older scripts' spelling
    for (const auto& [name, kind] : names)
        if (text == name) return kind;
    for (const InviteType kind : {InviteType::Net, InviteType::Advitise})
        if (text == ConfigManager::GetInviteConfig(kind).Name) return kind;
    throw UsageError(TrFormat("cli.arg.not_channel", fmt::arg("text", text)));
}

// Gives back a word that ChannelArg accepts, so printed ids can be typed in again; keep the two in
// step.
std::string_view ChannelId(InviteType kind) { return kind == InviteType::Net ? "Net" : "Ad"; }

std::string IsoDate(const Time& date) { return fmt::format("{:04}-{:02}-{:02}", date.Year, date.Month, date.Day); }

// Zero carries no sign, and a negative number brings its own minus.
std::string Signed(std::int64_t n) { return n > 0 ? fmt::format("+{}", n) : fmt::format("{}", n); }

// Falls back to the plain id when the tables have no "_1" text, so a language without a separate
// singular needs no extra entry.
std::string Counted(std::string_view id, std::int64_t n) {
    std::string one = std::string(id) + "_1";
    return n == 1 && Text::Has(one) ? one : std::string(id);
}

std::string Grouped(std::int64_t n) { return Amount::InText(n); }

std::string Money(std::int64_t n) {
    if (Text::Current() == Lang::Zh) return std::to_string(n);
    // The minus goes before the yuan sign: -1250 is grouped as "-1,250", substr(1) drops the first
    // character, and the result is "-¥1,250". This needs Grouped to put the minus first.
    return n < 0 ? "-¥" + Grouped(n).substr(1) : "¥" + Grouped(n);
}

// Only the plus is added here, since Money already writes the minus: 120 gives "+¥120" in English,
// and 0 stays "¥0".
std::string SignedMoney(std::int64_t n) { return n > 0 ? "+" + Money(n) : Money(n); }

std::string Date(const Time& date, Lang lang) { return date.ToString(lang); }

std::string Date(const Time& date) { return Date(date, Text::Current()); }

std::string Date(std::int32_t year, std::int32_t month, std::int32_t day) { return Date(Time(year, month, day)); }

}  // namespace CliOut
