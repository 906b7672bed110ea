#pragma once
// The content checker: everything the rules rely on in a configuration document beyond its shape (which
// the loader checks). Ordering and sum rules (distance table, goods ids by position, ascending thresholds,
// weights adding up to 100), the candidate lists that the random picks must never find empty (a company of
// every type an area can draw, enough projects for every area and prestige level, risk events for every
// level, refusal outcomes for every action), every id one record names in another list (favourite items,
// rewards, research, special projects, rumors' persons), placeholders only in the texts that take them,
// and pictures that exist. Each problem names the list, the entry and the rule it breaks.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/ConfigJson.h"
#include "data/ConfigTexts.h"

class ConfigChecker {
public:
    struct Options {
        std::string File = "Config.json";          // how problems name the document
        std::optional<std::filesystem::path> Assets;  // pictures are looked up here; none: not checked
    };

    static std::vector<ConfigIssue> Check(const Config& config, const Options& options);
    static std::vector<ConfigIssue> CheckNames(const NameConfig& names, const std::string& file);

    // The English companion of a document against it: every text with Chinese in it has an entry with the
    // same Chinese (one whose Chinese changed since it was translated is stale) and an English that goes
    // with it (TextPairs::Compare); an entry with no text behind it any more is named too. `file` names
    // the companion in the problems.
    static std::vector<ConfigIssue> CheckEnglish(const Config& config, const ConfigTexts::Companion& english,
                                                 const std::string& file);
    static std::vector<ConfigIssue> CheckEnglish(const NameConfig& names, const ConfigTexts::Companion& english,
                                                 const std::string& file);

    // Loads both documents and checks them with their English companions beside them (Config.en.json,
    // NameConfig.en.json): the loader's problems first, then the checker's (a document that cannot be read
    // is not checked further).
    static std::vector<ConfigIssue> CheckFiles(const std::filesystem::path& configFile,
                                               const std::filesystem::path& nameConfigFile,
                                               const std::optional<std::filesystem::path>& assets);

    // The UnLockTransport codes the travel rules understand, and the transports each one adds.
    static std::vector<int> TransportsOfCode(int code, bool& known);
};
