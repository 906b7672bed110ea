// veltrane-uigen: writes the binding class of every component of the UI packages.
//
//   veltrane-uigen --out DIR [--screens DIR] PACKAGE_DIR...
//
// For component X of package P it writes P/UI_XBase.h (fields m_<name> for page switches, children and
// animations in their order, URL, CreateInstance, ConstructFromXML) and, unless a hand-written class
// exists (a header UI_X.h anywhere under the screens folder), P/UI_X.h with the plain final class.
// P/UI_XBase.cpp holds the members' definitions (one source per component, so that a changed component
// rebuilds alone and the package compiles in parallel); P/<P>Binder.h/.cpp hold BindAll. Files are
// rewritten only when they change.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Error.h"
#include "ui/PackageFormat.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path out, screens;
    std::vector<std::string> packages;
};

std::string KindClass(const std::string& kind) {
    if (kind == "button") return "GButton";
    if (kind == "label") return "GLabel";
    if (kind == "progress") return "GProgressBar";
    if (kind == "slider") return "GSlider";
    if (kind == "combobox") return "GComboBox";
    if (kind == "scrollbar") return "GScrollBar";
    return "GComponent";
}

std::string ChildClass(const std::string& kind) {
    if (kind == "graph") return "GGraph";
    if (kind == "image") return "GImage";
    if (kind == "text") return "GTextField";
    if (kind == "richtext") return "GRichTextField";
    if (kind == "input") return "GTextInput";
    if (kind == "loader") return "GLoader";
    if (kind == "list") return "GList";
    if (kind == "group") return "GGroup";
    if (kind == "movieclip") return "GMovieClip";
    return "GComponent";
}

std::string HeaderOf(const std::string& cls) { return "ui/" + std::string(cls == "GRichTextField" ? "GTextField" : cls) + ".h"; }

bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

void WriteIfChanged(const fs::path& p, const std::string& text) {
    std::ifstream in(p, std::ios::binary);
    if (in) {
        std::ostringstream ss;
        ss << in.rdbuf();
        if (ss.str() == text) return;
    }
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
    if (!out) throw PlainError("cannot write " + p.string());
}

// Hand-written window classes: class name -> header path relative to the source root.
std::map<std::string, std::string> FindHandWritten(const fs::path& screens) {
    std::map<std::string, std::string> out;
    if (screens.empty() || !fs::exists(screens)) return out;
    for (const auto& e : fs::recursive_directory_iterator(screens)) {
        const std::string fn = e.path().filename().string();
        if (!e.is_regular_file() || !fn.starts_with("UI_") || e.path().extension() != ".h") continue;
        out[e.path().stem().string()] = (fs::path("screens") / fs::relative(e.path(), screens)).generic_string();
    }
    return out;
}

struct Gen {
    const PackageDef& pkg;
    std::string ns;  // namespace of the package's classes ("" for the game package)
    std::map<std::string, std::string> handWritten;

    [[nodiscard]] bool IsHand(const ComponentDef& c) const { return ns.empty() && handWritten.count(c.ClassName()); }
    [[nodiscard]] std::string FinalHeader(const ComponentDef& c) const {
        return IsHand(c) ? handWritten.at(c.ClassName()) : pkg.name + "/" + c.ClassName() + ".h";
    }
    // The component another one is an exact copy of: its generated class derives from that one's, with
    // the same fields and binding, and only its own URL and names.
    [[nodiscard]] const ComponentDef* CopiedBase(const ComponentDef& c) const {
        if (!c.copyOfBase) return nullptr;
        const ComponentDef* base = pkg.Find(c.base);
        return base && !base->abstract ? base : nullptr;
    }
    [[nodiscard]] std::string Open() const { return ns.empty() ? "" : "namespace " + ns + " {\n\n"; }
    [[nodiscard]] std::string Close() const { return ns.empty() ? "" : "\n}  // namespace " + ns + "\n"; }

    void Check(const ComponentDef& c) const {
        std::set<std::string> fields;
        auto add = [&](const std::string& n, const char* what) {
            if (!IsIdentifier(n)) throw PlainError(c.file + ": " + what + " name '" + n + "' cannot be a field name");
            if (!fields.insert("m_" + n).second) throw PlainError(c.file + ": two fields named m_" + n);
        };
        for (const auto& k : c.controllers) add(k.name, "page switch");
        for (const auto& ch : c.children) add(ch.name, "child");
        for (const auto& t : c.transitions) add(t.name, "animation");
    }

    [[nodiscard]] std::string BaseHeader(const ComponentDef& c) const {
        std::ostringstream o;
        const std::string cls = c.ClassName(), base = KindClass(c.kind);
        o << "#pragma once\n// Generated by veltrane-uigen from " << fs::path(c.file).filename().string() << "; do not edit.\n";
        if (const ComponentDef* copied = CopiedBase(c)) {
            const std::string from = copied->ClassName() + "Base";
            o << "#include \"" << pkg.name << "/" << from << ".h\"\n\n" << Open();
            o << "class " << cls << ";\n\n";
            o << "// The same component as " << copied->name << ", under its own name.\n";
            o << "class " << cls << "Base : public " << from << " {\npublic:\n";
            o << "    static constexpr const char* URL = \"" << c.Url() << "\";\n";
            o << "    static constexpr const char* PackageName = \"" << pkg.name << "\";\n";
            o << "    static constexpr const char* ComponentName = \"" << c.name << "\";\n";
            o << "    static constexpr const char* WindowClass = \"" << cls << "\";\n\n";
            o << "    static " << cls << "* CreateInstance();\n};\n" << Close();
            return o.str();
        }
        // Children's classes are included whole, so code can use m_n83->m_n20 with this header alone.
        std::set<std::string> includes{HeaderOf(base)};
        for (const auto& ch : c.children)
            includes.insert(ch.kind == "component" ? FinalHeader(*pkg.Find(ch.src)) : HeaderOf(ChildClass(ch.kind)));
        for (const auto& inc : includes) o << "#include \"" << inc << "\"\n";
        o << "\n" << Open();
        o << "class " << cls << ";\n\n";
        o << "class " << cls << "Base : public " << base << " {\npublic:\n";
        o << "    static constexpr const char* URL = \"" << c.Url() << "\";\n";
        o << "    static constexpr const char* PackageName = \"" << pkg.name << "\";\n";
        o << "    static constexpr const char* ComponentName = \"" << c.name << "\";\n";
        // The hand-written class's name, by which the rules and the window table ask for the window.
        o << "    static constexpr const char* WindowClass = \"" << cls << "\";\n\n";
        for (const auto& k : c.controllers) o << "    Controller* m_" << k.name << " = nullptr;\n";
        for (const auto& ch : c.children)
            o << "    " << (ch.kind == "component" ? pkg.Find(ch.src)->ClassName() : ChildClass(ch.kind)) << "* m_" << ch.name << " = nullptr;\n";
        for (const auto& t : c.transitions) o << "    Transition* m_" << t.name << " = nullptr;\n";
        o << "\n    static " << cls << "* CreateInstance();\n";
        o << "    void ConstructFromXML(const ComponentDef& xml) override;\n};\n" << Close();
        return o.str();
    }

    [[nodiscard]] std::string FinalStub(const ComponentDef& c) const {
        std::ostringstream o;
        const std::string cls = c.ClassName();
        o << "#pragma once\n// Generated by veltrane-uigen: the component has no hand-written class.\n";
        o << "#include \"" << pkg.name << "/" << cls << "Base.h\"\n\n" << Open();
        o << "class " << cls << " : public " << cls << "Base {};\n" << Close();
        return o.str();
    }

    [[nodiscard]] std::string BinderHeader() const {
        std::ostringstream o;
        o << "#pragma once\n// Generated by veltrane-uigen; do not edit.\n\n" << Open();
        o << "// Registers every component class of the package " << pkg.name << " as the class the toolkit makes for its item.\n";
        o << "class " << pkg.name << "Binder {\npublic:\n    static void BindAll();\n};\n" << Close();
        if (!ns.empty()) o << "\nusing " << ns << "::" << pkg.name << "Binder;\n";
        return o.str();
    }

    // CreateInstance and ConstructFromXML of one component.
    [[nodiscard]] std::string BaseSource(const ComponentDef& c) const {
        std::ostringstream o;
        const std::string cls = c.ClassName(), base = cls + "Base";
        o << "// Generated by veltrane-uigen from " << fs::path(c.file).filename().string() << "; do not edit.\n";
        o << "#include \"" << FinalHeader(c) << "\"\n\n";
        o << "#include \"core/Error.h\"\n#include \"ui/Binding.h\"\n#include \"ui/UIPackage.h\"\n\n" << Open();
        o << cls << "* " << base << "::CreateInstance() {\n";
        o << "    GObject* o = UIPackage::CreateObject(PackageName, ComponentName);\n";
        o << "    auto* self = dynamic_cast<" << cls << "*>(o);\n";
        o << "    if (!self) {\n        delete o;\n        throw PlainError(\"" << c.name << " is not bound to " << cls << "\");\n    }\n";
        o << "    return self;\n}\n";
        if (CopiedBase(c)) return o.str() + Close();  // binds as the component it copies
        o << "\nvoid " << base << "::ConstructFromXML(const ComponentDef& xml) {\n";
        o << "    " << KindClass(c.kind) << "::ConstructFromXML(xml);\n";
        for (std::size_t i = 0; i < c.controllers.size(); ++i)
            o << "    m_" << c.controllers[i].name << " = BindController(this, " << i << ", \"m_" << c.controllers[i].name << "\");\n";
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            const auto& ch = c.children[i];
            const std::string t = ch.kind == "component" ? pkg.Find(ch.src)->ClassName() : ChildClass(ch.kind);
            o << "    m_" << ch.name << " = BindChild<" << t << ">(this, " << i << ", \"m_" << ch.name << "\");\n";
        }
        for (std::size_t i = 0; i < c.transitions.size(); ++i)
            o << "    m_" << c.transitions[i].name << " = BindTransition(this, " << i << ", \"m_" << c.transitions[i].name << "\");\n";
        o << "}\n" << Close();
        return o.str();
    }

    [[nodiscard]] std::string BinderSource() const {
        std::ostringstream o;
        o << "// Generated by veltrane-uigen; do not edit.\n#include \"" << pkg.name << "/" << pkg.name << "Binder.h\"\n\n";
        o << "#include \"ui/UIObjectFactory.h\"\n";
        for (const auto& n : pkg.order)
            if (!pkg.Find(n)->abstract) o << "#include \"" << FinalHeader(*pkg.Find(n)) << "\"\n";
        o << "\n" << Open();
        o << "void " << pkg.name << "Binder::BindAll() {\n";
        for (const auto& n : pkg.order) {
            if (pkg.Find(n)->abstract) continue;
            const std::string cls = pkg.Find(n)->ClassName();
            o << "    UIObjectFactory::SetPackageItemExtension(" << cls << "::URL, [] { return new " << cls << "(); });\n";
        }
        o << "}\n" << Close();
        return o.str();
    }
};

Options ParseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) o.out = argv[++i];
        else if (a == "--screens" && i + 1 < argc) o.screens = argv[++i];
        else if (a.starts_with("--")) throw PlainError("unknown option " + a);
        else o.packages.push_back(a);
    }
    if (o.out.empty() || o.packages.empty()) throw PlainError("usage: veltrane-uigen --out DIR [--screens DIR] PACKAGE_DIR...");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options opt = ParseArgs(argc, argv);
        const auto hand = FindHandWritten(opt.screens);
        bool first = true;
        for (const auto& dir : opt.packages) {
            auto pkg = PackageReader::ReadDir(dir);
            // The first package is the game's, in the global namespace; the others get their own.
            Gen g{*pkg, first ? std::string() : pkg->name, hand};
            first = false;
            const fs::path out = opt.out / pkg->name;
            for (const auto& n : pkg->order) {
                const ComponentDef& c = *pkg->Find(n);
                if (c.abstract) continue;
                g.Check(c);
                WriteIfChanged(out / (c.ClassName() + "Base.h"), g.BaseHeader(c));
                WriteIfChanged(out / (c.ClassName() + "Base.cpp"), g.BaseSource(c));
                if (!g.IsHand(c)) WriteIfChanged(out / (c.ClassName() + ".h"), g.FinalStub(c));
                else if (fs::exists(out / (c.ClassName() + ".h"))) fs::remove(out / (c.ClassName() + ".h"));
            }
            WriteIfChanged(out / (pkg->name + "Binder.h"), g.BinderHeader());
            WriteIfChanged(out / (pkg->name + "Binder.cpp"), g.BinderSource());
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "veltrane-uigen: " << e.what() << "\n";
        return 1;
    }
}
