// One frame of a 300-object screen: update (animations, tweens), layout and draw submission, with the
// null renderer (the toolkit's own cost) and with the SDL software renderer (cached text), plus the cost
// of building the main screen from the package.
#include <benchmark/benchmark.h>

#include <memory>

#include "RulesFit/RulesFitBinder.h"
#include "screens/main/UI_UICalendar02.h"
#include "screens/main/UI_UIMain.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Singleton.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/NullRenderer.h"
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
// Reading the game's package at launch (every component file, the styles, inheritance resolved).
void BM_LoadGamePackage(benchmark::State& state) {
    std::size_t components = 0;
    for (auto _ : state) {
        UIPackage::RemoveAll();
        components = UIPackage::AddPackage("UIFUIGame")->Def().components.size();
    }
    UIPackage::AddPackage("RulesFit");
    state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_LoadGamePackage)->Unit(benchmark::kMillisecond);
}  // namespace
