// Every component of both packages built in English, on every page of its page switches, with the longest
// texts it gets (the English of the text table; code-filled variables, names and dates long), at the design
// size and on a narrow phone, laid out with the shipped font. English runs longer than Chinese, so each
// field that can overflow says in the package what it does (shrink down to a floor, wrap into a taller box,
// or end with "…"). Fails on a text that is cut without an ellipsis rule, that is drawn outside its box,
// that breaks an English word in two, or that overlaps another text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Singleton.h"
#include "core/Text.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/GTextInput.h"
#include "ui/GTween.h"
#include "ui/SdlFontLibrary.h"
#include "ui/UIConfig.h"
#include "ui/UIObjectFactory.h"
#include "ui/UIPackage.h"

#include "tests/ui/ShippedPackages.h"

namespace {

struct WindowSize {
    const char* name;
    int w, h;
};
// A narrow phone: 600 pixels wide draws the 720-wide layout at 0.83, where rounded type sizes run wider.
constexpr WindowSize kSizes[] = {{"design 720x1280", 720, 1280}, {"narrow phone 600x1280", 600, 1280}};

constexpr float kSlack = 1.5f;

struct Rule {
    bool ellipsis = false;  // ellipsis="true" written for the field: it may end in "…"
    bool shrink = false;
    bool floor = false;  // minFontSize given
};

// The fit rule of a field as its component's definition states it.
Rule RuleOf(const GObject& o) {
    Rule r;
    const GComponent* owner = o.Parent();
    if (!owner || !owner->Def()) return r;
    for (const ChildDef& c : owner->Def()->children) {
        if (c.name != o.name) continue;
        r.ellipsis = c.attrs.Get("ellipsis") == "true";
        r.shrink = c.attrs.Get("autoSize") == "shrink";
        r.floor = c.attrs.Has("minFontSize");
    }
    return r;
}

// Long values for the variables code fills in: amounts as large as a late game has, names as long as the
// longest pinyin names; other variables keep their English sample.
std::string LongValue(const std::string& var, const std::string& sample) {
    static const std::set<std::string> amounts{"Money", "Price", "Salary", "Asset", "Cash", "Sand", "Num", "Fame"};
    const bool number = !sample.empty() && std::all_of(sample.begin(), sample.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (number && amounts.count(var)) return var == "Fame" || var == "Num" || var == "Sand" ? "12,345" : "12,500,000";
    if (var == "Name" && sample.size() < 14) return "Ouyang Xueqiao";
    return sample;
}

int g_longSamples = 0;  // texts given a longer stand-in, so the test knows they were

// The package's sample person names and dates stand for what the code fills in: the longest of each kind.
std::string LongSamples(std::string text) {
    static const std::pair<std::regex, const char*> samples[] = {
        {std::regex("Zhong Yuechuan|Cheng Yifan|Wang Jianguo|Li Xiuying|Li Weidong"), "Ouyang Xueqiao"},
        {std::regex(R"(\b1 (Jan|Feb) 1997\b)"), "30 Sep 2001"},
        {std::regex(R"(\bQ[14] 1997\b)"), "Q4 2001"},
    };
    for (const auto& [sample, longest] : samples) text = std::regex_replace(text, sample, longest);
    // An amount of four digits or more stands for a late game's, grouped as English writes it.
    static const std::regex amount(R"(([+-]?(?:¥)?)\d{4,})");
    std::smatch m;
    if (std::regex_match(text, m, amount)) text = m[1].str() + "12,500,000";
    return text;
}

void FillVariables(GComponent& c) {
    static const std::regex var(R"(\{([A-Za-z]+)=([^}]*)\})");
    for (GObject* o : c.Children()) {
        if (auto* t = o->As<GTextField>(); t && !o->As<GTextInput>()) {
            if (const std::string longer = LongSamples(t->Text()); longer != t->Text()) {
                t->SetText(longer);
                ++g_longSamples;
            }
            const std::string text = t->Text();
            for (auto it = std::sregex_iterator(text.begin(), text.end(), var); it != std::sregex_iterator(); ++it)
                t->SetVar((*it)[1].str(), LongValue((*it)[1].str(), (*it)[2].str()));
        }
        if (auto* sub = o->As<GComponent>()) FillVariables(*sub);
    }
}

struct Ink {
    Rect r;
    std::string path;
    GObject* within;  // the child of the component being compared that holds this text
};

class EnglishFit : public ShippedPackagesTest {
protected:
    void SetUp() override {
        ShippedPackagesTest::SetUp();
        Text::SetCurrent(Lang::En);
    }
    void TearDown() override {
        ShippedPackagesTest::TearDown();
        Text::SetCurrent(was);
    }

    // The widest line of a text as drawn at this scale (each run at the rounded device size), in layout units.
    static float DrawnWidth(const LaidLine& line, const TextLayoutResult& lay, float scale) {
        const float px = std::round(lay.fontSize * scale);
        float end = 0;
        for (const LaidRun& run : line.runs) end = std::max(end, run.x + fonts->Measure(run.text, px, run.bold) / scale);
        return end;
    }

    // Problems of one text field, and where its ink lies in its parent's coordinates.
    static void CheckText(GTextField& t, float scale, std::vector<std::string>& errors, Rect& ink) {
        const TextLayoutResult& lay = t.Lines();
        std::string oneLine = t.DisplayText();
        std::replace(oneLine.begin(), oneLine.end(), '\n', '/');
        const std::string what = t.Path() + " [" + t.Parent()->Def()->name + "." + t.name + "] \"" + oneLine + "\"";
        const Rule rule = RuleOf(t);
        if (lay.truncated && !rule.ellipsis) errors.push_back(what + ": cut with \"…\" but the field has no ellipsis rule");
        if (rule.shrink && !rule.floor && lay.fontSize < t.FontSize()) errors.push_back(what + ": shrinks without a floor (minFontSize)");
        float left = 1e9f, right = -1e9f;
        for (const LaidLine& line : lay.lines) {
            const float w = DrawnWidth(line, lay, scale);
            const float x0 = t.Width() - line.width;  // right-aligned offset; centred and left below
            float x = 0;
            const std::string align = [&] {
                for (const ChildDef& c : t.Parent()->Def()->children)
                    if (c.name == t.name) return c.attrs.Get("align", "left");
                return std::string("left");
            }();
            if (align == "center") x = x0 / 2;
            else if (align == "right") x = x0;
            left = std::min(left, x);
            right = std::max(right, x + w);
        }
        if (lay.lines.empty()) return;
        // Drawn at a scaled size the type is rounded to whole pixels, which can make a line that fits a
        // little wider than its box; that much the toolkit cannot avoid.
        const float px = lay.fontSize * scale;
        const float rounding = std::abs(std::round(px) / px - 1) * t.Width();
        if (left < -kSlack - rounding || right > t.Width() + kSlack + rounding)
            errors.push_back(what + ": drawn " + std::to_string(static_cast<int>(right - left)) + " wide in a box " +
                             std::to_string(static_cast<int>(t.Width())) + " wide");
        float top = 0;
        const std::string valign = [&] {
            for (const ChildDef& c : t.Parent()->Def()->children)
                if (c.name == t.name) return c.attrs.Get("valign", "top");
            return std::string("top");
        }();
        if (valign == "middle") top = (t.Height() - lay.height) / 2;
        else if (valign == "bottom") top = t.Height() - lay.height;
        // One line may stand taller than its box by the line's leading (the box is drawn round the type);
        // a second line below the box is text outside it.
        const float leading = lay.lines.size() > 1 ? kSlack : std::max(kSlack, lay.lineHeight - lay.fontSize * 0.8f);
        if (top < -leading || top + lay.height > t.Height() + leading)
            errors.push_back(what + ": " + std::to_string(lay.lines.size()) + " lines, " + std::to_string(static_cast<int>(lay.height)) +
                             " high in a box " + std::to_string(static_cast<int>(t.Height())) + " high");
        // A word broken inside (no space, no line break where the lines meet).
        const std::string shown = t.DisplayText();
        auto lineText = [](const LaidLine& l) {
            std::string s;
            for (const auto& r : l.runs) s += r.text;
            return s;
        };
        for (std::size_t i = 0; i + 1 < lay.lines.size(); ++i) {
            const std::string a = lineText(lay.lines[i]), b = lineText(lay.lines[i + 1]);
            if (a.empty() || b.empty() || !std::isalnum(static_cast<unsigned char>(a.back())) || !std::isalnum(static_cast<unsigned char>(b.front())))
                continue;
            std::size_t wa = a.size();
            while (wa > 0 && std::isalnum(static_cast<unsigned char>(a[wa - 1]))) --wa;
            std::size_t wb = 0;
            while (wb < b.size() && std::isalnum(static_cast<unsigned char>(b[wb]))) ++wb;
            if (shown.find(a.substr(wa) + b.substr(0, wb)) != std::string::npos)
                errors.push_back(what + ": breaks the word \"" + a.substr(wa) + b.substr(0, wb) + "\" across two lines");
        }
        // The type itself, without the leading above and below each line: texts set close together touch
        // only at their line boxes.
        const float lead = std::max(0.f, lay.lineHeight - lay.fontSize) / 2;
        ink = {t.X() + left, t.Y() + top + lead, right - left, lay.height - 2 * lead};
    }

    // Checks every shown text under c and the overlaps among c's own texts and those of its children.
    static void CheckTree(GComponent& c, float scale, std::vector<std::string>& errors, std::vector<Ink>* up) {
        std::vector<Ink> inks;
        for (GObject* o : c.Children()) {
            if (!o->Shown() || o->Alpha() <= 0.01f) continue;
            if (auto* t = o->As<GTextField>(); t && !o->As<GTextInput>() && !t->DisplayText().empty()) {
                Rect ink{};
                CheckText(*t, scale, errors, ink);
                if (ink.w > 0) inks.push_back({ink, t->Path(), o});
            }
            if (auto* sub = o->As<GComponent>()) {
                std::vector<Ink> inner;
                CheckTree(*sub, scale, errors, &inner);
                if (sub->GetOverflow() == Overflow::Visible && std::abs(sub->ScaleX() - 1) < 0.01f && std::abs(sub->ScaleY() - 1) < 0.01f)
                    for (Ink& i : inner) inks.push_back({{i.r.x + sub->X(), i.r.y + sub->Y(), i.r.w, i.r.h}, i.path, o});
            }
        }
        for (std::size_t i = 0; i < inks.size(); ++i)
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                if (inks[i].within == inks[j].within && inks[i].within->As<GComponent>()) continue;  // checked inside
                const Rect& a = inks[i].r;
                const Rect& b = inks[j].r;
                const float ox = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                const float oy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                if (ox > 2 && oy > 2) errors.push_back(inks[i].path + " and " + inks[j].path + " overlap");
            }
        if (up)  // the parent compares its texts with this one's own
            for (const Ink& i : inks)
                if (!i.within->As<GComponent>()) up->push_back(i);
    }

    Lang was = Text::Current();
};

}  // namespace

TEST_F(EnglishFit, EveryComponentFitsItsEnglishOnEveryPageAtTheDesignSizeAndOnANarrowPhone) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& p : UIPackage::Packages())
        for (const auto& n : p->Def().order)
            if (!p->Find(n)->abstract) all.emplace_back(p->Name(), n);
    ASSERT_GT(all.size(), 200u);
    std::set<std::string> reported;
    int states = 0;
    for (const auto& size : kSizes) {
        for (const auto& [pkg, name] : all) {
            GRoot& root = GRoot::inst();
            root.SetWindowSize(size.w, size.h);
            auto* obj = dynamic_cast<GComponent*>(UIPackage::CreateObject(pkg, name));
            ASSERT_NE(obj, nullptr) << name;
            const ComponentDef* def = UIPackage::GetByName(pkg)->Find(name);
            const bool window = def->width >= UIConfig::designWidth && def->height >= UIConfig::designHeight;
            if (window) obj->ShowUI();
            else root.AddChild(obj);
            FillVariables(*obj);
            // The authored pages, then each page of each page switch in turn.
            std::vector<std::pair<int, int>> pages{{-1, 0}};
            for (int ci = 0; ci < obj->NumControllers(); ++ci)
                for (int pi = 0; pi < obj->GetControllerAt(ci)->PageCount(); ++pi) pages.emplace_back(ci, pi);
            std::vector<int> authored;
            for (int ci = 0; ci < obj->NumControllers(); ++ci) authored.push_back(obj->GetControllerAt(ci)->SelectedIndex());
            for (const auto& [ci, pi] : pages) {
                for (int k = 0; k < obj->NumControllers(); ++k) obj->GetControllerAt(k)->SetSelectedIndex(authored[k]);
                if (ci >= 0) obj->GetControllerAt(ci)->SetSelectedIndex(pi);
                root.Update(0);
                root.Layout();
                ++states;
                std::vector<std::string> errors;
                CheckTree(*obj, root.ContentScale(), errors, nullptr);
                const std::string page = ci < 0 ? "" : " (page " + obj->GetControllerAt(ci)->name + "=" + obj->GetControllerAt(ci)->PageName(pi) + ")";
                for (const auto& e : errors)
                    if (reported.insert(std::string(size.name) + e).second) ADD_FAILURE() << pkg << "/" << name << " at " << size.name << page << ": " << e;
            }
            if (window) obj->RemoveUI();
            else obj->Dispose();
            root.Update(0);
        }
    }
    EXPECT_GT(states, 600);
    EXPECT_GT(g_longSamples, 200);
}
