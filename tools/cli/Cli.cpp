#include "tools/cli/Cli.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
#include "game/Language.h"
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
        throw PlainError(TrFormat("cli.store.unreadable", fmt::arg("file", file.string()), fmt::arg("why", why)));
}

// --help lists the commands by domain, in the order of Cli::Group, whatever order they were added in.
constexpr std::pair<Cli::Group, TextRef> kGroups[] = {
    {Cli::Group::Run, {"cli.group.run"}},         {Cli::Group::Market, {"cli.group.market"}},
    {Cli::Group::Travel, {"cli.group.travel"}},   {Cli::Group::Business, {"cli.group.business"}},
    {Cli::Group::People, {"cli.group.people"}},   {Cli::Group::Rewards, {"cli.group.rewards"}},
    {Cli::Group::Records, {"cli.group.records"}}};

std::string GroupName(Cli::Group group) {
    for (const auto& [g, name] : kGroups)
        if (g == group) return name;
    return "";
}

class GroupedHelp final : public CLI::Formatter {
public:
    std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const override {
        std::string out;
        for (const auto& [group, name] : kGroups) {
            const std::string title = name;
            const auto commands = app->get_subcommands([&title](const CLI::App* c) { return c->get_group() == title; });
            if (commands.empty()) continue;
            out += "\n" + title + ":\n";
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
            return nearest.empty() ? TrFormat("cli.usage.no_command", fmt::arg("word", extras.front()))
                                   : TrFormat("cli.usage.no_command_near", fmt::arg("word", extras.front()),
                                              fmt::arg("nearest", nearest));
        }
        std::string joined;
        for (const auto& w : extras) joined += (joined.empty() ? "" : " ") + w;
        return TrFormat(extras.size() == 1 && extras.front().starts_with('-') ? "cli.usage.no_option" : "cli.usage.extra",
                        fmt::arg("args", joined));
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e)) {
        constexpr std::string_view kRequired = " is required";
        if (m.ends_with(kRequired))
            return TrFormat("cli.usage.required", fmt::arg("what", m.substr(0, m.size() - kRequired.size())));
    }
    if (dynamic_cast<const CLI::ConversionError*>(&e)) {
        if (const auto rest = After(m, "Could not convert: "); rest && rest->find(" = ") != std::string::npos) {
            const auto at = rest->find(" = ");
            return TrFormat("cli.usage.not_whole", fmt::arg("what", rest->substr(0, at)), fmt::arg("text", rest->substr(at + 3)));
        }
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        if (const auto colon = m.find(": "); colon != std::string::npos && m.ends_with(" missing"))
            return TrFormat("cli.usage.no_value", fmt::arg("what", m.substr(0, colon)));
    }
    if (dynamic_cast<const CLI::ValidationError*>(&e)) {
        // Our own checks word their part already: "NAME: should be …"
        if (const auto colon = m.find(": "); colon != std::string::npos) return m.substr(0, colon) + " " + m.substr(colon + 2);
    }
    return m;
}

// The command the parser was in when it failed, for the pointer to its help.
std::string HelpHint(const CLI::App& app) {
    for (const CLI::App* command : app.get_subcommands())
        if (command->parsed()) return TrFormat("cli.usage.command_hint", fmt::arg("command", command->get_name()));
    return Tr("cli.usage.hint");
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
Cli::Cli() : app_(Tr("cli.help.program"), "veltrane-cli") {
    app_.require_subcommand(0, 1);  // none is reported below with the list of commands
    app_.fallthrough();  // the common options may stand before or after the command
    auto help = std::make_shared<GroupedHelp>();
    for (const auto& [key, id] : {std::pair{"Usage", "cli.help.usage"}, std::pair{"OPTIONS", "cli.help.options"},
                                  std::pair{"SUBCOMMAND", "cli.help.command"}, std::pair{"REQUIRED", "cli.help.required"},
                                  std::pair{"Positionals", "cli.help.positionals"}})
        help->label(key, Tr(id));
    app_.formatter(help);
    app_.option_defaults()->group(Tr("cli.help.options_group"));
    // The parser's own words name what is wrong; the framing is the game's.
    app_.failure_message([](const CLI::App* app, const CLI::Error& e) {
        return TrFormat("cli.usage.failure", fmt::arg("problem", UsageMessage(*app, e)), fmt::arg("hint", HelpHint(*app))) + "\n";
    });
    app_.set_help_flag("-h,--help", Tr("cli.opt.help"));
    app_.set_version_flag("--version", std::string("veltrane-cli ") + VELTRANE_VERSION, Tr("cli.opt.version"));
    app_.add_option("--data-dir", common_.dataDir, Tr("cli.opt.data_dir"));
    app_.add_option("--assets", common_.assets, Tr("cli.opt.assets"))->check(CLI::Validator(
        [](std::string& dir) -> std::string {
            std::error_code ec;
            return std::filesystem::is_directory(dir, ec) ? std::string() : TrFormat("cli.usage.not_folder", fmt::arg("dir", dir));
        },
        ""))
        ->type_name("DIR");
    app_.add_option("--seed", common_.seed, Tr("cli.opt.seed"));
    app_.add_flag("--analytics", common_.analytics, Tr("cli.opt.analytics"));
    app_.add_option("--lang", common_.lang, Tr("cli.opt.lang"))
        ->check(CLI::Validator(
            [](std::string& code) -> std::string {
                return Text::Parse(code) ? std::string() : TrFormat("cli.usage.bad_lang", fmt::arg("code", code));
            },
            ""))
        ->type_name("LANG")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);  // as LangArg reads it: the last one given
    app_.footer(Tr("cli.help.footer"));
}

std::optional<Lang> Cli::LangArg(int argc, char** argv) {
    std::optional<Lang> lang;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "--lang" && i + 1 < argc) lang = Text::Parse(argv[++i]);
        else if (arg.starts_with("--lang=")) lang = Text::Parse(arg.substr(std::string_view("--lang=").size()));
    }
    return lang;
}

void Cli::UseLanguage() const { GameLanguage::Use(GameLanguage::Decide(Text::Parse(common_.lang), GameLanguage::EnvironmentLocale())); }

CLI::App* Cli::AddCommand(Group group, const std::string& name, const std::string& description, Run run) {
    CLI::App* command = app_.add_subcommand(name, description);
    command->group(GroupName(group));
    command->set_help_flag("-h,--help", Tr("cli.opt.help"));
    command->footer(Tr("cli.help.command_footer"));
    command->add_flag("--json", common_.json, Tr("cli.opt.json"));
    command->callback([this, command, run = std::move(run)] {
        chosen_ = run;
        chosenCommand_ = command;
    });
    return command;
}

void Cli::AddSeedOption(CLI::App* command) {
    command->add_option("--seed", common_.seed, Tr("cli.opt.seed"));
}

void Cli::AddJsonFlag(CLI::App* command) { ownJson_.push_back(command); }

CLI::Validator Cli::Whole(std::int64_t min, std::int64_t max) {
    const std::string range = max >= INT32_MAX ? TrFormat("cli.usage.whole_from", fmt::arg("min", min))
                                               : TrFormat("cli.usage.whole_range", fmt::arg("min", min), fmt::arg("max", max));
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            std::int64_t n = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec == std::errc() && end == text.data() + text.size() && n >= min && n <= max) return {};
            return TrFormat("cli.usage.should_be", fmt::arg("range", range), fmt::arg("text", text));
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
        throw PlainError(TrFormat("cli.store.missing", fmt::arg("dir", file.parent_path().string())));
    }
    Prefs::OpenDataFolder();
    UseLanguage();  // the player's choice kept in the store, now that it can be read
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
        throw CliOut::Refusal(TrFormat("cli.run.not_started", fmt::arg("notice", noRunNotice ? noRunNotice : NoticeText::SelectArea.c_str())));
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
        return Tr("cli.run.extend_pending");
    return {};
}

int Cli::Main(int argc, char** argv) {
    Log::SetQuiet(true);  // stdout is the command's output; info lines would only clutter stderr
    // The help and the parser's messages come before the store is open: --lang, else the system's language.
    GameLanguage::Use(GameLanguage::Decide(LangArg(argc, argv), GameLanguage::EnvironmentLocale()));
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
        std::fprintf(stderr, "veltrane-cli: %s\n", Tr("cli.usage.no_command_given").c_str());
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
            std::fprintf(stderr, "veltrane-cli: %s\n",
                         TrFormat("cli.store.problem", fmt::arg("problem", store->PlayerText()), fmt::arg("detail", e.what())).c_str());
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
        std::fprintf(stderr, "veltrane-cli: %s\n",
                     TrFormat("cli.store.not_saved", fmt::arg("reason", std::string(StoreProblemText::Reason(status.problem))),
                              fmt::arg("detail", status.detail))
                         .c_str());
        if (code != kUsage) code = kNotSaved;
    }
    for (const std::string& file : CliWindows::UnsavedFiles()) {
        std::fprintf(stderr, "veltrane-cli: %s\n", TrFormat("cli.store.file_not_saved", fmt::arg("file", file)).c_str());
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
