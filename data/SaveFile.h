#pragma once
// The saved game carried as one file, between machines and between the desktop and the browser: export
// writes the store out as a self-contained database, import checks such a file as a store is checked at
// launch (a database that passes SQLite's integrity check, with the store's table, saved by this version
// of the game or an older one) and that every saved record in it reads, and only then puts its contents in
// place of the current save, in one commit. The command line and the options window both go through here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"

struct DeviceTime;

namespace SaveFile {

// A new file name in `folder` for an export made at `now` (the device's local date):
// "veltrane-2027-01-04.sav", or "veltrane-2027-01-04-2.sav" and on when that one is taken.
std::filesystem::path NewName(const std::filesystem::path& folder, const DeviceTime& now);

// Writes the saved game in the data folder, everything committed so far, into `target`, which must not
// exist (an existing file is never overwritten). Throws PlainError with the player's text.
void Export(const std::filesystem::path& target);

// One key of a file that passed the checks.
struct Row {
    std::string key;
    bool whole = false;  // an integer; otherwise a text
    std::int32_t number = 0;
    std::string text;
};
using Rows = std::vector<Row>;

// A file that cannot be imported, and why in the player's words (what SQLite or a record's decoder said
// goes with it for the log and the command line).
class ImportRefused : public PlainError {
public:
    ImportRefused(std::filesystem::path file, std::string reason, std::string detail = {});
    std::filesystem::path file;
    std::string reason;  // "它不是存档文件", "存档记录 UserData 无法读取" ...
    std::string detail;
    // Short enough for a notice: "无法导入“veltrane-2027-01-04.sav”：它不是存档文件。当前存档未改动。"
    [[nodiscard]] std::string Notice() const;
};

// The contents of `source` once it has passed every check; throws ImportRefused when it does not
// (what(): "“…”不是可以导入的存档（…），当前存档未改动", or "没有文件“…”"). Reads the file only.
Rows Check(const std::filesystem::path& source);

// What is wrong with a saved record's stored text (its key one of Prefs::RecordKeys), or an empty text
// when it reads: "缺失" for no text, else the decoder's complaint.
std::string RecordProblem(std::string_view key, const std::string& text);

// Puts checked contents in place of everything in the current store, in one commit, and waits for the
// disk. Nothing that keeps records in memory may be alive (the window relaunches the game around it).
void Replace(const Rows& rows);

}  // namespace SaveFile
