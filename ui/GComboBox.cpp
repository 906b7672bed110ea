/*
 * Keeps item texts, a parallel list of values and one chosen index, and shows the chosen text in
 * the title child. Construction hooks a click to ShowDropdown, which builds the popup on first use
 * and refills its rows at each opening. A tapped row goes to ChooseItem, which closes the popup,
 * stores the index and raises onChanged; the setters change the choice without raising it.
 */
#include "ui/GComboBox.h"

#include <algorithm>

#include "core/Error.h"
#include "core/Log.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/GRoot.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"
#include "ui/UIPackage.h"

// An open popup is also a child of the root, so it is detached without disposal first; the delete
// here is then its only release.
GComboBox::~GComboBox() {
    if (dropdown_) {
        if (dropdown_->Parent()) dropdown_->Parent()->RemoveChild(dropdown_, false);
        delete dropdown_;
    }
}

// A choice past the new end, or none at all, falls back to the first item: index 4 with three new
// items becomes 0. An empty list leaves -1.
void GComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
    if (selected_ < 0 && !items_.empty()) selected_ = 0;
    UpdateTitle();
}

void GComboBox::SetSelectedIndex(int index) {
    selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    UpdateTitle();
}

std::string GComboBox::Value() const {
    return selected_ >= 0 && selected_ < static_cast<int>(values_.size()) ? values_[static_cast<std::size_t>(selected_)] : std::string();
}

// The first match wins among duplicates, and its position must also exist in items_, or the choice
// becomes -1.
void GComboBox::SetValue(std::string_view v) {
    auto it = std::find(values_.begin(), values_.end(), v);
    SetSelectedIndex(it == values_.end() ? -1 : static_cast<int>(it - values_.begin()));
}

std::string GComboBox::Text() const { return title_ ? title_->Text() : std::string(); }
void GComboBox::SetText(std::string_view t) {
    if (title_) title_->SetText(t);
}

void GComboBox::UpdateTitle() {
    // A non-negative selected_ lies inside items_, since SetItems and SetSelectedIndex turn other
    // indexes away.
    if (title_) title_->SetText(selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)] : std::string());
}

void GComboBox::ChooseItem(int index) {
    GRoot::inst().HidePopup(dropdown_);
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    SetSelectedIndex(index);
    onChanged.Raise();
}

void GComboBox::ShowDropdown() {
    if (items_.empty()) return;
    if (!dropdown_) {
        const ComponentDef* d = def_ ? UIPackage::GetById(def_->package)->Find(popupName_) : nullptr;
        if (!d) {
            Log::Warn("choice box {} has no popup component '{}'", Path(), popupName_);
            return;
        }
        dropdown_ = UIPackage::CreateFromDef(*d);
        dropdown_->name = popupName_;  // shown on the root, where a script finds it by this name
        list_ = dynamic_cast<GList*>(dropdown_->GetChild("list"));
        if (!list_) throw PlainError("popup " + popupName_ + " has no list child named list");
        // Connected once, when the popup is created; a row's child index serves as its item index.
        list_->onClickItem.Add([this](GObject* item) { ChooseItem(list_->GetChildIndex(item)); });
    }
    list_->itemRenderer = [this](int i, GObject* item) {
        item->SetText(items_[static_cast<std::size_t>(i)]);
        if (auto* b = item->As<GButton>()) {
            b->mode = ButtonMode::Radio;
            b->SetSelected(i == selected_);
        }
    };
    list_->SetNumItems(static_cast<int>(items_.size()));
    list_->ArrangeItems();
    // Height of the popup around its list, taken before the list is resized: popup 200 and list
    // 180 give 20, so a list fitted to 120 makes the popup 140.
    const float extra = dropdown_->Height() - list_->Height();
    const int shown = std::min(visibleItemCount, static_cast<int>(items_.size()));
    list_->ResizeToFit(shown);
    dropdown_->SetSize(Width(), list_->Height() + std::max(0.f, extra));
    list_->SetWidth(Width() - (dropdown_->Width() - list_->Width()) + (Width() - dropdown_->Width()));
    // Each row as wide as the list, so that the chosen row's highlight reaches its right edge (the scroll
    // bar lies over it) in a box wider than the package's row.
    for (int i = 0; i < list_->NumItems(); ++i) list_->GetChildAt(i)->SetWidth(list_->Width());
    GRoot::inst().ShowPopup(dropdown_, this);
    // With nothing chosen (-1) the list opens at its first row.
    list_->ScrollToView(std::max(0, selected_));
}

void GComboBox::ConstructExtension(const ComponentDef& xml) {
    title_ = GetChild("title");
    popupName_ = xml.attrs.Get("popup");
    if (auto* v = xml.attrs.Find("visibleItemCount")) visibleItemCount = static_cast<int>(ParseFloat(*v));
    onClick.Add([this](EventContext&) { ShowDropdown(); });
}

void GComboBox::SetupExtension(const ChildDef& def) {
    if (auto* v = def.attrs.Find("items")) SetItems(SplitWords(*v));
    if (auto* v = def.attrs.Find("values")) SetValues(SplitWords(*v));
}
