/*
 * Turns the command line into an AppOptions, or into an exit status when the program should stop
 * at once. CLI11 first fills plain local variables; a value then goes into its optional field only
 * when it was given, so an empty field leaves the default to the code that reads it. The window
 * size, the language and the pairing of --headless with --script are checked after the parse, each
 * with its own message on stderr and the usage status.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>

#include "platform/rules/BuildSettings.h"

namespace {

// Splits at the first x: "540x960" gives 540 and 960. Both numbers must use up their whole part,
// so "540x", "540x960px" and "540x960x2" all give nothing.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* begin = text.data();
    const auto r1 = std::from_chars(begin, begin + x, w);
    const auto r2 = std::from_chars(begin + x + 1, begin + text.size(), h);
    if (r1.ec != std::errc() || r1.ptr != begin + x || r2.ec != std::errc() || r2.ptr != begin + text.size())
        return std::nullopt;
    // The bounds themselves pass: 90x160 is accepted, 89x160 is not. Negative numbers, which
    // from_chars reads, also end here.
    if (w < 90 || h < 160 || w > 16384 || h > 16384) return std::nullopt;
    return std::pair{w, h};
}

}  // namespace

ParsedOptions ParseAppOptions(int argc, char** argv) {
    CLI::App cli{std::string(BuildSettings::kDisplayName) +
                 ": a business and trading game. Without options it opens the game window.",
                 "veltrane"};
    cli.set_version_flag("--version", std::string("veltrane ") + VELTRANE_VERSION);

    AppOptions o;
    std::string dataDir, assets, windowed, script, screenshots, lang;
    std::uint64_t seed = 0;
    cli.add_option("--data-dir", dataDir, "Folder of the saved game and its analytics log (default: $XDG_DATA_HOME/veltrane, the log in $XDG_STATE_HOME/veltrane)");
    cli.add_option("--assets", assets, "Folder of the game's assets (config/, ui/, images/, sounds/)");
    // The option is kept because the value alone cannot tell --seed 0 from no seed.
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random numbers (repeatable runs)");
    cli.add_option("--windowed", windowed, "Open a window of this size instead of the default, e.g. 540x960");
    cli.add_flag("--headless", o.headless, "Run without a display, on virtual time, driven by --script");
    cli.add_option("--script", script, "Steps to play headless (see tests/scripts/ for examples)");
    cli.add_option("--screenshots", screenshots,
                   "Folder for the script's screenshots with relative names (default: the data folder)");
    cli.add_option("--compliance-answer", o.complianceAnswer,
                   "What the local play-time compliance stand-in answers: 500 lets the player in, 9002 quits")
        ->check(CLI::IsMember({500, 9002}));
    auto* langOpt = cli.add_option("--lang", lang, "Language of the interface for this launch: zh or en (default: the one chosen in the options, else the system's)");
    int frames = 0;
    auto* framesOpt = cli.add_option("--frames", frames, "Quit the window after drawing this many frames (timing runs)")
                          ->check(CLI::PositiveNumber);

    try {
        // CLI11 throws for --help and --version too; cli.exit prints the text that belongs to each
        // case and returns 0 for these two.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version are a success; any other parse error is a usage error, as for veltrane-cli
        return {std::nullopt, cli.exit(e) == 0 ? 0 : kUsageExit};
    }
    if (!dataDir.empty()) o.dataDir = dataDir;
    if (!assets.empty()) o.assets = assets;
    if (*seedOpt) o.seed = seed;
    if (!script.empty()) o.script = script;
    if (*framesOpt) o.frames = frames;
    if (!screenshots.empty()) o.screenshots = screenshots;
    if (!windowed.empty()) {
        o.windowed = ParseSize(windowed);
        if (!o.windowed) {
            std::fprintf(stderr, "--windowed: expected WIDTHxHEIGHT (at least 90x160), got \"%s\"\n", windowed.c_str());
            return {std::nullopt, kUsageExit};
        }
    }
    if (*langOpt) {
        o.lang = Text::Parse(lang);
        if (!o.lang) {
            std::fprintf(stderr, "--lang: expected zh or en, got \"%s\"\n", lang.c_str());
            return {std::nullopt, kUsageExit};
        }
    }
    // True when exactly one of the two was given.
    if (o.headless != o.script.has_value()) {
        std::fprintf(stderr, "--headless and --script go together: veltrane --headless --script FILE\n");
        return {std::nullopt, kUsageExit};
    }
    return {o, 0};
}
