// veltrane-cli check-config [FILE]: checks a configuration document (the shipped one by default) against
// every rule the game relies on and prints one line per problem; exit code 1 when there is any.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Paths.h"
#include "core/Text.h"
#include "data/ConfigChecker.h"
#include "data/ConfigLoader.h"
#include "tools/cli/Cli.h"

namespace {

void Install(Cli& cli) {
    static std::string file, names, assets;
    static bool noPictures = false;
    CLI::App* command = cli.AddCommand(Cli::Group::Records, "check-config", Tr("cli.help.check_config"), [&cli] {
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
        if (issues.empty()) std::printf("%s\n", TrFormat("cli.check.clean", fmt::arg("file", configFile.string())).c_str());
        return issues.empty() ? 0 : 1;
    });
    command->add_option("FILE", file, Tr("cli.opt.config_file"));
    command->add_option("--names", names, Tr("cli.opt.names"));
    command->add_option("--pictures", assets, Tr("cli.opt.pictures"));
    command->add_flag("--no-pictures", noPictures, Tr("cli.opt.no_pictures"));
}

}  // namespace

void CliCommands::CheckConfig(Cli& cli) { Install(cli); }
