/*
 * Turns a package directory of XML files into component definitions, with looks, "@" values and
 * base components already worked out. LazyPackage lists and syntax-checks the files when
 * constructed, then reads a component's contents on first use: Find goes through Check, Resolved
 * and Raw to ReadComponent, and keeps the result in def_. ReadComponent handles one file by
 * itself; ResolveBase later merges the base into it, which is why a child keeps its looks and its
 * own attributes apart. Bad input is reported by throwing PlainError with the file's path, and
 * with a line where an element is at hand. PackageReader::ReadDir runs the same path for the whole
 * directory at once.
 */
#include "ui/PackageFormat.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "core/Error.h"
#include "ui/Parse.h"

namespace fs = std::filesystem;

// ---- Attrs -------------------------------------------------------------------------------------------

const std::string* Attrs::Find(std::string_view key) const {
    // A linear search that returns a pointer into items_, so the result must not be held across a
    // Set or Erase on the same object.
    for (const auto& [k, v] : items_)
        if (k == key) return &v;
    return nullptr;
}

std::string Attrs::Get(std::string_view key, std::string_view fallback) const {
    const std::string* v = Find(key);
    return v ? *v : std::string(fallback);
}

void Attrs::Set(std::string_view key, std::string value) {
    // A known key keeps its place in the list and only its value changes, so Items() runs in the
    // order in which keys first appeared and a key is never listed twice by way of Set.
    for (auto& [k, v] : items_)
        if (k == key) {
            v = std::move(value);
            return;
        }
    items_.emplace_back(std::string(key), std::move(value));
}

void Attrs::Erase(std::string_view key) {
    std::erase_if(items_, [key](const auto& kv) { return kv.first == key; });
}

void Attrs::MergeFrom(const Attrs& other) {
    // On a shared key the other side's value wins. The merging below relies on this: the weaker
    // source goes in first and the stronger one last.
    for (const auto& [k, v] : other.items_) Set(k, v);
}

// ---- kinds, names ------------------------------------------------------------------------------------

namespace {
constexpr std::array kComponentKinds{"component", "button", "label", "progress", "slider", "combobox", "scrollbar"};
constexpr std::array kChildKinds{"graph", "image", "text", "richtext", "input", "loader",
                                 "list", "group", "movieclip", "component"};
}  // namespace

bool IsComponentKind(std::string_view kind) {
    return std::find(kComponentKinds.begin(), kComponentKinds.end(), kind) != kComponentKinds.end();
}
bool IsChildKind(std::string_view kind) {
    return std::find(kChildKinds.begin(), kChildKinds.end(), kind) != kChildKinds.end();
}

std::string TextId(std::string_view package, std::string_view component, std::string_view path, std::string_view attr) {
    // For package "Main", component "Login", path "title" and attribute "text" this gives
    // "pkg.Main.Login.title.text". An empty path stands for the component's root and leaves no
    // double dot: "pkg.Main.Login.text". Translations are looked up by these ids, so a change of
    // the format would cut them off from their texts.
    std::string id = "pkg.";
    id.append(package).append(".").append(component);
    if (!path.empty()) id.append(".").append(path);
    return id.append(".").append(attr);
}

ComponentDef LocalizedDef(const ComponentDef& def, const std::string* (*textOf)(std::string_view id)) {
    // Works on a copy, so def keeps its authored texts and can be localized again with another
    // textOf. A null result from textOf leaves the authored text in place, and an id whose
    // attribute is absent adds nothing.
    ComponentDef out = def;
    auto apply = [textOf](Attrs& attrs, const Attrs& ids) {
        for (const auto& [attr, id] : ids.Items())
            if (attrs.Has(attr))
                if (const std::string* t = textOf(id)) attrs.Set(attr, *t);
    };
    apply(out.attrs, def.textIds);
    for (ChildDef& c : out.children) {
        apply(c.attrs, c.textIds);
        // own holds the same text as attrs before looks are mixed in, so both must change together
        // or a later Compose from own would bring the authored text back.
        apply(c.own, c.textIds);
        for (GearDef& g : c.gears) apply(g.props, g.textIds);
    }
    return out;
}



const ComponentDef* PackageDef::Find(std::string_view n) const {
    auto it = components.find(std::string(n));
    return it == components.end() ? nullptr : &it->second;
}

std::string ComponentDef::ClassName() const {
    std::string out = "UI_" + name;
    // A dash cannot stand in a C++ identifier: "my-button" becomes "UI_my_button".
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

std::string PackageReader::DefaultItemId(std::string_view n) {
    // FNV-1a over the name's bytes, with the 32-bit product wrapping around, written as six
    // base-36 digits, lowest first. A hash of 37 would give "110000". Six such digits have fewer
    // combinations than 32 bits, so two names can share an id; ReadAll looks for that. Components
    // without an id of their own would get new ones if this were changed.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : n) h = (h ^ c) * 16777619u;
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out;
    for (int i = 0; i < 6; ++i) {
        out.push_back(digits[h % 36]);
        h /= 36;
    }
    return out;
}

// ---- reading -----------------------------------------------------------------------------------------

namespace {

struct Styles {
    std::map<std::string, std::string> vars;  // palette colours and type sizes: @name
    std::map<std::string, Attrs> looks;
};

std::string ReadFile(const fs::path& p) {
    // Binary mode keeps the bytes as they are on disk, so the parser's offsets match positions in
    // the text that LineOf counts through.
    std::ifstream in(p, std::ios::binary);
    if (!in) throw PlainError("cannot read " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A parsed document and the means to name a line in it for error messages.
struct Doc {
    std::string path, text;
    pugi::xml_document xml;

    explicit Doc(const fs::path& p) : path(p.string()), text(ReadFile(p)) {
        const auto res = xml.load_buffer(text.data(), text.size());
        if (!res) throw PlainError(path + ":" + std::to_string(LineOf(res.offset)) + ": " + res.description());
    }
    [[nodiscard]] int LineOf(std::ptrdiff_t offset) const {
        if (offset < 0) return 0;
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min<std::ptrdiff_t>(offset, text.size()), '\n'));
    }
    [[nodiscard]] int LineOf(const pugi::xml_node& n) const { return LineOf(n.offset_debug()); }
    // Always throws, and callers rely on that: after a failed lookup they go on to use the
    // iterator without an else.
    [[noreturn]] void Fail(const pugi::xml_node& n, const std::string& what) const {
        throw PlainError(path + ":" + std::to_string(LineOf(n)) + ": " + what);
    }
};

std::string Resolve(const Doc& doc, const pugi::xml_node& n, const Styles& st, const std::string& value) {
    // Replaces each "@name" inside the value, so with gap set to 8, "@gap,@gap" becomes "8,8". A
    // name runs over letters, digits, "_", "." and "-". A bare "@" gives an empty name, which
    // fails because ReadStyles refuses to store one. Inserted text is not scanned again;
    // ReadStyles has already resolved it when it was stored.
    if (value.find('@') == std::string::npos) return value;
    std::string out;
    for (std::size_t i = 0; i < value.size();) {
        if (value[i] != '@') {
            out.push_back(value[i++]);
            continue;
        }
        std::size_t j = i + 1;
        while (j < value.size() && (std::isalnum(static_cast<unsigned char>(value[j])) || value[j] == '_' || value[j] == '.' || value[j] == '-')) ++j;
        const std::string key = value.substr(i + 1, j - i - 1);
        auto it = st.vars.find(key);
        if (it == st.vars.end()) doc.Fail(n, "unknown style value @" + key);
        out += it->second;
        i = j;
    }
    return out;
}

void ApplyLooks(const Doc& doc, const pugi::xml_node& n, const Styles& st, const std::string& looks, Attrs& into,
                int depth = 0) {
    // A look that names itself, directly or through others, would recurse without end; the depth
    // limit turns that into an error at the element.
    if (depth > 16) doc.Fail(n, "looks nest too deep (a look that names itself?)");
    std::istringstream ss(looks);
    std::string name;
    while (ss >> name) {
        auto it = st.looks.find(name);
        if (it == st.looks.end()) doc.Fail(n, "unknown look '" + name + "'");
        // The inner looks go in first so that the look's own attributes override them. In the same
        // way a later name in the list overrides an earlier one: with "base big", a size set by
        // both comes from big.
        if (const std::string* inner = it->second.Find("look")) ApplyLooks(doc, n, st, *inner, into, depth + 1);
        for (const auto& [k, v] : it->second.Items())
            if (k != "look") into.Set(k, v);
    }
}

// The attributes of an element with its looks applied first and "@" references resolved.
Attrs ReadAttrs(const Doc& doc, const pugi::xml_node& n, const Styles& st, std::initializer_list<std::string_view> skip = {}) {
    Attrs out;
    if (auto look = n.attribute("look")) ApplyLooks(doc, n, st, look.value(), out);
    for (auto a : n.attributes()) {
        const std::string_view k = a.name();
        // skip lists the attributes the caller reads by itself. It filters what is written on the
        // element, not what a look brings in.
        if (k == "look" || std::find(skip.begin(), skip.end(), k) != skip.end()) continue;
        out.Set(k, a.value());
    }
    Attrs resolved;
    for (const auto& [k, v] : out.Items()) resolved.Set(k, Resolve(doc, n, st, v));
    return resolved;
}

std::vector<std::string> SplitList(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        // Commas and spaces separate alike and empty pieces are dropped: "0,,2 3" gives "0", "2"
        // and "3".
        if (c == ',' || c == ' ') {
            if (!cur.empty()) out.push_back(std::move(cur));
            // A moved-from string has no guaranteed content, so it is cleared before it collects
            // the next piece.
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

void ReadStyles(const fs::path& file, Styles& st, int depth = 0) {
    // The first file is depth 0, so four levels of includes are allowed; a file that includes
    // itself ends here.
    if (depth > 4) throw PlainError(file.string() + ": includes nest too deep");
    Doc doc(file);
    auto root = doc.xml.child("styles");
    if (!root) doc.Fail(doc.xml.first_child(), "a styles file has <styles> at its root");
    for (auto n : root.children()) {
        const std::string_view tag = n.name();
        if (n.type() != pugi::node_element) continue;
        if (tag == "include") {
            // The path is relative to the including file. The include is read at the point where
            // it stands, so what follows can use its values and replace them.
            ReadStyles(file.parent_path() / n.attribute("src").value(), st, depth + 1);
        } else if (tag == "color" || tag == "size" || tag == "value") {
            const std::string name = n.attribute("name").value();
            if (name.empty()) doc.Fail(n, "<" + std::string(tag) + "> needs a name");
            // Resolved at once, so a value can refer only to names defined above it, and one built
            // from a name that is redefined later keeps the earlier value.
            st.vars[name] = Resolve(doc, n, st, n.attribute("value").value());
        } else if (tag == "look") {
            const std::string name = n.attribute("name").value();
            if (name.empty()) doc.Fail(n, "<look> needs a name");
            Attrs a;
            for (auto at : n.attributes())
                if (std::string_view(at.name()) != "name") a.Set(at.name(), Resolve(doc, n, st, at.value()));
            // A second look of the same name replaces the first one whole; their attributes are
            // not merged.
            st.looks[name] = std::move(a);
        } else {
            doc.Fail(n, "unknown styles element <" + std::string(tag) + ">");
        }
    }
}

// Where a file's texts come from: the package and component that name their ids.
struct TextOwner {
    std::string package, component;
};

// The ids of the text attributes written on an element; path names the element within the component.
Attrs ReadTextIds(const pugi::xml_node& n, const TextOwner& owner, const std::string& path) {
    Attrs ids;
    // Looks only at what is written on the element. A text that arrives through a look gets no id
    // here and so is not localized by LocalizedDef.
    for (std::string_view attr : kTextAttrs)
        if (n.attribute(std::string(attr).c_str())) ids.Set(attr, TextId(owner.package, owner.component, path, attr));
    return ids;
}

GearDef ReadGear(const Doc& doc, const pugi::xml_node& n, const Styles& st, const TextOwner& owner, const std::string& child) {
    GearDef g;
    g.controller = n.attribute("c").value();
    if (g.controller.empty()) doc.Fail(n, "<on> needs c=\"controller\"");
    g.pages = SplitList(n.attribute("page").value());
    if (g.pages.empty()) doc.Fail(n, "<on> needs page=\"...\"");
    g.props = ReadAttrs(doc, n, st, {"c", "page"});
    std::string pages;
    for (const auto& p : g.pages) pages += (pages.empty() ? "" : "_") + p;
    // The page list is part of the path, so two gears of one child on different pages get
    // different ids. For child "title", c="tab" and page="1,2" the path is "title.tab.1_2".
    g.textIds = ReadTextIds(n, owner, child + "." + g.controller + "." + pages);
    return g;
}

// pages="c1:0,2 c2:1"
std::vector<GearDef> ReadDisplay(const Doc& doc, const pugi::xml_node& n, const std::string& pagesText) {
    std::vector<GearDef> out;
    std::istringstream ss(pagesText);
    std::string part;
    // Parts are split at white space first, so a page list may hold commas but no blanks. "c1:0,2
    // c2:1" gives c1 with pages 0 and 2, then c2 with page 1. Only controller and pages are filled
    // in; these entries carry no props.
    while (ss >> part) {
        const auto colon = part.find(':');
        if (colon == std::string::npos || colon == 0) doc.Fail(n, "pages=\"" + pagesText + "\" wants controller:page,page");
        GearDef g;
        g.controller = part.substr(0, colon);
        g.pages = SplitList(part.substr(colon + 1));
        out.push_back(std::move(g));
    }
    return out;
}

// The looks' attributes (already checked to exist), then the element's own.
Attrs Compose(const Styles& st, const std::string& looks, const Attrs& own, int depth = 0) {
    // Combines looks as ApplyLooks does but cannot fail, having no document to point at. It can
    // pass over an unknown or too deeply nested look because ReadOwn has already run ApplyLooks on
    // the same names. ResolveBase calls it again whenever a <set> changes an inherited child.
    Attrs out;
    std::istringstream ss(looks);
    std::string name;
    while (ss >> name) {
        auto it = st.looks.find(name);
        if (it == st.looks.end() || depth > 16) continue;
        if (const std::string* inner = it->second.Find("look")) out.MergeFrom(Compose(st, *inner, {}, depth + 1));
        for (const auto& [k, v] : it->second.Items())
            if (k != "look") out.Set(k, v);
    }
    out.MergeFrom(own);
    return out;
}

// An element's own attributes, without look and the skipped ones; "@" references resolved.
Attrs ReadOwn(const Doc& doc, const pugi::xml_node& n, const Styles& st, std::initializer_list<std::string_view> skip) {
    Attrs out;
    for (auto a : n.attributes()) {
        const std::string_view k = a.name();
        if (k == "look" || std::find(skip.begin(), skip.end(), k) != skip.end()) continue;
        out.Set(k, Resolve(doc, n, st, a.value()));
    }
    if (auto look = n.attribute("look")) {
        // The merged result is thrown away; only the error matters. The caller stores the look's
        // names and lets Compose apply them.
        Attrs check;
        ApplyLooks(doc, n, st, look.value(), check);  // fails on an unknown look, with file and line
    }
    return out;
}

ChildDef ReadChild(const Doc& doc, const pugi::xml_node& n, const Styles& st, const TextOwner& owner) {
    // Keeps three views of the attributes: looks (the names), own (what the element itself says)
    // and attrs (the two combined). A derived component can then swap the looks without losing the
    // element's own values, which still win.
    ChildDef c;
    c.kind = n.name();
    c.line = doc.LineOf(n);
    // A component child's src names what it instantiates; on a picture it is an ordinary attribute.
    c.own = c.kind == "component" ? ReadOwn(doc, n, st, {"name", "src", "pages"}) : ReadOwn(doc, n, st, {"name", "pages"});
    c.looks = n.attribute("look").value();
    c.attrs = Compose(st, c.looks, c.own);
    c.name = n.attribute("name").value();
    c.src = n.attribute("src").value();
    if (c.name.empty()) doc.Fail(n, "a child needs a name");
    if (c.kind == "component" && c.src.empty()) doc.Fail(n, "child '" + c.name + "' is a component without src");
    c.textIds = ReadTextIds(n, owner, c.name);
    if (auto p = n.attribute("pages")) c.display = ReadDisplay(doc, n, p.value());
    for (auto g : n.children()) {
        if (g.type() != pugi::node_element) continue;
        if (std::string_view(g.name()) != "on") doc.Fail(g, "only <on> may sit inside a child");
        c.gears.push_back(ReadGear(doc, g, st, owner, c.name));
    }
    return c;
}

TransitionDef ReadTransition(const Doc& doc, const pugi::xml_node& n, const Styles& st) {
    TransitionDef t;
    t.name = n.attribute("name").value();
    if (t.name.empty()) doc.Fail(n, "a transition needs a name");
    t.autoPlay = n.attribute("autoPlay").as_bool(false);
    // The second argument is what a missing attribute gives: played once, no delay, and keys that
    // start at 0 with no duration.
    t.times = n.attribute("times").as_int(1);
    t.delay = n.attribute("delay").as_float(0);
    for (auto k : n.children()) {
        if (k.type() != pugi::node_element) continue;
        if (std::string_view(k.name()) != "key") doc.Fail(k, "a transition holds <key> elements");
        TransitionItemDef it;
        it.target = k.attribute("target").value();
        it.prop = k.attribute("prop").value();
        static const std::set<std::string> props{"xy", "size", "scale", "alpha", "color", "visible"};
        if (!props.count(it.prop)) doc.Fail(k, "key prop must be xy, size, scale, alpha, color or visible");
        it.at = k.attribute("at").as_float(0);
        it.dur = k.attribute("dur").as_float(0);
        it.from = Resolve(doc, k, st, k.attribute("from").value());
        it.to = Resolve(doc, k, st, k.attribute("to").value());
        it.ease = k.attribute("ease").value();
        // Only the end value is required; a missing from stays an empty string.
        if (it.to.empty()) doc.Fail(k, "key needs to=\"...\"");
        t.items.push_back(std::move(it));
    }
    return t;
}

void ParseSize(const Doc& doc, const pugi::xml_node& n, const std::string& s, float& w, float& h) {
    const auto parts = SplitList(s);
    if (parts.size() != 2) doc.Fail(n, "size=\"" + s + "\" wants W,H");
    try {
        w = ParseFloat(parts[0]);
        h = ParseFloat(parts[1]);
    } catch (const PlainError& e) {
        doc.Fail(n, "size=\"" + s + "\": " + e.what());
    }
}

struct RawComponent {
    // One file as written, before inheritance. sets wait here because their targets live in the
    // base, which may not be parsed yet. hasKind and hasSize tell a value that was written from a
    // default, so ResolveBase does not overwrite the base's with a default.
    ComponentDef def;
    struct Set {
        std::string child, looks;
        Attrs own, textIds;
    };
    std::vector<Set> sets;  // <set child=...> overrides of inherited children
    bool hasKind = false, hasSize = false;
};

RawComponent ReadComponent(const fs::path& file, const Styles& st, const std::string& packageName) {
    Doc doc(file);
    auto root = doc.xml.child("component");
    if (!root) doc.Fail(doc.xml.first_child(), "a component file has <component> at its root");
    RawComponent raw;
    ComponentDef& c = raw.def;
    c.file = file.string();
    c.name = root.attribute("name") ? root.attribute("name").value() : file.stem().string();
    // LazyPackage finds component files by stem, so a component with another name could not be
    // found under it.
    if (c.name != file.stem().string()) doc.Fail(root, "component name '" + c.name + "' differs from its file name");
    c.id = root.attribute("id").value();
    if (c.id.empty()) c.id = PackageReader::DefaultItemId(c.name);
    c.base = root.attribute("base").value();
    c.abstract = root.attribute("abstract").as_bool(false);
    if (auto k = root.attribute("kind")) {
        c.kind = k.value();
        raw.hasKind = true;
        if (!IsComponentKind(c.kind)) doc.Fail(root, "unknown component kind '" + c.kind + "'");
    }
    if (auto s = root.attribute("size")) {
        ParseSize(doc, root, s.value(), c.width, c.height);
        raw.hasSize = true;
    }
    c.attrs = ReadAttrs(doc, root, st, {"name", "id", "base", "kind", "size", "abstract"});
    const TextOwner owner{packageName, c.name};
    c.textIds = ReadTextIds(root, owner, "");
    std::set<std::string> names;
    for (auto n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        const std::string tag = n.name();
        if (tag == "controller") {
            ControllerDef cd;
            cd.name = n.attribute("name").value();
            if (cd.name.empty()) doc.Fail(n, "a controller needs a name");
            const std::string pages = n.attribute("pages").value();
            // Digits alone are a count: pages="3" makes pages "0", "1" and "2". With a comma or a
            // letter it is a list of names, so a single page cannot be named "3". ParseCount gets
            // kMaxPackagePages as its limit, since each counted page becomes a string.
            const bool count = !pages.empty() && std::all_of(pages.begin(), pages.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
            if (count) {
                int e = 0;
                try {
                    e = ParseCount(pages, kMaxPackagePages);
                } catch (const PlainError& err) {
                    doc.Fail(n, "controller '" + cd.name + "': pages=" + err.what());
                }
                for (int i = 0; i < e; ++i) cd.pages.push_back(std::to_string(i));
            } else {
                cd.pages = SplitList(pages);
            }
            if (cd.pages.empty()) doc.Fail(n, "controller '" + cd.name + "' has no pages");
            cd.selected = n.attribute("selected").as_int(0);
            c.controllers.push_back(std::move(cd));
        } else if (tag == "transition") {
            c.transitions.push_back(ReadTransition(doc, n, st));
        } else if (tag == "set") {
            const std::string child = n.attribute("child").value();
            if (child.empty()) doc.Fail(n, "<set> needs child=\"name\"");
            raw.sets.push_back({child, n.attribute("look").value(), ReadOwn(doc, n, st, {"child"}), ReadTextIds(n, owner, child)});
        } else if (IsChildKind(tag)) {
            ChildDef cd = ReadChild(doc, n, st, owner);
            // Catches repeats within this file only; a clash with an inherited child is found in
            // ResolveBase, once the base is known.
            if (!names.insert(cd.name).second) doc.Fail(n, "two children named '" + cd.name + "'");
            c.children.push_back(std::move(cd));
        } else {
            doc.Fail(n, "unknown element <" + tag + ">");
        }
    }
    return raw;
}

void ResolveBase(std::map<std::string, RawComponent>& raws, const std::string& name, std::set<std::string>& busy,
                 std::set<std::string>& done, const Styles& st) {
    // Merges the base into the component, after the base has had its own base merged in. done
    // stops a second merge, which would report the children as already inherited, because base
    // stays set afterwards. Both the component and its chain of bases have to be in raws already;
    // Resolved sees to that.
    if (done.count(name)) return;
    RawComponent& r = raws.at(name);
    if (r.def.base.empty()) {
        done.insert(name);
        return;
    }
    // busy holds the names on the current chain, so meeting one again means a loop, which would
    // otherwise recurse for ever.
    if (!busy.insert(name).second) throw PlainError(r.def.file + ": base components form a loop");
    auto it = raws.find(r.def.base);
    if (it == raws.end()) throw PlainError(r.def.file + ": base component '" + r.def.base + "' not found");
    ResolveBase(raws, r.def.base, busy, done, st);
    const ComponentDef& b = it->second.def;
    // Starts from the base and lays the component over it, so what is not mentioned below is
    // inherited. Inherited texts keep the ids of the component that wrote them and so share its
    // translations.
    ComponentDef merged = b;
    merged.name = r.def.name;
    merged.id = r.def.id;
    merged.file = r.def.file;
    merged.base = r.def.base;
    merged.abstract = r.def.abstract;
    if (r.hasKind) merged.kind = r.def.kind;
    if (r.hasSize) {
        merged.width = r.def.width;
        merged.height = r.def.height;
    }
    merged.attrs.MergeFrom(r.def.attrs);
    merged.textIds.MergeFrom(r.def.textIds);
    for (auto& cd : r.def.controllers) {
        auto same = std::find_if(merged.controllers.begin(), merged.controllers.end(), [&](auto& x) { return x.name == cd.name; });
        // A controller of the same name replaces the inherited one whole, pages included, and
        // keeps its place in the list; a new one goes to the end.
        if (same != merged.controllers.end()) *same = cd; else merged.controllers.push_back(cd);
    }
    for (const auto& set : r.sets) {
        auto ch = std::find_if(merged.children.begin(), merged.children.end(), [&](auto& x) { return x.name == set.child; });
        if (ch == merged.children.end()) throw PlainError(r.def.file + ": <set child=\"" + set.child + "\"> names no inherited child");
        // A new look replaces the inherited child's looks; attributes add to or override its own.
        if (!set.looks.empty()) ch->looks = set.looks;
        ch->own.MergeFrom(set.own);
        ch->textIds.MergeFrom(set.textIds);
        // attrs is derived from looks and own, so it has to be worked out again after either has
        // changed.
        ch->attrs = Compose(st, ch->looks, ch->own);
    }
    for (auto& cd : r.def.children) {
        if (std::any_of(merged.children.begin(), merged.children.end(), [&](auto& x) { return x.name == cd.name; }))
            throw PlainError(r.def.file + ": child '" + cd.name + "' is already inherited from " + r.def.base);
        // New children follow the inherited ones in the list.
        merged.children.push_back(cd);
    }
    for (auto& td : r.def.transitions) {
        auto same = std::find_if(merged.transitions.begin(), merged.transitions.end(), [&](auto& x) { return x.name == td.name; });
        if (same != merged.transitions.end()) *same = td; else merged.transitions.push_back(td);
    }
    // Has to be worked out before r.def is overwritten, since afterwards it holds the base's
    // contents as well. Differences in name, id or abstract do not count.
    merged.copyOfBase = !r.hasKind && !r.hasSize && r.def.attrs.Items().empty() && r.def.controllers.empty() &&
                        r.sets.empty() && r.def.children.empty() && r.def.transitions.empty();
    r.def = std::move(merged);
    busy.erase(name);
    done.insert(name);
}

}  // namespace

// package holds the package's id, set by Raw, and not its name. Nothing separates the two ids.
std::string ComponentDef::Url() const { return "ui://" + package + id; }

PackageDef PackageReader::ReadHeader(const std::string& dirPath) {
    const fs::path dir(dirPath);
    PackageDef pkg;
    pkg.dir = dir.string();
    // Only package.xml is opened, so a header can be read without touching the components. name
    // and id are required; resource may be empty.
    Doc doc(dir / "package.xml");
    auto root = doc.xml.child("package");
    if (!root) doc.Fail(doc.xml.first_child(), "package.xml has <package> at its root");
    pkg.name = root.attribute("name").value();
    pkg.id = root.attribute("id").value();
    pkg.resource = root.attribute("resource").value();
    if (pkg.name.empty() || pkg.id.empty()) doc.Fail(root, "a package needs a name and an id");
    return pkg;
}

// ---- reading on first use ------------------------------------------------------------------------------

struct LazyPackage::State {
    // What is known of a package between calls, filled in stages: files on construction, raws as
    // components are parsed, resolved once bases are merged, checked once the contained components
    // are known to be sound. A name moves through these stages in that order, and no stage is
    // repeated for it.
    fs::path dir;
    std::string packageName;
    std::map<std::string, fs::path> files;  // component name -> its file
    bool stylesRead = false;
    Styles styles;
    std::map<std::string, RawComponent> raws;  // parsed; bases merged in once the name is in resolved
    std::set<std::string> resolved, checked;   // inheritance merged; contents checked (see Check)

    const Styles& GetStyles() {
        // A flag and not a test for empty styles, so a package without a styles file is not looked
        // up on disk each time. It is set after the read, so a failure is reported again on the
        // next call.
        if (!stylesRead) {
            if (fs::exists(dir / "_styles.xml")) ReadStyles(dir / "_styles.xml", styles);
            stylesRead = true;
        }
        return styles;
    }
    // The parsed file of a component, or nullptr when the package has no such file.
    RawComponent* Raw(const std::string& name, const std::string& packageId) {
        if (auto it = raws.find(name); it != raws.end()) return &it->second;
        auto f = files.find(name);
        if (f == files.end()) return nullptr;
        RawComponent r = ReadComponent(f->second, GetStyles(), packageName);
        r.def.package = packageId;
        // The pointer stays good while more components are parsed, because a std::map does not
        // move its elements. Resolved depends on this when it parses bases while holding r.
        return &raws.emplace(name, std::move(r)).first->second;
    }
    // The component with its bases merged in.
    const RawComponent& Resolved(const std::string& name, const std::string& packageId) {
        // name must be one of files, as Raw would otherwise return null and r is dereferenced
        // below. Find and Check test for it, and ReadAll takes its names from the directory
        // listing.
        RawComponent* r = Raw(name, packageId);
        if (!resolved.count(name)) {
            // Parse the chain of bases first (a loop or a missing base is reported by ResolveBase).
            std::set<std::string> seen{name};
            // Stops at a component without a base, at one already resolved, at a missing file or
            // at a name seen before. If A is based on B and B on A, both are parsed once and the
            // walk ends.
            for (RawComponent* b = r; b && !b->def.base.empty() && !resolved.count(b->def.base) && seen.insert(b->def.base).second;)
                b = Raw(b->def.base, packageId);
            std::set<std::string> busy;
            ResolveBase(raws, name, busy, resolved, GetStyles());
        }
        return *r;
    }
    // Every component a component contains exists, and none contains itself, however deep: building it
    // would never end. Reads what it contains (building it would read the same).
    void Check(const std::string& name, const std::string& packageId, std::set<std::string>& visiting) {
        if (checked.count(name)) return;
        const RawComponent& r = Resolved(name, packageId);
        // visiting is the path from the starting component down to this one. A name found on it
        // again contains itself, while two children using the same component are fine, because the
        // name is erased on the way out.
        if (!visiting.insert(name).second) throw PlainError(r.def.file + ": component " + name + " contains itself");
        for (const auto& ch : r.def.children) {
            if (ch.kind != "component") continue;
            if (!files.count(ch.src))
                throw PlainError(r.def.file + ":" + std::to_string(ch.line) + ": child '" + ch.name + "' uses unknown component '" + ch.src + "'");
            Check(ch.src, packageId, visiting);
        }
        visiting.erase(name);
        checked.insert(name);
    }
};

LazyPackage::LazyPackage(const std::string& dirPath) : st_(std::make_unique<State>()), def_(PackageReader::ReadHeader(dirPath)) {
    st_->dir = dirPath;
    st_->packageName = def_.name;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(st_->dir)) {
        // package.xml and files whose names begin with "_" are not components.
        const auto fn = e.path().filename().string();
        if (e.is_regular_file() && e.path().extension() == ".xml" && fn != "package.xml" && fn[0] != '_') files.push_back(e.path());
    }
    // A directory listing comes in no fixed order; sorting makes order, and with it which error is
    // reported first, the same on each machine.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        def_.order.push_back(f.stem().string());
        st_->files.emplace(f.stem().string(), f);
        // Parsed only to report broken XML or a wrong root early, then dropped. The contents are
        // parsed again on first use.
        const Doc doc(f);
        if (!doc.xml.child("component")) doc.Fail(doc.xml.first_child(), "a component file has <component> at its root");
    }
    if (fs::exists(st_->dir / "_styles.xml")) (void)Doc(st_->dir / "_styles.xml");
}

// Defined here because unique_ptr needs the complete State to delete it, and State is known only
// in this file.
LazyPackage::~LazyPackage() = default;

// Counts components parsed for their contents; the constructor's syntax pass is not included.
std::size_t LazyPackage::FilesRead() const { return st_->raws.size(); }

const ComponentDef* LazyPackage::Find(std::string_view n) {
    // def_.components holds only components that passed Check, so a hit needs no more work. An
    // unknown name gives nullptr, while a faulty component throws. The returned pointer stays good
    // as others are added, since a map keeps its elements in place.
    if (const ComponentDef* done = def_.Find(n)) return done;
    const std::string name(n);
    if (!st_->files.count(name)) return nullptr;
    std::set<std::string> visiting;
    st_->Check(name, def_.id, visiting);
    return &def_.components.emplace(name, st_->raws.at(name).def).first->second;
}

const ComponentDef* LazyPackage::FindById(std::string_view id) {
    for (const auto& [n, d] : def_.components)
        if (d.id == id) return &d;
    // A component file rarely sets its id: look at the one whose default id it is, then read everything.
    for (const auto& [name, file] : st_->files)
        if (PackageReader::DefaultItemId(name) == id)
            if (const ComponentDef* d = Find(name); d && d->id == id) return d;
    // The last resort reads the whole package, so an unknown id costs that much and can throw for
    // a component that has nothing to do with it.
    ReadAll();
    for (const auto& [n, d] : def_.components)
        if (d.id == id) return &d;
    return nullptr;
}

void LazyPackage::ReadAll() {
    if (def_.components.size() == st_->files.size()) return;
    // Goes in passes over all names: parse, merge bases, check contents, compare ids, and only
    // then publish through Find. A fault found in a pass stops the work before ReadAll has added
    // components to def_.
    for (const auto& name : def_.order) st_->Raw(name, def_.id);
    for (const auto& name : def_.order) st_->Resolved(name, def_.id);
    for (const auto& name : def_.order) {
        std::set<std::string> visiting;
        st_->Check(name, def_.id, visiting);
    }
    std::map<std::string, std::string> ids;
    for (const auto& name : def_.order) {
        const ComponentDef& d = st_->raws.at(name).def;
        auto [it, fresh] = ids.emplace(d.id, name);
        // emplace leaves the first owner of the id in place, so the message can name both
        // components. Ids made by DefaultItemId are compared as well.
        if (!fresh) throw PlainError(d.file + ": item id '" + d.id + "' is also used by " + it->second);
    }
    for (const auto& name : def_.order) Find(name);
}

std::unique_ptr<PackageDef> PackageReader::ReadDir(const std::string& dirPath) {
    LazyPackage lazy(dirPath);
    lazy.ReadAll();
    // Copies the definitions out, because lazy and all it holds end with this function.
    return std::make_unique<PackageDef>(lazy.Def());
}
