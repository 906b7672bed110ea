#pragma once
// Loading the configuration documents from their files. The result carries every problem found, each
// naming the file and the entry/key, so that a checker can list them all; the game's own load
// (LoadConfigOrThrow) turns them into one PlainError whose message the app prints.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/Config.h"
#include "data/ConfigJson.h"

template <class T>
struct ConfigLoadResult {
    T Value;                          // the document as far as it could be read
    std::vector<ConfigIssue> Issues;  // empty when the document is sound
    bool Ok() const { return Issues.empty(); }
    std::string Message() const;  // every issue, one per line (at most 20, then a count of the rest)
};

class ConfigLoader {
public:
    // `file` names the document in the issues.
    static ConfigLoadResult<Config> ReadConfig(std::string_view text, const std::string& file);
    static ConfigLoadResult<NameConfig> ReadNameConfig(std::string_view text, const std::string& file);
    static ConfigLoadResult<Config> LoadConfig(const std::filesystem::path& file);
    static ConfigLoadResult<NameConfig> LoadNameConfig(const std::filesystem::path& file);

    // As above; any issue throws PlainError with the whole message.
    static Config LoadConfigOrThrow(const std::filesystem::path& file);
    static NameConfig LoadNameConfigOrThrow(const std::filesystem::path& file);

    // The shipped documents in the assets folder (--assets, the installed data folder or the source tree).
    static std::filesystem::path ConfigFile();
    static std::filesystem::path NameConfigFile();
};
