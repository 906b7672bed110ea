#pragma once
// The UI package as read from its XML files: one file per component, plus the package's _styles.xml
// (palette, type sizes, shared looks) and package.xml (name, id, resource). Looks, "@" references and
// component inheritance ("base") are resolved while reading, so a definition holds final attribute
// strings. Used by the toolkit to build objects and by the binding generator; needs only pugixml.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An element's attributes in document order. Small: a linear search beats a map here.
class Attrs {
public:
    [[nodiscard]] const std::string* Find(std::string_view key) const;
    [[nodiscard]] std::string Get(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] bool Has(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string_view key, std::string value);
    void Erase(std::string_view key);
    void MergeFrom(const Attrs& other);  // other's values win
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& Items() const { return items_; }

private:
    std::vector<std::pair<std::string, std::string>> items_;
};

// One page-dependent look of a child: on these pages of this controller, these attributes apply.
struct GearDef {
    std::string controller;
    std::vector<std::string> pages;  // page names or indices, as written
    Attrs props;
    Attrs textIds;  // text attribute -> its id in the text tables (see TextId)
};

struct ChildDef {
    std::string kind;  // graph, image, text, richtext, input, loader, list, group, movieclip, component
    std::string name;
    std::string src;   // component a "component" child instantiates (name within the package)
    Attrs attrs;         // final: the looks' attributes, then the element's own
    std::string looks;   // as written (look="a b"), so a derived component can swap them
    Attrs own;           // the element's own attributes, "@" references resolved
    // pages="c1:0,2" — the child is shown only on those pages (several controllers: all must agree)
    std::vector<GearDef> display;
    std::vector<GearDef> gears;  // <on c="c1" page="1" .../>
    // Each text attribute it has (text, title, selectedTitle, prompt) -> the id of that text in the text
    // tables; an inherited child keeps its base's ids, except where a <set> gives it a text of its own.
    Attrs textIds;
    int line = 0;
};

struct ControllerDef {
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
};

struct TransitionItemDef {
    std::string target;  // child name; empty = the component itself
    std::string prop;    // xy, size, scale, alpha, color, visible
    float at = 0, dur = 0;
    std::string from, to, ease;
};

struct TransitionDef {
    std::string name;
    bool autoPlay = false;
    int times = 1;  // -1 = forever
    float delay = 0;
    std::vector<TransitionItemDef> items;
};

struct ComponentDef {
    std::string package, name, id, kind = "component", base, file;
    bool abstract = false;  // a template other components take as base; never made on its own
    bool copyOfBase = false;  // its file names only its base: the same component under another name
    float width = 0, height = 0;
    Attrs attrs;  // component-level settings (overflow, opaque, mode, title, ...)
    Attrs textIds;  // its own text attributes (a button's title) -> their ids, as on a child
    std::vector<ControllerDef> controllers;
    std::vector<ChildDef> children;
    std::vector<TransitionDef> transitions;

    [[nodiscard]] std::string Url() const;        // ui://<package id><item id>
    [[nodiscard]] std::string ClassName() const;  // UI_ + name with '-' as '_'
};

struct PackageDef {
    std::string name, id, resource, dir;
    std::map<std::string, ComponentDef> components;
    std::vector<std::string> order;  // component names in file-name order, for stable output
    [[nodiscard]] const ComponentDef* Find(std::string_view name) const;
};

// A package read as its components are first asked for: package.xml and the list of component files at
// once, _styles.xml with the first component, then each component's file, with its bases and what it
// contains, on first use. A component is checked as ReadDir checks it when it is read; ReadAll reads the
// rest and adds the checks over the whole package (item ids used twice). Not thread-safe.
class LazyPackage {
public:
    // Reads package.xml, lists the folder and checks that every file of it is well-formed XML with its
    // root element in place: a truncated or garbage file is a PlainError naming it and its line now, not
    // when a window first uses it. (What the components say is read when they are first asked for.)
    explicit LazyPackage(const std::string& dir);
    ~LazyPackage();
    LazyPackage(const LazyPackage&) = delete;
    LazyPackage& operator=(const LazyPackage&) = delete;

    // What has been read so far; order lists every component from the start.
    [[nodiscard]] const PackageDef& Def() const { return def_; }
    // The component of that name, read now if it was not yet; nullptr when the package has none. Throws
    // PlainError naming the file and line when its file (or a base's, or a contained one's) is malformed.
    const ComponentDef* Find(std::string_view name);
    // The same by item id.
    const ComponentDef* FindById(std::string_view id);
    void ReadAll();
    // Component files parsed so far.
    [[nodiscard]] std::size_t FilesRead() const;

private:
    struct State;
    std::unique_ptr<State> st_;
    PackageDef def_;
};

class PackageReader {
public:
    // Reads a package folder whole. Throws PlainError naming the file and line on any malformed input.
    static std::unique_ptr<PackageDef> ReadDir(const std::string& dir);
    // Only package.xml: name, id and resource (components and looks left empty), to find a package fast.
    static PackageDef ReadHeader(const std::string& dir);
    // Stable short item id from a component name, used when a file gives none.
    static std::string DefaultItemId(std::string_view name);
};

// The attributes that hold a text the player reads, and the id such a text has in the text tables:
//   pkg.<Package>.<Component>.<attr>                     the component's own (a button's title)
//   pkg.<Package>.<Component>.<child>.<attr>             a child's, or an inherited child's given by <set>
//   pkg.<Package>.<Component>.<child>.<c>.<page>.<attr>  a page look <on c="c1" page="1,2"> ("1_2")
// tools/uitext/package_texts.py keeps assets/text/package.json in step with the same ids.
inline constexpr std::string_view kTextAttrs[] = {"text", "title", "selectedTitle", "prompt"};
std::string TextId(std::string_view package, std::string_view component, std::string_view path, std::string_view attr);
// A copy of a component whose texts are those of the text tables in that language (where the tables
// have the text, which textOf answers; nullptr keeps the package's own).
ComponentDef LocalizedDef(const ComponentDef& def, const std::string* (*textOf)(std::string_view id));

// Kind names accepted for components and children, so the checker and generator agree.
bool IsComponentKind(std::string_view kind);
bool IsChildKind(std::string_view kind);
