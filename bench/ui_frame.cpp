// One frame of a 300-object screen: update (animations, tweens), layout and draw submission, with the
// null renderer (the toolkit's own cost) and with the SDL software renderer (cached text), plus the cost
// of building the main screen from the package.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "RulesFit/RulesFitBinder.h"
#include "screens/main/UI_UICalendar02.h"
#include "screens/main/UI_UIMain.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Singleton.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/NullRenderer.h"
#include "ui/PackageFormat.h"
#include "ui/SdlRenderer.h"
#include "ui/TextLayout.h"
#include "ui/UIPackage.h"

namespace {

// Objects on screen: shown, with shown parents.
int CountObjects(const GObject* o) {
    if (!o->Shown()) return 0;
    int n = 1;
    if (auto* c = dynamic_cast<const GComponent*>(o))
        for (const GObject* ch : c->Children()) n += CountObjects(ch);
    return n;
}

// The main screen on its home page plus calendar strips stacked over it until 300 objects are on screen.
int BuildScreen() {
    static bool loaded = false;
    if (!loaded) {
        UIPackage::AddPackage("VeltranePackage");
        UIPackage::AddPackage("RulesFit");
        VeltranePackageBinder::BindAll();
        RulesFitBinder::BindAll();
        loaded = true;
    }
    Singletons::ResetAll();
    GRoot& root = GRoot::inst();
    root.SetWindowSize(720, 1280);
    UI_UIMain* main = UI_UIMain::CreateInstance();
    main->ShowUI();
    main->m_c1->SetSelectedIndex(2);
    int total = CountObjects(&root);
    for (int i = 0; total < 300; ++i) {
        UI_UICalendar02* cal = UI_UICalendar02::CreateInstance();
        cal->SetXY(0, 270 + static_cast<float>(i % 5) * 160);
        main->m_n91->AddChild(cal);
        total += CountObjects(cal);
    }
    main->m_n83->m_FameChange->Play({}, -1);  // something animating, as on a live screen
    return total;
}

void Frame(Renderer& r, int frame) {
    GRoot& root = GRoot::inst();
    root.Update(1.f / 60);
    root.Layout();
    r.BeginFrame(Color::Black());
    root.DrawFrame(r);
    r.EndFrame();
    (void)frame;
}

void BM_FrameNullRenderer(benchmark::State& state) {
    const int objects = BuildScreen();
    NullRenderer r;
    int frame = 0;
    for (auto _ : state) Frame(r, frame++);
    state.counters["objects"] = objects;
    state.counters["draws"] = r.counts.Total();
    GTween::KillAll();
    Singletons::ResetAll();
}
BENCHMARK(BM_FrameNullRenderer)->Unit(benchmark::kMicrosecond);

// The same with a text that changes every frame (the cash label during a sale), so layout re-flows it.
void BM_FrameNullRendererChangingText(benchmark::State& state) {
    BuildScreen();
    NullRenderer r;
    auto* main = dynamic_cast<UI_UIMain*>(GRoot::inst().GetChildAt(0));
    int frame = 0;
    for (auto _ : state) {
        main->m_n83->m_n20->SetText(std::to_string(5000 + frame));
        Frame(r, frame++);
    }
    GTween::KillAll();
    Singletons::ResetAll();
}
BENCHMARK(BM_FrameNullRendererChangingText)->Unit(benchmark::kMicrosecond);

void BM_FrameSdlSoftware(benchmark::State& state) {
    auto r = SdlRenderer::CreateSoftware(720, 1280);
    if (!r) {
        state.SkipWithError("no software renderer");
        return;
    }
    SetUIFonts(&r->FontLibrary());
    const int objects = BuildScreen();
    Frame(*r, 0);  // first frame fills the texture caches
    int frame = 1;
    for (auto _ : state) Frame(*r, frame++);
    const auto st = r->Stats();
    state.counters["objects"] = objects;
    state.counters["textures"] = static_cast<double>(st.textures);
    state.counters["textMisses"] = static_cast<double>(st.textMisses);
    GTween::KillAll();
    Singletons::ResetAll();
    SetUIFonts(nullptr);
}
BENCHMARK(BM_FrameSdlSoftware)->Unit(benchmark::kMillisecond);

void BM_BuildMainScreen(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) {
        UI_UIMain* main = UI_UIMain::CreateInstance();
        benchmark::DoNotOptimize(main);
        delete main;
    }
    Singletons::ResetAll();
}
BENCHMARK(BM_BuildMainScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// Registering the game's package at launch: package.xml and the list of component files (each component's
// file is read when it is first built).
void BM_RegisterGamePackage(benchmark::State& state) {
    std::size_t components = 0;
    for (auto _ : state) {
        UIPackage::RemoveAll();
        components = UIPackage::AddPackage("UIFUIGame")->Def().order.size();
    }
    UIPackage::AddPackage("RulesFit");
    state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_RegisterGamePackage)->Unit(benchmark::kMillisecond);

// Reading every component file, the styles, inheritance resolved and the whole package checked (what the
// binding generator does, and what launch did before components were read on first use).
void BM_ReadWholeGamePackage(benchmark::State& state) {
    const std::string dir = UIPackage::AddPackage("UIFUIGame")->Def().dir;
    std::size_t components = 0;
    for (auto _ : state) components = PackageReader::ReadDir(dir)->components.size();
    state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_ReadWholeGamePackage)->Unit(benchmark::kMillisecond);

double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A five-year session's changing labels on the main screen, drawn with the SDL software renderer: the cash
// and the date change every game day (four frames a day here, 7,304 frames). Resident memory and the
// texture cache after a minute of frames (3,600) and at the end: texts no longer drawn are dropped, so the
// two are the same. The frames are drawn into the screen's top strip, where both labels sit: a whole
// 720x1280 frame in software costs some 30 ms, and the run would take four minutes to say anything.
void BM_FiveYearSessionLabels(benchmark::State& state) {
    constexpr int kStripHeight = 200;
    auto r = SdlRenderer::CreateSoftware(720, kStripHeight);
    if (!r) {
        state.SkipWithError("no software renderer");
        return;
    }
    SetUIFonts(&r->FontLibrary());
    BuildScreen();
    auto* main = dynamic_cast<UI_UIMain*>(GRoot::inst().GetChildAt(0));
    for (const GObject* label : {static_cast<GObject*>(main->m_n83->m_n20), static_cast<GObject*>(main->m_n83->m_n22)})
        if (const Rect at = label->RootRect(); at.y + at.h > kStripHeight) {
            state.SkipWithError("a label lies below the strip that is drawn");
            Singletons::ResetAll();
            SetUIFonts(nullptr);
            return;
        }
    constexpr int kDays = 1826, kFramesPerDay = 4, kMinute = 3600;
    double minuteRss = 0, minuteTextures = 0;
    int frame = 0;
    for (auto _ : state) {
        for (int day = 0; day < kDays; ++day) {
            main->m_n83->m_n20->SetText("¥" + std::to_string(1000000 + day * 7919 % 900000));
            main->m_n83->m_n22->SetText(std::to_string(1997 + day / 365) + "年" + std::to_string(day % 365 / 31 + 1) + "月" +
                                        std::to_string(day % 31 + 1) + "日");
            for (int f = 0; f < kFramesPerDay; ++f) {
                Frame(*r, frame++);
                if (frame == kMinute) {
                    minuteRss = ResidentMiB();
                    minuteTextures = static_cast<double>(r->Stats().textures);
                }
            }
        }
    }
    state.counters["rss_minute_MiB"] = minuteRss;
    state.counters["rss_end_MiB"] = ResidentMiB();
    state.counters["textures_minute"] = minuteTextures;
    state.counters["textures_end"] = static_cast<double>(r->Stats().textures);
    GTween::KillAll();
    Singletons::ResetAll();
    SetUIFonts(nullptr);
}
BENCHMARK(BM_FiveYearSessionLabels)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace
