#pragma once
// The interface's texts in both languages. Every text a player reads that the code builds (notices,
// labels, formats, the command line's output) has an id in the text tables under assets/text/, with its
// Chinese and its English; the tables are compiled into the program, so every front end, tool and test
// has them without loading anything.
//
//   Tr("trade.cash_short")                          the text in the current language
//   TrFormat("trade.bought", fmt::arg("n", 3))      a text with named {n} fields filled in
//   inline constexpr TextRef CashShort{"trade.cash_short"};   a named text that reads itself when used
//
// Chinese is the game's own language and the default. A text with no English yet shows its Chinese; an
// unknown id shows itself (and the text checker fails on both).
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

enum class Lang { Zh, En };

namespace Text {

[[nodiscard]] Lang Current();
void SetCurrent(Lang lang);

// "zh" / "en"; Parse takes those (any case) and answers nothing for anything else.
[[nodiscard]] std::string_view Code(Lang lang);
[[nodiscard]] std::optional<Lang> Parse(std::string_view code);
// The language a system locale name asks for: English for "en", "en_GB.UTF-8", "en-US" …; Chinese for
// anything else, including an empty or unset locale.
[[nodiscard]] Lang FromLocale(std::string_view locale);

[[nodiscard]] const std::string& Get(std::string_view id);
[[nodiscard]] const std::string& Get(std::string_view id, Lang lang);
[[nodiscard]] bool Has(std::string_view id);

struct Entry {
    std::string id;
    std::string zh;
    std::string en;
    std::string table;  // the file it comes from ("game.json")
};
// Every text of every table, in the tables' order (for the checker).
[[nodiscard]] const std::vector<Entry>& Entries();
// Problems with the tables themselves (an id given twice, a table that is not valid JSON), as messages;
// empty when the tables are sound.
[[nodiscard]] const std::vector<std::string>& TableProblems();

// Fills named fields; a text whose fields do not match the arguments is shown unfilled rather than
// failing the action that shows it (the checker keeps both languages' fields the same).
std::string FormatArgs(const std::string& text, fmt::format_args args);

}  // namespace Text

inline const std::string& Tr(std::string_view id) { return Text::Get(id); }

template <class... Args>
std::string TrFormat(std::string_view id, const Args&... args) {
    return Text::FormatArgs(Text::Get(id), fmt::make_format_args(args...));
}

// TrFormat in a given language rather than the current one (for what is kept in Chinese, the game's own,
// whatever the language shown).
template <class... Args>
std::string TrFormatIn(Lang lang, std::string_view id, const Args&... args) {
    return Text::FormatArgs(Text::Get(id, lang), fmt::make_format_args(args...));
}

// A text about a count, with the count in {n}: the id's ".one" text for a count of one where the table has
// one ("1 day" beside "3 days"), else the id's own.
//   TrCount("date.days", 3)   "3天" / "3 days"
template <class... Args>
std::string TrCount(std::string_view id, std::int64_t n, const Args&... args) {
    const std::string one = std::string(id) + ".one";
    const std::string& text = (n == 1 || n == -1) && Text::Has(one) ? Text::Get(one) : Text::Get(id);
    const auto count = fmt::arg("n", n);
    return Text::FormatArgs(text, fmt::make_format_args(count, args...));
}

namespace Text {
// The numeral of a count in the text's own way: "一", "二" … "十六" in Chinese, "1", "2" … in English (0
// reads as 1). Outside 0..16 the digits.
[[nodiscard]] std::string Numeral(int n);
[[nodiscard]] std::string Numeral(int n, Lang lang);
}  // namespace Text

// A text named once and read in the current language wherever it is used.
struct TextRef {
    std::string_view id;

    [[nodiscard]] const std::string& str() const { return Text::Get(id); }
    [[nodiscard]] const char* c_str() const { return str().c_str(); }
    operator const std::string&() const { return str(); }  // NOLINT: reads as the text it names
    operator std::string_view() const { return str(); }    // NOLINT

    friend bool operator==(const std::string& a, TextRef b) { return a == b.str(); }
    friend bool operator==(TextRef a, const std::string& b) { return a.str() == b; }
    friend std::string operator+(const std::string& a, TextRef b) { return a + b.str(); }
    friend std::string operator+(TextRef a, const std::string& b) { return a.str() + b; }
};

template <>
struct fmt::formatter<TextRef> : fmt::formatter<std::string_view> {
    auto format(TextRef t, format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(std::string_view(t.str()), ctx);
    }
};
