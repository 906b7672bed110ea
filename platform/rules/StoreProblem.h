#pragma once
// Why the preferences store could not be opened or could not save, in words for the log and for the player.
// A busy, full or read-only store is never a broken one: only Broken moves a file aside.
#include <string>
#include <string_view>

#include "core/Error.h"

enum class StoreProblem {
    None,      // saved
    InUse,     // another game (window or command) has this data folder open
    Busy,      // another program holds the database's lock longer than we wait
    Full,      // no space left on the disk (or the quota is used up)
    ReadOnly,  // the file or its folder cannot be written
    Io,        // any other failure of the disk or the system
    Broken,    // the file is not a database, or fails its integrity check
    TooNew,    // a newer version of the game saved it, in a format this one cannot read
};

namespace StoreProblemText {
// The reason in the player's language, short enough for a notice: "磁盘空间已满".
std::string_view Reason(StoreProblem problem);
// The whole notice shown while saving fails: "游戏未能保存：磁盘空间已满。正在重试……"
std::string Notice(StoreProblem problem);
// An English word for log lines and the command line: "disk full".
std::string_view Name(StoreProblem problem);
}  // namespace StoreProblemText

// Opening the store failed for a reason that leaves the file as it was. what() is the log text; Problem()
// tells the caller which message to show.
class StoreError : public PlainError {
public:
    StoreError(StoreProblem problem, const std::string& what) : PlainError(what), problem_(problem) {}
    [[nodiscard]] StoreProblem Problem() const { return problem_; }
    [[nodiscard]] std::string PlayerText() const;

private:
    StoreProblem problem_;
};
