#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <string>

#include "app/App.h"
#include "app/Display.h"
#include "app/GameScene.h"
#include "app/SaveTransfers.h"
#include "app/ScriptParser.h"
#include "app/ScriptUi.h"
#include "core/DeviceClock.h"
#include "core/Log.h"
#include "core/Text.h"
#include "data/SaveFile.h"
#include "game/Language.h"
#include "ui/SdlFontLibrary.h"

namespace {

// The saved game's folder is kept in IndexedDB (mounted and read by the page before main): after a frame
// that changed a file in it, the folder is written back, so a closed tab loses at most that frame's moment.
EM_JS(void, SyncSaveFolder, (), {
    const folder = Module["veltraneSaveFolder"];
    if (!folder) return;
    let stamp = "";
    for (const name of FS.readdir(folder)) {
        if (name === "." || name === "..") continue;
        const st = FS.stat(folder + "/" + name);
        stamp += name + ":" + st.size + ":" + st.mtime.getTime() + ";";
    }
    if (stamp === Module["veltraneSaveStamp"]) return;
    if (Module["veltraneSyncing"]) return;  // the next frame sees the change again
    Module["veltraneSaveStamp"] = stamp;
    Module["veltraneSyncing"] = true;
    FS.syncfs(false, function(err) {
        Module["veltraneSyncing"] = false;
        if (err) {
            Module["veltraneSaveStamp"] = "";
            console.error("saving to the browser's storage failed", err);
        }
    });
});

EM_JS(void, PageMessage, (const char* text), {
    if (Module["veltraneShowMessage"]) Module["veltraneShowMessage"](UTF8ToString(text));
    else alert(UTF8ToString(text));
});

EM_JS(void, PageTextField, (int focused, int x, int y, int w, int h), {
    if (Module["veltraneTextField"]) Module["veltraneTextField"](focused !== 0, x, y, w, h);
});

EM_JS(void, PageClosed, (const char* text), {
    if (Module["veltraneClosed"]) Module["veltraneClosed"](UTF8ToString(text));
});

// The language the game speaks, as the page's html element says it (screen readers, the browser's
// offer to translate, the page's own messages follow it); the page also puts its title and manifest in it.
EM_JS(void, PageLanguage, (const char* code), {
    const lang = UTF8ToString(code);
    if (Module["veltraneLanguage"]) Module["veltraneLanguage"](lang);
    else document.documentElement.lang = lang === "en" ? "en" : "zh-CN";
});

void TellPageTheLanguage(Lang lang) { PageLanguage(std::string(Text::Code(lang)).c_str()); }

App* g_app = nullptr;  // the page's game, for the page's calls into it

// The export handed to the page, which downloads it (a Blob behind an <a download>) and drops the file.
EM_JS(void, PageDownload, (const char* path, const char* name), {
    const file = UTF8ToString(path);
    const bytes = FS.readFile(file);
    FS.unlink(file);
    if (Module["veltraneDownload"]) Module["veltraneDownload"](bytes, UTF8ToString(name));
});

// The page's file picker (<input type=file>); the picked file comes back through veltrane_import_picked.
EM_JS(void, PagePickFile, (), {
    if (Module["veltranePickFile"]) Module["veltranePickFile"]();
});

// Where the game waits for the picked file's answer: the refusal's notice.
std::function<void(const std::string&)> g_importRefused;

// Export: a download. Import: the page's file picker; the file is checked as on the desktop.
class WebTransfer final : public SaveTransfer {
public:
    std::string Export() override {
        try {
            const std::filesystem::path folder = "/tmp/veltrane-export";
            std::filesystem::create_directories(folder);
            const auto file = SaveFile::NewName(folder, DeviceClock::Now());
            SaveFile::Export(file);
            PageDownload(file.c_str(), file.filename().c_str());
            return TrFormat("store.export.downloaded", fmt::arg("file", file.filename().string()));
        } catch (const std::exception& e) {
            Log::Warn("export failed: {}", e.what());
            return TrFormat("store.export.failed", fmt::arg("error", e.what()));
        }
    }

    [[nodiscard]] bool TypesPath() const override { return false; }

    void Import(const std::string&, std::function<void(const std::string&)> refused) override {
        g_importRefused = std::move(refused);
        PagePickFile();
    }
};

// How long each frame's work took, for the page to read (the last 600 frames), and when the first was drawn.
EM_JS(void, RecordFrame, (double milliseconds, int drawn), {
    const times = Module["veltraneFrameTimes"] || (Module["veltraneFrameTimes"] = []);
    times.push(milliseconds);
    if (times.length > 600) times.shift();
    if (drawn && Module["veltraneFirstFrame"] === undefined) Module["veltraneFirstFrame"] = performance.now();
});

void Frame(void* arg) {
    auto* app = static_cast<App*>(arg);
    static double last = emscripten_get_now();
    const double now = emscripten_get_now();
    app->Frame((now - last) / 1000.0);
    last = now;
    SyncSaveFolder();
    RecordFrame(emscripten_get_now() - now, app->FramesDrawn() > 0);
    if (app->QuitRequested()) {
        emscripten_cancel_main_loop();
        SyncSaveFolder();
        PageClosed(Tr("main.page_closed").c_str());
    }
}

}  // namespace

// Where on the canvas (in CSS pixels) a player would tap the control at this script path: the browser
// test taps through the game with real touches. Answers false when the control is not there to tap.
extern "C" EMSCRIPTEN_KEEPALIVE int veltrane_locate(const char* path, float* xy) {
    if (!g_app) return 0;
    const auto parsed = ParseScriptPath(path);
    if (!parsed) return 0;
    float x = 0, y = 0;
    if (!ScriptControls(g_app->Scene()).Locate(*parsed, x, y).ok) return 0;
    const auto [px, py] = g_app->Screen().PixelsPerPoint();
    xy[0] = x / px;
    xy[1] = y / py;
    return 1;
}

// The text the control at this script path shows, in a buffer the caller frees; nullptr when not there.
extern "C" EMSCRIPTEN_KEEPALIVE char* veltrane_read_text(const char* path) {
    if (!g_app) return nullptr;
    const auto parsed = ParseScriptPath(path);
    std::string text;
    if (!parsed || !ScriptControls(g_app->Scene()).ReadText(*parsed, text).ok) return nullptr;
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// The file the player picked for an import, written by the page at `path` (its own name kept, for the
// notice): checked, then the game launches again onto it, or the refusal is told.
extern "C" EMSCRIPTEN_KEEPALIVE void veltrane_import_picked(const char* path) {
    if (!g_app) return;
    const std::filesystem::path file = path;
    const auto refused = std::exchange(g_importRefused, nullptr);
    SaveFile::Rows rows;
    try {
        rows = SaveFile::Check(file);
    } catch (const SaveFile::ImportRefused& e) {
        Log::Warn("import refused: {}", e.what());
        if (refused) refused(e.Notice());
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return;
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    Log::Info("importing the saved game from {}", file.filename().string());
    g_app->RelaunchWith([rows = std::move(rows)] { SaveFile::Replace(rows); });
}

// Text the page's hidden field received (a phone keyboard, an input method's commit): into SDL's queue as
// text input events, cut at whole characters to fit them.
extern "C" EMSCRIPTEN_KEEPALIVE void veltrane_text_input(const char* utf8) {
    constexpr std::size_t room = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t at = 0;
    const std::size_t size = std::strlen(utf8);
    while (at < size) {
        std::size_t end = std::min(size, at + room);
        while (end < size && end > at && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = 0;
        std::memcpy(e.text.text, utf8 + at, end - at);
        SDL_PushEvent(&e);
        at = end;
    }
}

std::shared_ptr<SaveTransfer> WebPage::MakeSaveTransfer(App&) { return std::make_shared<WebTransfer>(); }

void WebPage::UseShippedFonts(const std::string& folder) {
    SdlFontLibrary::UseFontFiles(folder + "/NotoSansSC-Regular.otf", folder + "/NotoSansSC-Bold.otf");
}

void WebPage::Run(const AppOptions& options) {
    // Never deleted: the frame callback uses it for as long as the page is open.
    auto* app = new App(options);
    g_app = app;
    TellPageTheLanguage(Text::Current());
    GameLanguage::Changed().Add(TellPageTheLanguage);  // for as long as the page is open
    app->Launch();
    emscripten_set_main_loop_arg(Frame, app, 0, 1);
}

void WebPage::ShowMessage(const std::string& text) {
    Log::Error("{}", text);
    PageMessage(text.c_str());
}

void WebPage::FollowTextField(bool focused, const SDL_Rect& rect) { PageTextField(focused, rect.x, rect.y, rect.w, rect.h); }

#endif
