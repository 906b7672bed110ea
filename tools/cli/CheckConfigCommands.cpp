// veltrane-cli check-config [FILE]: checks a configuration document (the shipped one by default) against
// every rule the game relies on and prints one line per problem; exit code 1 when there is any.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Paths.h"
#include "data/ConfigChecker.h"
#include "data/ConfigLoader.h"
#include "tools/cli/Cli.h"

namespace {

void Install(Cli& cli) {
    static std::string file, names, assets;
    static bool noPictures = false;
    CLI::App* command = cli.AddCommand(Cli::Group::Records, "check-config", "按游戏的规则检查配置文件", [&cli] {
        if (!cli.common().assets.empty()) Paths::SetAssetsFolder(std::filesystem::path(cli.common().assets));
        const std::filesystem::path configFile = file.empty() ? ConfigLoader::ConfigFile() : std::filesystem::path(file);
        // a document is checked against the name list and pictures beside it: FILE in X/config/ means X
        const std::filesystem::path root = file.empty() ? Paths::AssetsFolder() : configFile.parent_path().parent_path();
        const std::filesystem::path nameFile = !names.empty()  ? std::filesystem::path(names)
                                               : file.empty() ? ConfigLoader::NameConfigFile()
                                                              : configFile.parent_path() / "NameConfig.json";
        std::optional<std::filesystem::path> pictures;
        if (!noPictures) pictures = assets.empty() ? root : std::filesystem::path(assets);
        const auto issues = ConfigChecker::CheckFiles(configFile, nameFile, pictures);
        for (const auto& issue : issues) std::printf("%s\n", issue.Text().c_str());
        if (issues.empty()) std::printf("%s: no problems found\n", configFile.string().c_str());
        return issues.empty() ? 0 : 1;
    });
    command->add_option("FILE", file, "the configuration document (default: the shipped Config.json)");
    command->add_option("--names", names, "the random-name document (default: NameConfig.json beside FILE)");
    command->add_option("--pictures", assets, "the folder pictures are looked up in (default: the one above FILE's folder)");
    command->add_flag("--no-pictures", noPictures, "do not check that pictures exist");
}

}  // namespace

void CliCommands::CheckConfig(Cli& cli) { Install(cli); }
