/*
 * Stores which page is selected, has the owner re-apply its children's looks on a change, and only
 * then tells listeners. The setters all end in Select, page names being resolved by PageIndex
 * first, and differ only in whether onChanged is raised.
 */
#include "ui/Controller.h"

#include <charconv>

#include "core/Error.h"
#include "ui/GComponent.h"

Controller::Controller(GComponent* owner, std::string n, std::vector<std::string> pages)
    : name(std::move(n)), owner_(owner), pages_(std::move(pages)) {}

const std::string& Controller::SelectedPage() const {
    static const std::string none;
    // selected_ starts at 0 even when there are no pages, so the range check is needed for an
    // empty set.
    return selected_ >= 0 && selected_ < PageCount() ? pages_[static_cast<std::size_t>(selected_)] : none;
}

int Controller::PageIndex(std::string_view page) const {
    // Names win over numbers: with pages "1" and "a", asking for "1" gives index 0.
    for (int i = 0; i < PageCount(); ++i)
        if (pages_[static_cast<std::size_t>(i)] == page) return i;
    int v = -1;
    auto [p, ec] = std::from_chars(page.data(), page.data() + page.size(), v);
    if (ec == std::errc{} && p == page.data() + page.size() && v >= 0 && v < PageCount()) return v;
    return -1;
}

void Controller::SetSelectedIndex(int index) { Select(index, true); }
void Controller::SetSelectedIndexQuiet(int index) { Select(index, false); }

void Controller::SetSelectedPage(std::string_view page) {
    const int i = PageIndex(page);
    if (i < 0) throw PlainError("page switch " + name + " has no page '" + std::string(page) + "'");
    SetSelectedIndex(i);
}

void Controller::Select(int index, bool raise) {
    if (index < 0 || index >= PageCount())
        throw PlainError("page switch " + name + (owner_ ? " of " + owner_->Path() : std::string()) + " has no page " +
                         std::to_string(index) + " (it has " + std::to_string(PageCount()) + ")");
    // Stopping here also ends the loop between a radio button and its page switch, which set each
    // other.
    if (index == selected_) return;
    previous_ = selected_;
    selected_ = index;
    if (owner_) owner_->ApplyController(*this);
    if (raise) onChanged.Raise(*this);
}
