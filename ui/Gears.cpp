/*
 * Gives an object looks that depend on the selected pages of its controllers. PageProps::Read
 * parses the settings of one look, and AddEntry stores them while saving the object's own value of
 * each property they touch. Apply then starts from those saved values and lays each matching entry
 * over them, so leaving a page restores what it changed. Controllers are held as plain pointers
 * and must outlive their use here.
 */
#include "ui/Gears.h"

#include <algorithm>

#include "core/Error.h"
#include "ui/Controller.h"
#include "ui/GObject.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"

PageProps PageProps::Read(const Attrs& a, const std::string& where) {
    PageProps p;
    try {
        for (const auto& [k, v] : a.Items()) {
            if (k == "xy") p.xy = ParseVec2(v);
            else if (k == "size") p.size = ParseVec2(v);
            else if (k == "scale") p.scale = ParseVec2(v, true);
            else if (k == "alpha") p.alpha = ParseFloat(v);
            else if (k == "color" || k == "fill") p.color = ParseColor(v);
            else if (k == "text" || k == "title") p.text = v;
            else if (k == "icon" || k == "url" || k == "src") p.icon = v;
            else throw PlainError("a page cannot set '" + k + "' (xy size scale alpha color text icon)");
        }
    } catch (const PlainError& e) {
        // Adds the place to errors from both bad values and unknown keys.
        throw PlainError(where + ": " + e.what());
    }
    return p;
}

// Unset fields are skipped, so the layer below shows through.
void PageProps::Override(const PageProps& o) {
    if (o.xy) xy = o.xy;
    if (o.size) size = o.size;
    if (o.scale) scale = o.scale;
    if (o.alpha) alpha = o.alpha;
    if (o.color) color = o.color;
    if (o.text) text = o.text;
    if (o.icon) icon = o.icon;
}

void GearSet::AddDisplay(Controller* c, std::vector<int> pages) { display_.push_back({c, std::move(pages)}); }

// An entry has to be added while the object still shows its own values, since these become the
// defaults. Position and size are saved without the relations' part: X 130 with a shift of 30 is
// stored as 100, and if the shift is 50 later, Apply sets 150.
void GearSet::AddEntry(GObject& o, Controller* c, std::vector<int> pages, PageProps props) {
    // The first page look that touches a property remembers the child's own value of it.
    if (props.xy && !defaults_.xy) defaults_.xy = Vec2{o.X() - o.RelationShift().x, o.Y() - o.RelationShift().y};
    if (props.size && !defaults_.size) defaults_.size = Vec2{o.Width() - o.RelationGrowth().x, o.Height() - o.RelationGrowth().y};
    if (props.scale && !defaults_.scale) defaults_.scale = Vec2{o.ScaleX(), o.ScaleY()};
    if (props.alpha && !defaults_.alpha) defaults_.alpha = o.Alpha();
    if (props.color && !defaults_.color) defaults_.color = o.GetColor();
    if (props.text && !defaults_.text) defaults_.text = o.Text();
    if (props.icon && !defaults_.icon) defaults_.icon = o.Icon();
    entries_.push_back({c, std::move(pages), std::move(props)});
}

bool GearSet::Uses(const Controller* c) const {
    return std::any_of(display_.begin(), display_.end(), [c](auto& d) { return d.controller == c; }) ||
           std::any_of(entries_.begin(), entries_.end(), [c](auto& e) { return e.controller == c; });
}

void GearSet::Apply(GObject& o) const {
    bool shown = true;
    // Every display rule must match its controller's page, so one miss hides the object; with no
    // rules it is shown.
    for (const auto& d : display_)
        if (std::find(d.pages.begin(), d.pages.end(), d.controller->SelectedIndex()) == d.pages.end()) shown = false;
    o.gearVisible_ = shown;
    if (entries_.empty()) return;
    PageProps p = defaults_;
    // Later entries win: if two match and set alpha 0.5 and then 0.8, the result is 0.8.
    for (const auto& e : entries_)
        if (std::find(e.pages.begin(), e.pages.end(), e.controller->SelectedIndex()) != e.pages.end()) p.Override(e.props);
    if (p.xy) o.SetXY(p.xy->x + o.RelationShift().x, p.xy->y + o.RelationShift().y);
    if (p.size) o.SetSize(p.size->x + o.RelationGrowth().x, p.size->y + o.RelationGrowth().y);
    if (p.scale) o.SetScale(p.scale->x, p.scale->y);
    if (p.alpha) o.SetAlpha(*p.alpha);
    if (p.color) o.SetColor(*p.color);
    if (p.text) o.SetText(*p.text);
    if (p.icon) o.SetIcon(*p.icon);
}
