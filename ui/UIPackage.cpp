#include "ui/UIPackage.h"

#include <filesystem>

#include "core/Error.h"
#include "core/Log.h"
#include "ui/GComponent.h"
#include "ui/UIObjectFactory.h"

namespace fs = std::filesystem;

namespace {
// Elements are held by unique_ptr so that the UIPackage pointers handed out stay valid when the
// vector grows.
std::vector<std::unique_ptr<UIPackage>>& Registry() {
    static std::vector<std::unique_ptr<UIPackage>> r;
    return r;
}
std::string& Root() {
#ifdef VELTRANE_SOURCE_ASSETS
    static std::string root = VELTRANE_SOURCE_ASSETS;
#else
    static std::string root = "assets";
#endif
    return root;
}
}  // namespace

void UIPackage::SetAssetsRoot(std::string root) { Root() = std::move(root); }
const std::string& UIPackage::AssetsRoot() { return Root(); }

const std::vector<std::unique_ptr<UIPackage>>& UIPackage::Packages() { return Registry(); }
// Frees the cached English definitions as well, so objects built from any package must be gone
// first, as with Remove.
void UIPackage::RemoveAll() { Registry().clear(); }

void UIPackage::Remove(std::string_view name) {
    std::erase_if(Registry(), [name](const auto& p) { return p->Name() == name; });
}

UIPackage* UIPackage::GetByName(std::string_view n) {
    for (auto& p : Registry())
        if (p->Name() == n) return p.get();
    return nullptr;
}

UIPackage* UIPackage::GetById(std::string_view id) {
    for (auto& p : Registry())
        if (p->Id() == id) return p.get();
    return nullptr;
}

UIPackage* UIPackage::AddPackageDir(const std::string& dir) {
    // The package has to be opened before its name and id are known. If the name is already
    // registered, this new reader is dropped and the loaded package wins, even when dir is a
    // different folder.
    auto def = std::make_unique<LazyPackage>(dir);
    if (UIPackage* existing = GetByName(def->Def().name)) return existing;
    if (GetById(def->Def().id)) throw PlainError(dir + ": package id '" + def->Def().id + "' is taken by another package");
    Registry().push_back(std::make_unique<UIPackage>(std::move(def)));
    return Registry().back().get();
}

UIPackage* UIPackage::AddPackage(std::string_view key) {
    for (auto& p : Registry())
        if (p->Name() == key || p->Def().resource == key) return p.get();
    const fs::path base = fs::path(Root()) / "ui";
    std::error_code ec;
    // First pass matches on folder name alone, without opening any package.xml. With the error
    // code, a missing base folder gives an empty loop, and the call ends in the PlainError below.
    for (const auto& e : fs::directory_iterator(base, ec)) {
        if (!e.is_directory() || !fs::exists(e.path() / "package.xml")) continue;
        // Read only the package header here; the folder name usually is the package name.
        if (e.path().filename() == key) return AddPackageDir(e.path().string());
    }
    // Second pass, for a folder named differently from its package: reads each header until the
    // name or resource matches.
    for (const auto& e : fs::directory_iterator(base, ec)) {
        if (!e.is_directory() || !fs::exists(e.path() / "package.xml")) continue;
        const PackageDef head = PackageReader::ReadHeader(e.path().string());
        if (head.name == key || head.resource == key) return AddPackageDir(e.path().string());
    }
    throw PlainError("no UI package '" + std::string(key) + "' under " + base.string());
}

const ComponentDef& UIPackage::InLanguage(const ComponentDef& def, Lang lang) const {
    if (lang == Lang::Zh) return def;
    auto it = english_.find(def.name);
    // The cache key is the bare component name, so def must belong to this package. Map nodes do
    // not move, so returned references survive later insertions.
    if (it == english_.end()) {
        auto english = [](std::string_view id) -> const std::string* {
            return Text::Has(id) ? &Text::Get(id, Lang::En) : nullptr;
        };
        it = english_.emplace(def.name, LocalizedDef(def, english)).first;
    }
    return it->second;
}

GComponent* UIPackage::CreateFromDef(const ComponentDef& source) {
    if (source.abstract) throw PlainError(source.name + " is a template (abstract) and cannot be made on its own");
    const UIPackage* pkg = GetById(source.package);
    // The pointer comparison makes sure source is the package's own definition. Another definition
    // that merely shares the name would otherwise get the cached English of the wrong component;
    // it is built as it stands instead.
    const ComponentDef& def = pkg && pkg->Find(source.name) == &source ? pkg->InLanguage(source, Text::Current()) : source;
    GComponent* c = UIObjectFactory::NewComponent(def);
    try {
        c->ConstructFromXML(def);
    } catch (...) {
        // Nothing else owns the half-built component yet, so it is deleted here before the error
        // goes on to the caller.
        delete c;
        throw;
    }
    return c;
}

GObject* UIPackage::CreateObject(std::string_view packageName, std::string_view componentName) {
    UIPackage* pkg = GetByName(packageName);
    if (!pkg) throw PlainError("UI package '" + std::string(packageName) + "' is not registered");
    const ComponentDef* def = pkg->Find(componentName);
    if (!def) throw PlainError("UI package " + std::string(packageName) + " has no component '" + std::string(componentName) + "'");
    return CreateFromDef(*def);
}

const ComponentDef* UIPackage::GetItemByURL(std::string_view url) {
    if (!url.starts_with("ui://")) return nullptr;
    url.remove_prefix(5);
    for (auto& p : Registry()) {
        if (!url.starts_with(p->Id())) continue;
        const std::string_view item = url.substr(p->Id().size());
        // "ui://Package/Component" also works, which reads better in hand-written urls.
        if (item.starts_with("/")) {
            if (auto* d = p->Find(item.substr(1))) return d;
        } else if (auto* d = p->FindById(item)) {
            return d;
        }
    }
    for (auto& p : Registry()) {
        const std::string prefix = p->Name() + "/";
        if (url.starts_with(prefix))
            if (auto* d = p->Find(url.substr(prefix.size()))) return d;
    }
    return nullptr;
}

GObject* UIPackage::CreateObjectFromURL(std::string_view url) {
    const ComponentDef* def = GetItemByURL(url);
    if (!def) throw PlainError("no UI component at " + std::string(url));
    return CreateFromDef(*def);
}

std::string UIPackage::ResolveImage(std::string_view path) {
    if (path.empty()) return {};
    const std::string p(path);
    std::vector<fs::path> tries;
    const fs::path given(p);
    if (given.is_absolute()) tries.push_back(given);
    const fs::path root(Root());
    // For "star" the order is root/star, star.svg, star.png, then the same three under images.
    // Joining an absolute path discards the root, so absolute paths get the extension tries too. A
    // name like "star.v2" counts as having an extension and gets none.
    for (const fs::path& b : {root / p, root / "images" / p}) {
        tries.push_back(b);
        if (!b.has_extension()) {
            tries.push_back(fs::path(b.string() + ".svg"));
            tries.push_back(fs::path(b.string() + ".png"));
        }
    }
    std::error_code ec;
    for (const auto& t : tries)
        if (fs::is_regular_file(t, ec)) return t.string();
    return {};
}
