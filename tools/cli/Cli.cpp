#include "tools/cli/Cli.h"

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "business/BusinessActions.h"
#include "business/ExtensionAnswer.h"
#include "business/SettleManager.h"
#include "data/SaveFormat.h"

#include "core/Error.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/NoticeText.h"
#include "core/Random.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/DataController.h"
#include "game/GameSetup.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/StoreProblem.h"
#include "platform/rules/umengController.h"
#include "tools/cli/CliOutput.h"
#include "tools/cli/CliWindows.h"

namespace {
// Throws when the file is there but is not a database the store can read. Any other failure (busy, a
// full or read-only disk) is the store's to tell when it opens.
void CheckReadable(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    const std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
        throw PlainError("存档 " + file.string() + " 无法读取：" + why);
}

// --help lists the commands by domain, in the order of Cli::Group, whatever order they were added in.
constexpr std::pair<Cli::Group, const char*> kGroups[] = {
    {Cli::Group::Run, "游戏与时间"}, {Cli::Group::Market, "市场"},  {Cli::Group::Travel, "旅行与物品"},
    {Cli::Group::Business, "生意"},  {Cli::Group::People, "人脉"}, {Cli::Group::Rewards, "奖励"},
    {Cli::Group::Records, "存档与配置"}};

const char* GroupName(Cli::Group group) {
    for (const auto& [g, name] : kGroups)
        if (g == group) return name;
    return "";
}

class GroupedHelp final : public CLI::Formatter {
public:
    std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const override {
        std::string out;
        for (const auto& [group, name] : kGroups) {
            const auto commands = app->get_subcommands([name = name](const CLI::App* c) { return c->get_group() == name; });
            if (commands.empty()) continue;
            out += std::string("\n") + name + ":\n";
            for (const CLI::App* command : commands)
                out += mode == CLI::AppFormatMode::All ? command->help(command->get_name(), CLI::AppFormatMode::Sub) + "\n"
                                                       : make_subcommand(command);
        }
        return out;
    }
};

// Every domain's commands, in the order --help lists them within a domain. An explicit table: a static registration
// object in a library's file would be dropped by the linker when nothing else refers to that file.
constexpr Cli::Installer kInstallers[] = {CliCommands::Game,   CliCommands::Trade, CliCommands::Business,
                                          CliCommands::People, CliCommands::Save,  CliCommands::CheckConfig};
}  // namespace

// The program's name is fixed, so the usage line (and the man page written from it) never shows the build path.
Cli::Cli() : app_("veltrane-cli：在命令行里玩 Veltrane，规则与存档和游戏窗口相同", "veltrane-cli") {
    app_.require_subcommand(0, 1);  // none is reported below with the list of commands
    app_.fallthrough();  // the common options may stand before or after the command
    auto help = std::make_shared<GroupedHelp>();
    for (const auto& [key, text] : {std::pair{"Usage", "用法"}, std::pair{"OPTIONS", "选项"}, std::pair{"SUBCOMMAND", "命令"},
                                    std::pair{"REQUIRED", "（必填）"}, std::pair{"Positionals", "参数"}})
        help->label(key, text);
    app_.formatter(help);
    app_.option_defaults()->group("选项");
    // The parser's own words name what is wrong; the framing is the game's.
    app_.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("veltrane-cli: 命令行有误：") + e.what() + "（veltrane-cli --help 查看用法）\n";
    });
    app_.set_help_flag("-h,--help", "显示帮助");
    app_.set_version_flag("--version", std::string("veltrane-cli ") + VELTRANE_VERSION, "显示版本");
    app_.add_option("--data-dir", common_.dataDir, "存档所在的文件夹（默认：游戏的数据文件夹）");
    app_.add_option("--assets", common_.assets, "游戏资源文件夹（config/、ui/ ……）")->check(CLI::ExistingDirectory);
    app_.add_option("--seed", common_.seed, "随机数种子（默认：每次不同）");
    app_.add_flag("--analytics", common_.analytics, "像登录后的游戏一样把统计事件写入 analytics.log");
    app_.footer(
        "退出码：0 完成，2 规则不允许（显示游戏的提示），3 完成但未能存档，64 命令行有误，1 其他错误。\n"
        "每个命令的用法：veltrane-cli 命令 --help");
}

CLI::App* Cli::AddCommand(Group group, const std::string& name, const std::string& description, Run run) {
    CLI::App* command = app_.add_subcommand(name, description);
    command->group(GroupName(group));
    command->set_help_flag("-h,--help", "显示帮助");
    command->footer(
        "通用选项（可写在命令前后）：--data-dir D 存档文件夹，--assets DIR 资源文件夹，--seed S 随机数种子，"
        "--analytics 记录统计事件。");
    command->callback([this, run = std::move(run)] { chosen_ = run; });
    return command;
}

void Cli::AddSeedOption(CLI::App* command) {
    command->add_option("--seed", common_.seed, "随机数种子（默认：每次不同）");
}

void Cli::AddJsonFlag(CLI::App* command) {
    command->add_flag("--json", common_.json, "以 JSON 输出");
}

void Cli::OpenGame(Store store) const {
    if (!common_.dataDir.empty()) Paths::SetDataFolder(std::filesystem::path(common_.dataDir));
    if (!common_.assets.empty()) Paths::SetAssetsFolder(std::filesystem::path(common_.assets));
    if (common_.seed) Random::Seed(*common_.seed);
    const auto file = Paths::DataFolder() / Prefs::StoreFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        CheckReadable(file);
    } else if (store == Store::MustExist) {
        throw PlainError("“" + file.parent_path().string() + "”里没有存档（先运行 veltrane-cli new-game）");
    }
    Prefs::OpenDataFolder();
    SaveFormat::Check();
    GameSetup::Install();
}

void Cli::SignIn() const {
    if (common_.analytics) umengController::instance().umengLogin();
}

void Cli::StartRun(const char* noRunNotice) const {
    OpenGame(Store::MustExist);
    auto& data = DataController::inst();
    data.Start();
    TimeController::Instance().Start();
    SignIn();
    if (data.getArea() == AreaName::None)
        throw CliOut::Refusal(fmt::format("{}：还没有开始这一世（veltrane-cli advance --days 0 --area 华东）",
                                     noRunNotice ? noRunNotice : NoticeText::SelectArea));
    TimeController::Instance().Init();
    ExtensionAnswer::Restore();
    UIEventCenter::Instance().Init();
}

void Cli::FlushGame() { Prefs::Flush(); }

int Cli::Finish() {
    DataController::inst().OnApplicationQuit();
    return kOk;
}

int Cli::Refuse(const ActionResult& result) {
    std::fprintf(stderr, "veltrane-cli: %s\n", result.notice.c_str());
    Finish();
    return kRefused;
}

std::string Cli::WaitingDecision() {
    if (BusinessActions::ExtendOfferPending())
        return "这一世已到期：run-extend 再玩一年，run-decline 结算";
    return {};
}

int Cli::Main(int argc, char** argv) {
    Log::SetQuiet(true);  // stdout is the command's output; info lines would only clutter stderr
    Cli cli;
    for (const auto install : kInstallers) install(cli);
    try {
        cli.app_.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end the parse as a success; every other parse error is a usage error
        const int code = cli.app_.exit(e);
        return code == 0 ? kOk : kUsage;
    }
    if (!cli.chosen_) {
        std::fprintf(stderr, "veltrane-cli: 请写一个命令（veltrane-cli --help 列出全部命令）\n");
        return kUsage;
    }
    int code = 1;
    try {
        code = cli.chosen_();
        if (!cli.common_.json) CliWindows::PrintSaid();  // what a window opened by the command said
        FlushGame();
    } catch (const std::exception& e) {
        const auto* usage = dynamic_cast<const CliOut::UsageError*>(&e);
        if (const auto* store = dynamic_cast<const StoreError*>(&e))
            std::fprintf(stderr, "veltrane-cli: %s（%s）\n", store->PlayerText().c_str(), e.what());
        else
            std::fprintf(stderr, "veltrane-cli: %s\n", e.what());
        try {
            FlushGame();  // what was written before the failure stays written
        } catch (const std::exception&) {
        }
        code = usage                                        ? kUsage
               : dynamic_cast<const SideFileError*>(&e)      ? kNotSaved
               : dynamic_cast<const CliOut::Refusal*>(&e)    ? kRefused
                                                             : kFailed;
    }
    // A command whose writes could not be committed has not done its work, whatever it printed or whatever
    // else went wrong: the store's commits, or a report kept beside it.
    if (const SaveStatus& status = Prefs::SaveState(); !status.Saved()) {
        std::fprintf(stderr, "veltrane-cli: 游戏未能保存：%s（%s）\n",
                     std::string(StoreProblemText::Reason(status.problem)).c_str(), status.detail.c_str());
        if (code != kUsage) code = kNotSaved;
    }
    for (const std::string& file : CliWindows::UnsavedFiles()) {
        std::fprintf(stderr, "veltrane-cli: 游戏未能保存：无法写入 %s\n", file.c_str());
        if (code != kUsage) code = kNotSaved;
    }
    return code;
}
