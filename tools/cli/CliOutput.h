#pragma once
// What every command prints with: tables aligned by display width (a Chinese character takes two
// columns of a terminal), the player's values in the game's words, the arguments every domain reads
// (areas, goods, numbers), and --json output.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/Text.h"
#include "core/Time.h"
#include "data/ConfigEnums.h"

namespace CliOut {

// An argument the command cannot use (an unknown area, goods or option value): a usage error.
class UsageError : public PlainError {
public:
    using PlainError::PlainError;
};

// The rules refuse the command as a whole (no run to play yet): the notice, and the refusal's exit code.
class Refusal : public PlainError {
public:
    using PlainError::PlainError;
};

using Json = nlohmann::ordered_json;

// Terminal columns of a UTF-8 text: East Asian wide and fullwidth characters count two, combining marks
// none. A byte that does not start a valid character counts one.
[[nodiscard]] std::size_t Width(std::string_view text);

// Rows under a header, each column as wide as its widest cell; columns marked numeric are right-aligned.
class Table {
public:
    explicit Table(std::vector<std::string> header, std::vector<bool> numeric = {});
    Table& Row(std::vector<std::string> cells);
    [[nodiscard]] bool Empty() const { return rows_.empty(); }
    // The header and rows, each line indented and ended with a newline; `none` instead of the header when
    // there are no rows.
    [[nodiscard]] std::string Text(std::string_view indent = "  ", std::string_view none = "") const;
    void Print(std::string_view indent = "  ", std::string_view none = "") const;

private:
    std::vector<std::string> header_;
    std::vector<bool> numeric_;
    std::vector<std::vector<std::string>> rows_;
};

// Prints a JSON document as the reading commands' --json answer.
void PrintJson(const Json& document);

// A name the saved records keep (the player's, a project's, a staff member's, a candidate's), shown in the
// interface's language: every stored name the commands print goes through here.
[[nodiscard]] std::string Stored(const std::string& name);

// The colour tags of the UI's rich text taken out, for the terminal.
[[nodiscard]] std::string Plain(std::string richText);

[[nodiscard]] bool IsNumber(std::string_view text);
// A whole number typed by the player, or a PlainError naming what was expected.
[[nodiscard]] std::int32_t Number(const std::string& text, std::string_view what);

// An area by its name in either language (华南地区, 华南, South China), its id (South) or its number (1).
[[nodiscard]] AreaName AreaArg(const std::string& text);
// The area's name in the interface's language: "华南地区", "South China".
[[nodiscard]] std::string AreaText(AreaName area);
[[nodiscard]] std::string AreaText(AreaName area, Lang lang);
// Every area as the player may type it, for messages: "华东 East、华南 South、…", "East China East, …".
[[nodiscard]] std::string AreaChoices();

// A recruitment channel: Net / 网络, Ad / 广告 (the stored enumeration's own spelling is still taken).
[[nodiscard]] InviteType ChannelArg(const std::string& text);
[[nodiscard]] std::string_view ChannelId(InviteType kind);

// A game date for --json: "1997-01-01", beside the text.
[[nodiscard]] std::string IsoDate(const Time& date);
// A game date in the interface's language: "1997年1月1日", "1 Jan 1997".
[[nodiscard]] std::string Date(const Time& date);
[[nodiscard]] std::string Date(const Time& date, Lang lang);
[[nodiscard]] std::string Date(std::int32_t year, std::int32_t month, std::int32_t day);

// The game's signed amounts: "+120", "-35".
[[nodiscard]] std::string Signed(std::int64_t n);
// Amounts as the interface's language writes them: in Chinese the plain number ("1250000"), in English
// grouped ("1,250,000"), money with the yuan sign ("¥1,250,000", "+¥120").
[[nodiscard]] std::string Grouped(std::int64_t n);
// The id of a text that counts `n` of something: `id`, or `id`_1 when n is one and the tables have it
// (English says "1 month", "2 months"; Chinese says both alike).
[[nodiscard]] std::string Counted(std::string_view id, std::int64_t n);
[[nodiscard]] std::string Money(std::int64_t n);
[[nodiscard]] std::string SignedMoney(std::int64_t n);

}  // namespace CliOut
