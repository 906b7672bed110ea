#pragma once
// What every command prints with: tables aligned by display width (a Chinese character takes two
// columns of a terminal), the player's values in the game's words, the arguments every domain reads
// (areas, goods, numbers), and --json output.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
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

// The colour tags of the UI's rich text taken out, for the terminal.
[[nodiscard]] std::string Plain(std::string richText);

[[nodiscard]] bool IsNumber(std::string_view text);
// A whole number typed by the player, or a PlainError naming what was expected.
[[nodiscard]] std::int32_t Number(const std::string& text, std::string_view what);

// An area by its Chinese name (华南), its id (South) or its number (1).
[[nodiscard]] AreaName AreaArg(const std::string& text);
[[nodiscard]] std::string AreaText(AreaName area);
// Every area as the player may type it, for messages: "华东 (East), 华南 (South), ...".
[[nodiscard]] std::string AreaChoices();

// A recruitment channel: Net / 网络, Ad / 广告 (the stored enumeration's own spelling is still taken).
[[nodiscard]] InviteType ChannelArg(const std::string& text);
[[nodiscard]] std::string_view ChannelId(InviteType kind);

// A game date for --json: "1997-01-01", beside the Chinese text.
[[nodiscard]] std::string IsoDate(const Time& date);

// "1997年1月1日" and the game's signed amounts: "+120", "-35".
[[nodiscard]] std::string Signed(std::int64_t n);

}  // namespace CliOut
