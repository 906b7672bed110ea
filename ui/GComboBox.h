#pragma once
// A choice box: shows the chosen item in its child "title"; a tap opens its popup component (attribute
// popup=, with a list child "list" of the item component), where a tap chooses.
#include <string>
#include <vector>

#include "ui/GComponent.h"

class GList;

class GComboBox : public GComponent {
public:
    ~GComboBox() override;

    [[nodiscard]] const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    [[nodiscard]] const std::vector<std::string>& Values() const { return values_; }
    void SetValues(std::vector<std::string> values) { values_ = std::move(values); }
    [[nodiscard]] int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index);  // -1 = nothing chosen
    [[nodiscard]] std::string Value() const;
    void SetValue(std::string_view v);  // chooses the item with that value, or nothing
    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view t) override;
    int visibleItemCount = 8;

    void ShowDropdown();
    [[nodiscard]] GComponent* Dropdown() const { return dropdown_; }
    // Chooses as a tap in the popup does: closes it and raises onChanged.
    void ChooseItem(int index);

    Signal<> onChanged;  // the player chose an item (not raised by SetSelectedIndex)

protected:
    void ConstructExtension(const ComponentDef& xml) override;
    void SetupExtension(const ChildDef& def) override;

private:
    void UpdateTitle();
    std::vector<std::string> items_, values_;
    int selected_ = -1;
    GObject* title_ = nullptr;
    std::string popupName_;
    GComponent* dropdown_ = nullptr;  // owned; lives on the root while open
    GList* list_ = nullptr;
};
