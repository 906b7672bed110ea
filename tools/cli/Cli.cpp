#include "tools/cli/Cli.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <charconv>
#include <exception>
#include <optional>
#include <string_view>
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
#include "platform/rules/PrefsStore.h"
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

// Edits (insertions, deletions, substitutions) between two command names.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The command a mistyped word most likely meant: one it starts, or one within a third of its letters'
// edits; empty when none is that close.
std::string NearestCommand(const CLI::App& app, const std::string& word) {
    std::string best;
    std::size_t bestDistance = std::max<std::size_t>(2, word.size() / 3) + 1;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        const std::string& name = command->get_name();
        const std::size_t d = name.starts_with(word) && word.size() >= 3 ? 1 : EditDistance(word, name);
        if (d < bestDistance) {
            best = name;
            bestDistance = d;
        }
    }
    return best;
}

// What follows `prefix` in the parser's message, when it starts with it.
std::optional<std::string> After(const std::string& message, std::string_view prefix) {
    if (!message.starts_with(prefix)) return std::nullopt;
    return message.substr(prefix.size());
}

// The parser's English, said in the game's words. The parser names what is wrong in a few fixed forms;
// a form not known here keeps its own words.
std::string UsageMessage(const CLI::App& app, const CLI::Error& e) {
    const std::string m = e.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        // The parser lists the extras last first.
        const auto listed = After(m, "The following arguments were not expected: ")
                                .value_or(After(m, "The following argument was not expected: ").value_or(m));
        std::vector<std::string> extras;
        std::istringstream words(listed);
        for (std::string w; words >> w;) extras.insert(extras.begin(), w);
        const bool noCommand = std::ranges::none_of(app.get_subcommands(), [](const CLI::App* c) { return c->parsed(); });
        if (noCommand && !extras.empty() && !extras.front().starts_with('-')) {
            const std::string nearest = NearestCommand(app, extras.front());
            return fmt::format("没有“{}”这个命令{}", extras.front(),
                               nearest.empty() ? std::string() : fmt::format("，是不是 {}？", nearest));
        }
        std::string joined;
        for (const auto& w : extras) joined += (joined.empty() ? "" : " ") + w;
        return (extras.size() == 1 && extras.front().starts_with('-') ? "没有这个选项：" : "多余的参数：") + joined;
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e)) {
        constexpr std::string_view kRequired = " is required";
        if (m.ends_with(kRequired)) return "缺少 " + m.substr(0, m.size() - kRequired.size());
    }
    if (dynamic_cast<const CLI::ConversionError*>(&e)) {
        if (const auto rest = After(m, "Could not convert: "); rest && rest->find(" = ") != std::string::npos) {
            const auto at = rest->find(" = ");
            return fmt::format("{} 应是整数，“{}”不是", rest->substr(0, at), rest->substr(at + 3));
        }
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        if (const auto colon = m.find(": "); colon != std::string::npos && m.ends_with(" missing"))
            return fmt::format("{} 后面缺少值", m.substr(0, colon));
    }
    if (dynamic_cast<const CLI::ValidationError*>(&e)) {
        // Our own checks word their part already: "NAME: 应是……"
        if (const auto colon = m.find(": "); colon != std::string::npos) return m.substr(0, colon) + " " + m.substr(colon + 2);
    }
    return m;
}

// The command the parser was in when it failed, for the pointer to its help.
std::string HelpHint(const CLI::App& app) {
    for (const CLI::App* command : app.get_subcommands())
        if (command->parsed()) return fmt::format("veltrane-cli {} --help 查看用法", command->get_name());
    return "veltrane-cli --help 查看用法";
}

// Standard output taken into a file while a command runs, and read back: a command without its own JSON
// document prints its lines as usual, and --json gives them as one document. The file descriptor itself is
// taken, so whatever prints to it (fmt, stdio) is caught.
class CapturedStdout {
public:
    CapturedStdout() : file_(std::tmpfile()) {
        std::fflush(stdout);
        saved_ = file_ ? ::dup(STDOUT_FILENO) : -1;
        if (saved_ >= 0) ::dup2(::fileno(file_), STDOUT_FILENO);
    }
    ~CapturedStdout() {
        Restore();
        if (file_) std::fclose(file_);
    }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    // Everything printed since the capture began, as lines; standard output is the terminal's again.
    std::vector<std::string> Lines() {
        Restore();
        std::vector<std::string> lines;
        if (!file_) return lines;
        std::rewind(file_);
        std::string line;
        for (int c; (c = std::fgetc(file_)) != EOF;) {
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            lines.push_back(std::exchange(line, {}));
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_ = -1;
};

// Where the player stands after a command, for the JSON of a command that prints lines: none before a
// game exists.
CliOut::Json PlayerState() {
    if (!PrefsStore::HasCurrent() || !Prefs::HasKey(Prefs::UserDataKey)) return nullptr;
    const UserData user = DataController::inst().getUserData();
    const bool inRun = user.CurrentArea != AreaName::None;
    return CliOut::Json{{"date", user.CurrentTime.ToString()},
                        {"dateIso", CliOut::IsoDate(user.CurrentTime)},
                        {"area", inRun ? CliOut::Json(CliOut::AreaText(user.CurrentArea)) : CliOut::Json()},
                        {"areaId", inRun ? CliOut::Json(EnumName(user.CurrentArea)) : CliOut::Json()},
                        {"cash", user.Cash},
                        {"timeSand", user.TimeSand},
                        {"power", user.Power},
                        {"fame", user.Fame}};
}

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
    app_.failure_message([](const CLI::App* app, const CLI::Error& e) {
        return fmt::format("veltrane-cli: 命令行有误：{}（{}）\n", UsageMessage(*app, e), HelpHint(*app));
    });
    app_.set_help_flag("-h,--help", "显示帮助");
    app_.set_version_flag("--version", std::string("veltrane-cli ") + VELTRANE_VERSION, "显示版本");
    app_.add_option("--data-dir", common_.dataDir, "存档所在的文件夹（默认：游戏的数据文件夹）");
    app_.add_option("--assets", common_.assets, "游戏资源文件夹（config/、ui/ ……）")->check(CLI::Validator(
        [](std::string& dir) -> std::string {
            std::error_code ec;
            return std::filesystem::is_directory(dir, ec) ? std::string() : "“" + dir + "”不是文件夹";
        },
        ""))
        ->type_name("DIR");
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
    command->add_flag("--json", common_.json, "以 JSON 输出");
    command->callback([this, command, run = std::move(run)] {
        chosen_ = run;
        chosenCommand_ = command;
    });
    return command;
}

void Cli::AddSeedOption(CLI::App* command) {
    command->add_option("--seed", common_.seed, "随机数种子（默认：每次不同）");
}

void Cli::AddJsonFlag(CLI::App* command) { ownJson_.push_back(command); }

CLI::Validator Cli::Whole(std::int64_t min, std::int64_t max) {
    const std::string range = max >= INT32_MAX ? fmt::format("不小于 {} 的整数", min) : fmt::format(" {} 到 {} 的整数", min, max);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            std::int64_t n = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec == std::errc() && end == text.data() + text.size() && n >= min && n <= max) return {};
            return fmt::format("应是{}，“{}”不是", range, text);
        },
        "");  // the help shows the option's own words; the range is told when it is missed
}

void Cli::OpenGame(Store store) const {
    if (!common_.dataDir.empty()) Paths::SetDataFolder(std::filesystem::path(common_.dataDir));
    if (!common_.assets.empty()) Paths::SetAssetsFolder(std::filesystem::path(common_.assets));
    if (common_.seed) Random::Seed(*common_.seed);
    // A command that reads looks before anything is made: no folder, no store where there was none.
    const auto file = Paths::DataFolderPath() / Prefs::StoreFileName;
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

bool Cli::StartRunOrBetween() const {
    OpenGame(Store::MustExist);
    DataController::inst().Start();
    TimeController::Instance().Start();
    SignIn();
    if (DataController::inst().getArea() == AreaName::None) return false;
    TimeController::Instance().Init();
    ExtensionAnswer::Restore();
    UIEventCenter::Instance().Init();
    return true;
}

void Cli::StartRun(const char* noRunNotice) const {
    if (!StartRunOrBetween())
        throw CliOut::Refusal(fmt::format("{}：还没有开始这一世（veltrane-cli advance --days 0 --area 华东）",
                                     noRunNotice ? noRunNotice : NoticeText::SelectArea.c_str()));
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
    const bool wrapped = cli.common_.json && std::ranges::find(cli.ownJson_, cli.chosenCommand_) == cli.ownJson_.end();
    std::optional<CapturedStdout> captured;
    if (wrapped) captured.emplace();
    try {
        code = cli.chosen_();
        if (!cli.common_.json || wrapped) CliWindows::PrintSaid();  // what a window opened by the command said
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
    if (captured) {
        CliOut::Json lines = CliOut::Json::array();
        for (auto& line : captured->Lines()) lines.push_back(std::move(line));
        CliOut::Json player;
        try {
            player = PlayerState();
        } catch (const std::exception&) {
        }
        CliOut::PrintJson({{"command", cli.chosenCommand_->get_name()}, {"exitCode", code}, {"lines", lines}, {"player", player}});
    }
    return code;
}
