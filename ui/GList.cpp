/*
 * Builds items from package components, reuses them through a pool and places them in lines or a
 * flow. Adding or removing through the pool, or setting the count, only marks the list dirty;
 * Layout, ScrollToView and ResizeToFit run ArrangeItems first when that mark is set. Clicks on
 * items are wired once, when an item is made, and stay wired while it moves in and out of the
 * pool.
 */
#include "ui/GList.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "ui/GButton.h"
#include "ui/GScrollBar.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"
#include "ui/ScrollPane.h"
#include "ui/UIPackage.h"

GList::GList() { SetOverflow(Overflow::Scroll, true, false); }

// Pooled items are no longer children, so the list itself has to delete them.
GList::~GList() {
    for (GObject* p : pool_) delete p;
}

GObject* GList::MakeItem(std::string_view url) {
    const std::string u = url.empty() ? defaultItem : std::string(url);
    if (u.empty()) throw PlainError("list " + Path() + " has no default item");
    GObject* o = nullptr;
    if (u.starts_with("ui://")) {
        o = UIPackage::CreateObjectFromURL(u);
    } else {
        UIPackage* pkg = UIPackage::GetById(packageId_);
        const ComponentDef* d = pkg ? pkg->Find(u) : nullptr;
        if (!d) throw PlainError("list " + Path() + ": no item component '" + u + "'");
        o = UIPackage::CreateFromDef(*d);
    }
    WireItem(o);
    return o;
}

void GList::WireItem(GObject* item) {
    item->onClick.Add([this, item](EventContext&) {
        // The handler outlives the item's stay in the list, so clicks are ignored while the item
        // is pooled or has another parent.
        if (item->Parent() != this) return;
        // Clears the other selectable buttons before listeners hear of the click. The clicked
        // item's own state is not touched here.
        if (selectionMode == ListSelection::Single)
            for (GObject* c : children_)
                if (auto* b = c->As<GButton>(); b && c != item && b->mode != ButtonMode::Common) b->SetSelected(false);
        onClickItem.Raise(item);
    });
}

GObject* GList::GetFromPool(std::string_view url) {
    // Only requests for the default item use the pool, last returned first. A named url always
    // builds a new item.
    if (url.empty() && !pool_.empty()) {
        GObject* o = pool_.back();
        pool_.pop_back();
        return o;
    }
    return MakeItem(url);
}

GObject* GList::AddItemFromPool(std::string_view url) {
    GObject* o = GetFromPool(url);
    AddChild(o);
    dirty_ = true;
    return o;
}

void GList::ReturnToPool(GObject* item) {
    if (item) pool_.push_back(item);
}

void GList::RemoveChildToPool(GObject* item) {
    RemoveChild(item, false);
    ReturnToPool(item);
    dirty_ = true;
}

void GList::RemoveChildrenToPool() {
    while (!children_.empty()) RemoveChildToPool(children_.back());
}

// Surplus items leave from the end, so the rest keep their indexes: going from 5 to 3 pools items
// 4 and 3, then renders 0 to 2. Nothing here resets a reused item, so the renderer should set
// everything that can differ between rows.
void GList::SetNumItems(int n) {
    n = std::max(0, n);
    while (NumChildren() > n) RemoveChildToPool(children_.back());
    while (NumChildren() < n) AddItemFromPool();
    dirty_ = true;
    if (itemRenderer)
        for (int i = 0; i < n; ++i) itemRenderer(i, children_[static_cast<std::size_t>(i)]);
}

// The first selected button's index, or -1 when there is none; items that are not buttons are
// passed over.
int GList::SelectedIndex() const {
    for (int i = 0; i < NumChildren(); ++i)
        if (auto* b = children_[static_cast<std::size_t>(i)]->As<GButton>(); b && b->Selected()) return i;
    return -1;
}

// Sets every button's state, so an index that matches none, such as -1, clears the selection.
void GList::SetSelectedIndex(int index) {
    for (int i = 0; i < NumChildren(); ++i)
        if (auto* b = children_[static_cast<std::size_t>(i)]->As<GButton>()) {
            // The click handler in WireItem skips Common buttons; as Radio, this one is also
            // cleared when another item is clicked.
            if (b->mode == ButtonMode::Common) b->mode = ButtonMode::Radio;
            b->SetSelected(i == index);
        }
}

void GList::ClearSelection() { SetSelectedIndex(-1); }

std::vector<int> GList::Selection() const {
    std::vector<int> out;
    for (int i = 0; i < NumChildren(); ++i)
        if (auto* b = children_[static_cast<std::size_t>(i)]->As<GButton>(); b && b->Selected()) out.push_back(i);
    return out;
}

void GList::ArrangeItems() {
    dirty_ = false;
    const float viewW = w_ - margin_.left - margin_.right, viewH = h_ - margin_.top - margin_.bottom;
    float x = 0, y = 0, lineSize = 0;
    int inLine = 0;
    for (GObject* c : children_) {
        // Hidden items take no room and leave no gap.
        if (!c->Visible()) continue;
        // An item may change its size during its own layout, so that runs before its size is used
        // below.
        c->Layout();
        switch (layout) {
            case ListLayout::Column:
                c->SetXY(0, y);
                y += c->Height() + lineGap;
                break;
            case ListLayout::Row:
                c->SetXY(x, 0);
                x += c->Width() + columnGap;
                break;
            case ListLayout::FlowHorizontal:
                // Wraps after lineCount items, or when the next one would not fit. With a 300 wide
                // view, items of 100 and a gap of 10, the third would end at 320 and starts a new
                // line. The half unit absorbs rounding, and inLine > 0 lets an item wider than the
                // view still have a line of its own.
                if (inLine > 0 && ((lineCount > 0 && inLine >= lineCount) || (lineCount == 0 && x + c->Width() > viewW + 0.5f))) {
                    x = 0;
                    y += lineSize + lineGap;
                    lineSize = 0;
                    inLine = 0;
                }
                c->SetXY(x, y);
                x += c->Width() + columnGap;
                // The tallest item in the line decides where the next line starts.
                lineSize = std::max(lineSize, c->Height());
                ++inLine;
                break;
            case ListLayout::FlowVertical:
                // The same rule with the axes swapped: items run down, and each new column starts
                // past the widest item of the last one.
                if (inLine > 0 && ((lineCount > 0 && inLine >= lineCount) || (lineCount == 0 && y + c->Height() > viewH + 0.5f))) {
                    y = 0;
                    x += lineSize + columnGap;
                    lineSize = 0;
                    inLine = 0;
                }
                c->SetXY(x, y);
                y += c->Height() + lineGap;
                lineSize = std::max(lineSize, c->Width());
                ++inLine;
                break;
        }
    }
    boundsDirty_ = true;
}

void GList::Layout() {
    if (dirty_) ArrangeItems();
    GComponent::Layout();
}

void GList::ScrollToView(int index, bool animated) {
    if (dirty_) ArrangeItems();
    if (GObject* c = GetChildAt(index); c && scrollPane_) {
        GComponent::Layout();
        scrollPane_->ScrollToView(c, animated);
    }
}

// Measures to the far edge of item n - 1 and adds the margins: three 40 high items with a gap of 5
// end at 90 + 40 = 130. A negative n, or one not below the item count, takes the bounds of all the
// content. A row changes the width, other layouts the height.
void GList::ResizeToFit(int n) {
    if (dirty_) ArrangeItems();
    const Rect b = ContentBounds();
    if (n < 0 || n >= NumChildren()) {
        if (layout == ListLayout::Row) SetWidth(b.w + margin_.left + margin_.right);
        else SetHeight(b.h + margin_.top + margin_.bottom);
        return;
    }
    GObject* last = GetChildAt(std::max(0, n - 1));
    if (layout == ListLayout::Row) SetWidth(n == 0 ? 0 : last->X() + last->Width() + margin_.left + margin_.right);
    else SetHeight(n == 0 ? 0 : last->Y() + last->Height() + margin_.top + margin_.bottom);
}

void GList::Setup(const ChildDef& def, GComponent& owner) {
    // Must be known before items or a scroll bar are created below, since their plain names are
    // looked up in this package.
    if (owner.Def()) packageId_ = owner.Def()->package;
    GObject::Setup(def, owner);
    const Attrs& a = def.attrs;
    try {
        if (auto* v = a.Find("layout")) {
            const std::string& l = *v;
            layout = l == "column" ? ListLayout::Column : l == "row" ? ListLayout::Row : l == "grid" || l == "flowH" ? ListLayout::FlowHorizontal
                   : l == "flowV" ? ListLayout::FlowVertical : throw PlainError("layout is column, row, grid (flowH) or flowV");
        }
        if (auto* v = a.Find("lineGap")) lineGap = ParseFloat(*v);
        if (auto* v = a.Find("colGap")) columnGap = ParseFloat(*v);
        if (auto* v = a.Find("columns")) lineCount = ParseCount(*v, kMaxPackageItems);
        // Shares lineCount with columns, so rows wins if both are given.
        if (auto* v = a.Find("rows")) lineCount = ParseCount(*v, kMaxPackageItems);
        if (auto* v = a.Find("margin")) margin_ = ParseInsets(*v);
        if (auto* v = a.Find("selection")) selectionMode = *v == "multiple" ? ListSelection::Multiple : *v == "none" ? ListSelection::None : ListSelection::Single;
        const std::string ov = a.Get("overflow", "scroll");
        if (ov == "visible") SetOverflow(Overflow::Visible);
        else if (ov == "hidden") SetOverflow(Overflow::Hidden);
        else {
            // These two layouts grow sideways, so they scroll horizontally by default.
            const bool horizontal = layout == ListLayout::Row || layout == ListLayout::FlowVertical;
            const std::string dir = a.Get("scroll", horizontal ? "horizontal" : "vertical");
            // A direction other than the two names turns on both axes.
            SetOverflow(Overflow::Scroll, dir != "horizontal", dir != "vertical");
        }
        // Must come before the design-time items below, which are made from it.
        if (auto* v = a.Find("item")) defaultItem = *v;
        // Read after the overflow, which decides whether there is a pane to attach the bar to.
        if (auto* v = a.Find("scrollBar"); v && scrollPane_) {
            UIPackage* pkg = UIPackage::GetById(packageId_);
            const ComponentDef* d = pkg ? pkg->Find(*v) : nullptr;
            if (!d) throw PlainError("no scroll bar component '" + *v + "'");
            auto* bar = dynamic_cast<GScrollBar*>(UIPackage::CreateFromDef(*d));
            if (!bar) throw PlainError("'" + *v + "' is not a scroll bar");
            scrollPane_->SetScrollBar(bar);
        }
        // Design-time items, so the layout previews with content; the code sets the real count.
        if (auto* v = a.Find("items")) SetNumItems(ParseCount(*v, kMaxPackageItems));
        opaque = true;
    } catch (const PlainError& e) {
        throw PlainError((owner.Def() ? owner.Def()->file : std::string()) + ":" + std::to_string(def.line) + " (" + def.name + "): " + e.what());
    }
}
