#pragma once
// A list of items made from one component (its default item): set numItems and the item renderer
// fills each. Items are laid out in a column, a row, or a grid that flows across then down (or down
// then across), and scroll with the wheel and by dragging. Removed items wait in a pool for reuse.
#include <functional>
#include <string>
#include <vector>

#include "ui/GComponent.h"

enum class ListLayout { Column, Row, FlowHorizontal, FlowVertical };
enum class ListSelection { Single, Multiple, None };

class GList : public GComponent {
public:
    GList();
    ~GList() override;

    std::string defaultItem;  // component name in the owner's package, or a ui:// address
    std::function<void(int index, GObject* item)> itemRenderer;
    ListLayout layout = ListLayout::Column;
    ListSelection selectionMode = ListSelection::Single;
    float lineGap = 0, columnGap = 0;
    int lineCount = 0;  // columns of a horizontal flow, rows of a vertical one; 0 = as many as fit

    [[nodiscard]] int NumItems() const { return NumChildren(); }
    // Makes exactly n items and runs the renderer on every one of them, in order.
    void SetNumItems(int n);
    void RefreshVirtualList() { SetNumItems(NumItems()); }

    GObject* AddItemFromPool(std::string_view url = {});
    GObject* GetFromPool(std::string_view url = {});
    void ReturnToPool(GObject* item);
    void RemoveChildToPool(GObject* item);
    void RemoveChildrenToPool();

    [[nodiscard]] int SelectedIndex() const;
    void SetSelectedIndex(int index);
    void ClearSelection();
    [[nodiscard]] std::vector<int> Selection() const;
    void ScrollToView(int index, bool animated = false);
    // Size to show n items without scrolling (the whole list when n < 0).
    void ResizeToFit(int n = -1);

    Signal<GObject*> onClickItem;

    void Layout() override;
    void Setup(const ChildDef& def, GComponent& owner) override;
    void ArrangeItems();

private:
    GObject* MakeItem(std::string_view url);
    void WireItem(GObject* item);
    std::vector<GObject*> pool_;
    std::string packageId_;
    bool dirty_ = true;
};
