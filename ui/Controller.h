#pragma once
// A page switch: a component's named set of pages, one selected at a time. Changing the page re-applies
// the looks its children declared for it (shown or hidden, moved, recoloured, retitled) and raises
// onChanged.
#include <string>
#include <string_view>
#include <vector>

#include "core/Signal.h"

class GComponent;

class Controller {
public:
    Controller(GComponent* owner, std::string name, std::vector<std::string> pages);

    std::string name;

    [[nodiscard]] int SelectedIndex() const { return selected_; }
    // Throws PlainError for an index outside the pages: a layout and its code disagree.
    void SetSelectedIndex(int index);
    [[nodiscard]] const std::string& SelectedPage() const;
    void SetSelectedPage(std::string_view page);
    [[nodiscard]] int PreviousIndex() const { return previous_; }
    [[nodiscard]] int PageCount() const { return static_cast<int>(pages_.size()); }
    [[nodiscard]] const std::string& PageName(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] int PageIndex(std::string_view page) const;  // by name or decimal index; -1 when none
    [[nodiscard]] GComponent* Owner() const { return owner_; }

    // Selects without raising onChanged (a button reflecting its own state).
    void SetSelectedIndexQuiet(int index);

    Signal<Controller&> onChanged;

private:
    void Select(int index, bool raise);
    GComponent* owner_;
    std::vector<std::string> pages_;
    int selected_ = 0, previous_ = -1;
};
