// veltrane: the game window, or (--headless --script FILE) the same game driven by a script.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/rules/BuildSettings.h"
#include "platform/rules/StoreProblem.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#ifndef VELTRANE_FONT_DIR
#define VELTRANE_FONT_DIR "/fonts"  // packed with the page
#endif
#endif

namespace {

int RunScript(const AppOptions& options) {
    std::ifstream in(*options.script, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read the script %s\n", options.script->string().c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const Script script = ParseScript(text.str());
    if (const int status = ScriptRunner::ReportErrors(script, std::cout)) return status;

    App app(options);
    app.Launch();
    ScriptRunner runner(app, std::cout);
    runner.SetScriptFolder(options.script->parent_path());
    return runner.Run(script);
}

// A message the player must read before the game ends: a box of the desktop, or over the page.
void ShowError(const std::string& text) {
#ifdef __EMSCRIPTEN__
    WebPage::ShowMessage(text);
#else
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, BuildSettings::kDisplayName, text.c_str(), nullptr) != 0)
        Log::Warn("cannot show the message: {}", SDL_GetError());
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const SingletonsTeardown teardown;  // after the app, before the statics
    const auto parsed = ParseAppOptions(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
#ifdef __EMSCRIPTEN__
    WebPage::UseShippedFonts(VELTRANE_FONT_DIR);
#endif
    try {
        if (parsed.options->headless) return RunScript(*parsed.options);
#ifdef __EMSCRIPTEN__
        WebPage::Run(*parsed.options);  // the browser's frame callback from here on; the game outlives main
        return 0;
#endif
        App app(*parsed.options);
        app.Launch();
        return app.RunWindowed();
    } catch (const StoreError& e) {
        // The saved game cannot be opened as it is (another game has it, the disk is full or read-only):
        // say so in the player's words; the file is left untouched.
        Log::Error("{}", e.what());
        if (!parsed.options->headless && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) ShowError(e.PlayerText());
        return 1;
    } catch (const MissingFontError& e) {
        Log::Error("{}", e.what());
        ShowError(MissingFontError::PlayerText());
        return 1;
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
        return 1;
    }
}
