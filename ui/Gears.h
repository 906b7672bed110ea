#pragma once
// The page-dependent looks of one child: on which pages it is shown, and what it looks like on which
// page. Values not set by any page keep the child's own (as authored) value.
#include <optional>
#include <string>
#include <vector>

#include "ui/Geometry.h"

class Attrs;
class Controller;
class GObject;

struct PageProps {
    std::optional<Vec2> xy, size, scale;
    std::optional<float> alpha;
    std::optional<Color> color;
    std::optional<std::string> text, icon;

    // Reads xy, size, scale, alpha, color, text, icon; throws PlainError naming `where` on bad values.
    static PageProps Read(const Attrs& a, const std::string& where);
    void Override(const PageProps& o);
};

class GearSet {
public:
    struct Display {
        Controller* controller;
        std::vector<int> pages;
    };
    struct Entry {
        Controller* controller;
        std::vector<int> pages;
        PageProps props;
    };

    void AddDisplay(Controller* c, std::vector<int> pages);
    void AddEntry(GObject& owner, Controller* c, std::vector<int> pages, PageProps props);
    [[nodiscard]] bool Uses(const Controller* c) const;
    // Recomputes the child's shown state and looks from every controller's current page.
    void Apply(GObject& owner) const;

private:
    std::vector<Display> display_;
    std::vector<Entry> entries_;
    PageProps defaults_;  // the child's own values of every property some page sets
};
