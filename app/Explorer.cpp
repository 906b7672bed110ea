#include "app/Explorer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/App.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/DataController.h"
#include "data/RecordCodec.h"
#include "data/TimeController.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "screens/main/DesktopKeys.h"
#include "screens/main/UI_UIMain.h"
#include "ui/GButton.h"
#include "ui/GComboBox.h"
#include "ui/GList.h"
#include "ui/GRoot.h"
#include "ui/GSlider.h"
#include "ui/GTextInput.h"
#include "ui/PackageFormat.h"

namespace {

// Screens the game sits on between dialogs; everything else on the root is a dialog over them.
const std::set<std::string, std::less<>> kBaseScreens = {"m_UI_UIMain", "m_UI_UIStart"};

// Windows that let taps through to the screen below and go when the player has done what they point at
// (the trading guide): never in the way, so not dialogs to leave.
const std::set<std::string, std::less<>> kPassThrough = {"m_UI_UIGuideShop"};

// Taps in a row that one dialog may stay on top before the walk calls it a window that cannot be left.
constexpr long kStuckSteps = 400;
// Virtual seconds the clock may stay held with no window over the game (a window fading out, the
// queue's 50 ms wait before its next window).
constexpr double kHeldClockSeconds = 3.0;

// Controls a walk meets that no script taps, and why that is fine. A key is a control's path from its
// screen with "m_" dropped and list items as "*"; a pattern's "*" stands for any run of characters.
struct Explanation {
    const char* pattern;
    const char* why;
};
constexpr std::array kExplained{
    Explanation{"UI_UIMain/*/*_UICalendar/*",
                "every page's calendar strip is one of two layouts wired by CalendarStrip's one set of handlers; each "
                "button of both is scripted (the home page's and the maps' layout on the home page, the other pages' "
                "on the trade and projects pages)"},
};

bool Glob(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (Glob(pattern.substr(1), text.substr(i))) return true;
        return false;
    }
    return !text.empty() && pattern.front() == text.front() && Glob(pattern.substr(1), text.substr(1));
}

std::string StripM(std::string_view s) { return std::string(s.starts_with("m_") ? s.substr(2) : s); }

// The key of a control: its names from the screen down, list items as "*".
std::string KeyOf(const GObject* o) {
    std::vector<std::string> parts;
    for (const GObject* c = o; c && !c->IsStageRoot(); c = c->Parent()) {
        const GObject* parent = c->Parent();
        if (parent && dynamic_cast<const GList*>(parent)) {
            parts.push_back("*");
            continue;
        }
        const auto* comp = dynamic_cast<const GComponent*>(c);
        parts.push_back(!c->name.empty() ? StripM(c->name) : comp && comp->Def() ? comp->Def()->name : "?");
    }
    std::string key;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!key.empty()) key += '/';
        key += *it;
    }
    return key;
}

// The same form for a script's path.
std::string KeyOf(const ScriptPath& path) {
    std::string key;
    for (const auto& s : path.segments) {
        if (!key.empty()) key += '/';
        key += s.index ? std::string("*") : StripM(s.name);
    }
    return key;
}

// Every control any script under the folder taps, presses, types into, slides or picks from.
std::set<std::string> ScriptedKeys(const std::filesystem::path& folder) {
    std::set<std::string> keys;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& step : ParseScript(text).steps) {
            switch (step.kind) {
                case StepKind::Click:
                case StepKind::LongPress:
                case StepKind::Press:
                case StepKind::Type:
                case StepKind::Slide: keys.insert(KeyOf(step.path)); break;
                // A pick from a choice box uses the box; from a list, one of its items.
                case StepKind::Select:
                    keys.insert(KeyOf(step.path));
                    keys.insert(KeyOf(step.path) + "/*");
                    break;
                default: break;
            }
        }
    }
    return keys;
}

// What a control is, as far as the list of unscripted controls cares: a list row that only shows (no tap
// handler on it or its list) needs no script. (Close buttons do: some of them act, a recruitment's
// give-up ends it, and a plain close must still let the clock go on.)
const char* KindOf(const GObject* o) {
    // Every list item carries one handler of its list's (GList::WireItem, which raises onClickItem); a row
    // with no other handler and a list that nobody listens to does nothing on a tap.
    const auto* list = o->Parent() ? dynamic_cast<const GList*>(o->Parent()) : nullptr;
    if (list && list->onClickItem.Empty() && o->onClick.Count() <= 1 && !dynamic_cast<const GButton*>(o))
        return "list rows that only show: neither the row nor its list takes a tap";
    return nullptr;
}

bool IsExplained(const std::string& key) {
    return std::any_of(kExplained.begin(), kExplained.end(), [&](const Explanation& e) { return Glob(e.pattern, key); });
}

// ---- saved records ---------------------------------------------------------------------------------

template <class R>
void CheckRecord(std::string_view key, std::vector<std::string>& problems) {
    auto& store = PrefsStore::Current();
    if (!store.HasKey(key)) {
        problems.push_back(fmt::format("{}: missing", key));
        return;
    }
    try {
        (void)RecordCodec::Decode<R>(store.GetString(key, ""));
    } catch (const std::exception& e) {
        problems.push_back(fmt::format("{}: {}", key, e.what()));
    }
}

std::vector<std::string> UndecodableRecords() {
    std::vector<std::string> p;
    CheckRecord<UserData>(Prefs::UserDataKey, p);
    CheckRecord<GoodsData>(Prefs::GoodsDataKey, p);
    CheckRecord<ProjectData>(Prefs::ProjectDataKey, p);
    CheckRecord<CompanyData>(Prefs::CompanyDataKey, p);
    CheckRecord<StaffData>(Prefs::StaffDataKey, p);
    CheckRecord<FriendData>(Prefs::FriendDataKey, p);
    CheckRecord<InviteData>(Prefs::InviteDataKey, p);
    CheckRecord<ResearchData>(Prefs::ResearchDataKey, p);
    CheckRecord<ReportData>(Prefs::ReportDataKey, p);
    CheckRecord<ItemData>(Prefs::ItemDataKey, p);
    CheckRecord<EventData>(Prefs::EventDataKey, p);
    CheckRecord<PersonData>(Prefs::PersonDataKey, p);
    CheckRecord<SettleData>(Prefs::SettleDataKey, p);
    CheckRecord<RumorData>(Prefs::RumorDataKey, p);
    CheckRecord<AdsData>(Prefs::AdsDataKey, p);
    CheckRecord<GuideData>(Prefs::GuideDataKey, p);
    CheckRecord<AchievementData>(Prefs::AchievementDataKey, p);
    return p;
}

std::int64_t StoredCash() {
    auto& store = PrefsStore::Current();
    if (!store.HasKey(Prefs::UserDataKey)) return 0;
    try {
        return RecordCodec::Decode<UserData>(store.GetString(Prefs::UserDataKey, "")).Cash;
    } catch (const std::exception&) {
        return 0;  // reported by the record check
    }
}

// ---- what is on screen -----------------------------------------------------------------------------

// The root's shown windows, bottom to top.
std::vector<GObject*> Windows() {
    std::vector<GObject*> out;
    for (GObject* c : GRoot::inst().Children())
        if (c->Shown() && !c->Disposed() && c->Alpha() > 0.0f) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](GObject* a, GObject* b) { return a->SortingOrder() < b->SortingOrder(); });
    return out;
}

std::string WindowNames() {
    std::string s;
    for (GObject* w : Windows()) s += (s.empty() ? "" : ", ") + (w->name.empty() ? std::string("?") : w->name);
    return s.empty() ? "none" : s;
}

// The top window that takes the player's taps, or null.
GObject* TopWindow() {
    const auto w = Windows();
    for (auto it = w.rbegin(); it != w.rend(); ++it)
        if (!kPassThrough.contains((*it)->name)) return *it;
    return nullptr;
}

// A dialog is open over the game: the top window is not one of the base screens.
bool DialogOpen() {
    GObject* top = TopWindow();
    return top && !kBaseScreens.contains(top->name);
}

// Any window over the base screens, a guide too.
bool AnyWindowOpen() {
    const auto w = Windows();
    return std::any_of(w.begin(), w.end(), [](GObject* o) { return !kBaseScreens.contains(o->name); });
}

bool HiddenUp(const GObject* o) {
    for (; o && !o->IsStageRoot(); o = o->Parent())
        if (!o->Shown() || o->Alpha() <= 0.0f) return true;
    return false;
}

// A tap at the control's centre reaches it (or something inside it).
bool Reachable(GObject* o) {
    if (!o->OnStage() || HiddenUp(o)) return false;
    const Rect r = o->RootRect();
    if (r.w <= 0 || r.h <= 0) return false;
    for (GObject* hit = GRoot::inst().ObjectAt({r.x + r.w / 2, r.y + r.h / 2}); hit; hit = hit->Parent())
        if (hit == o) return true;
    return false;
}

bool IsControl(const GObject* o) {
    if (dynamic_cast<const GButton*>(o) || dynamic_cast<const GTextInput*>(o) || dynamic_cast<const GSlider*>(o) ||
        dynamic_cast<const GComboBox*>(o))
        return true;
    if (o->Parent() && dynamic_cast<const GList*>(o->Parent())) return true;
    return !o->onClick.Empty();
}

void Collect(GObject* o, std::vector<GObject*>& controls, std::vector<GList*>& lists) {
    if (!o->Shown() || o->Alpha() <= 0.0f || o->Disposed()) return;
    if (auto* list = dynamic_cast<GList*>(o); list && list->NumItems() > 0) lists.push_back(list);
    if (!o->IsStageRoot() && IsControl(o) && !o->Grayed() && Reachable(o)) {
        controls.push_back(o);
        // A control's parts (a button's title, a slider's grip) are the control.
        if (!dynamic_cast<GList*>(o->Parent())) return;
    }
    if (auto* c = dynamic_cast<GComponent*>(o))
        for (GObject* child : c->Children()) Collect(child, controls, lists);
}

// Texts a player might type: names, numbers, nothing, too much, odd characters.
constexpr std::array<std::string_view, 8> kTexts = {"林海", "王小明", "", "0", "99999999999", "a'; DROP TABLE x;--",
                                                    "很长很长很长很长很长很长很长很长的名字", "  "};

class Walk {
public:
    Walk(App& app, ScriptRunner& runner, const ExploreOptions& o, std::ostream& out)
        : app_(app), runner_(runner), o_(o), out_(out), rng_(o.seed) {}

    bool Run() {
        auto& hooks = DataController::inst().Hooks;
        auto previous = hooks.CashChanged;
        hooks.CashChanged = [this, previous](std::int64_t before, std::int64_t after, std::string_view reason) {
            booked_ += after - before;
            if (reason.empty() && unbooked_.empty()) unbooked_ = fmt::format("{} -> {}", before, after);
            if (previous) previous(before, after, reason);
        };
        auto& clock = TimeController::Instance();
        const auto dayCount = clock.SpendOneDay.Add([this] { ++days_; });
        const bool ok = Steps() && CloseAll() && Records();
        clock.SpendOneDay.Remove(dayCount);
        DataController::inst().Hooks.CashChanged = previous;
        out_ << fmt::format("walk of seed {}: {} steps, {} taps, {} game days, {}\n", o_.seed, std::min(step_, o_.steps), taps_,
                            days_, ok ? "every check held" : "FAILED");
        if (!ok)
            out_ << fmt::format("  replay: VELTRANE_EXPLORE_SEED={} (the same script and store)\n", o_.seed);
        const bool covered = Coverage();
        return ok && covered;
    }

private:
    bool Fail(const std::string& what) {
        out_ << fmt::format("walk of seed {}, step {} ({}): {}\n  windows: {}\n  the moves before:\n", o_.seed, step_,
                            last_, what, WindowNames());
        for (const auto& move : trail_) out_ << "    " << move << "\n";
        const std::filesystem::path shot = fmt::format("walk-{}-failed.png", o_.seed);
        try {
            app_.Draw(&shot);
            out_ << "  screenshot " << shot.string() << "\n";
        } catch (const std::exception&) {
        }
        return false;
    }

    double Uniform(double a, double b) { return rng_.Between(a, b); }
    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(rng_.Below(n)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    void Tap(GObject* o) {
        seen_.insert(KeyOf(o));
        if (const char* kind = KindOf(o)) kinds_[KeyOf(o)] = kind;
        last_ = "tap " + KeyOf(o);
        ++taps_;
        if (auto* input = dynamic_cast<GTextInput*>(o)) {
            GRoot::inst().Click(input);
            if (GRoot::inst().Focus() == input && input->editable) {
                const std::string text(kTexts[Pick(kTexts.size())]);
                last_ += " typing \"" + text + "\"";
                input->SetCaret(static_cast<int>(input->Text().size()));
                for (std::size_t n = input->Text().size() + 1; n > 0 && !input->Text().empty(); --n)
                    GRoot::inst().OnKey(UIKey::Backspace);
                GRoot::inst().OnTextInput(text);
                if (Chance(0.5)) GRoot::inst().OnKey(UIKey::Enter);
            }
            return;
        }
        if (auto* slider = dynamic_cast<GSlider*>(o); slider && Chance(0.7)) {
            const double v = Uniform(slider->Min(), slider->Max());
            last_ += fmt::format(" to {:.2f}", v);
            slider->SetValue(v);
            slider->onChanged.Raise();
            return;
        }
        if (auto* combo = dynamic_cast<GComboBox*>(o); combo && !combo->Items().empty() && Chance(0.7)) {
            const auto i = Pick(combo->Items().size());
            last_ += fmt::format(" choosing {}", i);
            combo->SetSelectedIndex(static_cast<int>(i));
            combo->onChanged.Raise();
            return;
        }
        GRoot::inst().Click(o);
    }

    void Key(SDL_Keycode code, const char* name) {
        last_ = std::string("key ") + name;
        app_.PressKey(code);
    }

    // One move of the player.
    void Act() {
        GRoot& root = GRoot::inst();
        root.LayoutPass();
        std::vector<GObject*> controls;
        std::vector<GList*> lists;
        Collect(&root, controls, lists);
        const double r = Uniform(0, 1);
        if (r < 0.04) {
            Key(SDLK_ESCAPE, "Escape");
        } else if (r < 0.06) {
            static constexpr std::array<std::pair<SDL_Keycode, const char*>, 4> keys{
                {{SDLK_SPACE, "Space"}, {SDLK_1, "1"}, {SDLK_2, "2"}, {SDLK_4, "4"}}};
            const auto& [code, name] = keys[Pick(keys.size())];
            Key(code, name);
        } else if (r < 0.09) {
            // A tap anywhere, beside a dialog too.
            const Vec2 size = root.Size();
            const Vec2 p{static_cast<float>(Uniform(0, size.x)), static_cast<float>(Uniform(0, size.y))};
            last_ = fmt::format("tap at {:.0f},{:.0f}", p.x, p.y);
            ++taps_;
            root.ClickAt(p);
        } else if (r < 0.2 && !lists.empty()) {
            // A list item, scrolled into view first.
            GList* list = lists[Pick(lists.size())];
            const int index = static_cast<int>(Pick(static_cast<std::size_t>(list->NumItems())));
            list->ScrollToView(index);
            root.LayoutPass();
            GObject* item = list->GetChildAt(index);
            if (item && Reachable(item)) Tap(item);
            else last_ = fmt::format("list {} item {} out of reach", KeyOf(list), index);
        } else if (!controls.empty()) {
            Tap(controls[Pick(controls.size())]);
        } else {
            last_ = "wait";
        }
    }

    bool Check(double waited) {
        if (Log::ErrorCount() != errors_) {
            errors_ = Log::ErrorCount();
            return Fail("an error was logged (the [error] line above)");
        }
        const std::int64_t cash = StoredCash();
        if (!unbooked_.empty()) return Fail("cash changed with no reason given: " + unbooked_);
        if (cash != cash_ + booked_)
            return Fail(fmt::format("cash went from {} to {}, but the booked changes add up to {}", cash_, cash, booked_));
        cash_ = cash;
        booked_ = 0;

        UI_UIMain* main = UI_UIMain::Find();
        const bool inRun = main && main->m_c1->SelectedIndex() != 0;
        if (inRun && !AnyWindowOpen() && DataController::inst().getUserData().CurrentArea == AreaName::None)
            return Fail(fmt::format("the main screen shows page {} before a birth area was chosen", main->m_c1->SelectedIndex()));
        if (inRun && TimeController::Instance().TempPause && !AnyWindowOpen()) {
            heldFor_ += waited;
            if (heldFor_ > kHeldClockSeconds)
                return Fail(fmt::format("the clock has been held for {:.1f} s with no window open", heldFor_));
        } else {
            heldFor_ = 0;
        }

        GObject* top = TopWindow();
        const std::string topName = top && DialogOpen() ? top->name : std::string();
        if (topName.empty() || topName != topName_) {
            topName_ = topName;
            topSince_ = step_;
        } else if (step_ - topSince_ > kStuckSteps) {
            return Fail(fmt::format("{} has stayed on top for {} taps", topName, step_ - topSince_));
        }

        if (DataController::inst().Repairs().size() != repairs_) return Fail("a saved record had to be repaired");
        if (step_ % 250 == 0) return Records();
        return true;
    }

    bool Records() {
        const auto problems = UndecodableRecords();
        if (problems.empty()) return true;
        std::string all;
        for (const auto& p : problems) all += "\n    " + p;
        return Fail("saved records that no longer decode:" + all);
    }

    void Wait(double seconds) { runner_.Advance(seconds); }

    bool Steps() {
        errors_ = Log::ErrorCount();
        cash_ = StoredCash();
        repairs_ = DataController::inst().Repairs().size();
        for (step_ = 1; step_ <= o_.steps; ++step_) {
            try {
                Act();
            } catch (const std::exception& e) {
                return Fail(std::string("a tap threw: ") + e.what());
            }
            if (app_.QuitRequested()) return Fail("the game quit");
            trail_.push_back(fmt::format("{}: {} [{}]", step_, last_, WindowNames()));
            if (trail_.size() > 16) trail_.pop_front();
            // Mostly a moment between taps; now and then some days go by.
            const double wait = Chance(0.08) ? Uniform(3, 20) : Uniform(0.05, 1.2);
            Wait(wait);
            if (!Check(wait)) return false;
        }
        return true;
    }

    // Leaves every dialog the way a player would: Escape where it closes one, else taps inside it.
    bool CloseAll() {
        last_ = "closing what is open";
        for (int round = 0; round < 200 && DialogOpen(); ++round) {
            GObject* top = TopWindow();
            Key(SDLK_ESCAPE, "Escape");
            runner_.Advance(0.3);
            if (TopWindow() != top || !DialogOpen()) continue;
            std::vector<GObject*> controls;
            std::vector<GList*> lists;
            GRoot::inst().LayoutPass();
            Collect(top, controls, lists);
            if (controls.empty()) {
                last_ = "waiting in " + top->name;
                runner_.Advance(1.0);
            } else {
                Tap(controls[Pick(controls.size())]);
                runner_.Advance(0.3);
            }
            ++step_;
            if (!Check(0.6)) return false;
        }
        if (DialogOpen()) return Fail("the open dialogs could not be closed within 200 moves");
        return true;
    }

    // Lists the controls the walk tapped that no script taps; false when some of them are not explained
    // and the walk is to fail for it.
    bool Coverage() {
        if (o_.scriptsFolder.empty()) return true;
        const auto scripted = ScriptedKeys(o_.scriptsFolder);
        std::vector<std::string> open, explained;
        std::map<std::string, int> byKind;
        for (const auto& key : seen_) {
            if (scripted.contains(key)) continue;
            const auto kind = kinds_.find(key);
            if (kind != kinds_.end() && !IsExplained(key)) ++byKind[kind->second];
            (IsExplained(key) || kind != kinds_.end() ? explained : open).push_back(key);
        }
        out_ << fmt::format("controls tapped by the walk: {}, by no script: {} ({} explained)\n", seen_.size(),
                            open.size() + explained.size(), explained.size());
        for (const auto& e : kExplained) {
            const auto n = std::count_if(explained.begin(), explained.end(), [&](const std::string& k) { return Glob(e.pattern, k); });
            if (n > 0) out_ << fmt::format("  explained ({}): {}: {}\n", n, e.pattern, e.why);
        }
        for (const auto& [kind, n] : byKind) out_ << fmt::format("  explained ({}): {}\n", n, kind);
        for (const auto& key : open) out_ << "  not scripted: " << key << "\n";
        if (open.empty() || !o_.failOnUnscripted) return true;
        std::string names;
        for (const auto& key : open) names += (names.empty() ? "" : ", ") + key;
        out_ << fmt::format("walk of seed {} FAILED: {} control{} tapped by the walk but by no script under {}, and "
                            "not explained: {}. Tap each in a script, or add it to kExplained in app/Explorer.cpp "
                            "with the reason no script can reach it.\n",
                            o_.seed, open.size(), open.size() == 1 ? "" : "s", o_.scriptsFolder.string(), names);
        return false;
    }

    App& app_;
    ScriptRunner& runner_;
    const ExploreOptions& o_;
    std::ostream& out_;
    RandomStream rng_;  // the walk's own draws, the same on every platform
    long step_ = 0, taps_ = 0, days_ = 0;
    std::string last_ = "the start";
    std::size_t errors_ = 0, repairs_ = 0;
    std::int64_t cash_ = 0, booked_ = 0;
    std::string unbooked_;
    double heldFor_ = 0;
    std::string topName_;
    long topSince_ = 0;
    std::set<std::string> seen_;
    std::map<std::string, const char*> kinds_;  // controls of a kind that needs no script (KindOf)
    std::deque<std::string> trail_;  // the last moves, for a failure's report
};

}  // namespace

bool ExploreGame(App& app, ScriptRunner& runner, const ExploreOptions& options, std::ostream& out) {
    return Walk(app, runner, options, out).Run();
}
