#pragma once
// The registry of loaded UI packages and the entry point for creating objects from them.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "ui/PackageFormat.h"

class GComponent;
class GObject;

class UIPackage {
public:
    // Registers a package by name or resource name ("VeltranePackage", "UIFUIGame"), found under
    // <assets>/ui/. Registering twice returns the loaded package. Throws PlainError when missing or broken.
    static UIPackage* AddPackage(std::string_view nameOrResource);
    static UIPackage* AddPackageDir(const std::string& dir);
    static UIPackage* GetByName(std::string_view name);
    static UIPackage* GetById(std::string_view id);
    static const std::vector<std::unique_ptr<UIPackage>>& Packages();
    static void RemoveAll();
    // Drops one package by name (a test's own package, so later tests see only theirs). Objects built
    // from it must be gone first.
    static void Remove(std::string_view name);

    // Creates and builds a component; throws PlainError naming it when the package lacks it.
    static GObject* CreateObject(std::string_view packageName, std::string_view componentName);
    static GObject* CreateObjectFromURL(std::string_view url);
    static const ComponentDef* GetItemByURL(std::string_view url);
    // Builds an instance of a definition (through the factory, so bound classes are used), with the texts
    // of the current interface language: Chinese as written in the package, English from the text tables.
    static GComponent* CreateFromDef(const ComponentDef& def);
    // The definition as built in that language: the package's own in Chinese, a copy with the tables'
    // English in English (made once per component and kept, since built objects point at it).
    [[nodiscard]] const ComponentDef& InLanguage(const ComponentDef& def, Lang lang) const;

    // Where pictures and packages live: the assets folder.
    static void SetAssetsRoot(std::string root);
    [[nodiscard]] static const std::string& AssetsRoot();
    // A picture path as written in the package or the configuration, made absolute. Tries the path as
    // given, then with .svg and .png, then under images/. Empty when nothing exists.
    [[nodiscard]] static std::string ResolveImage(std::string_view path);

    // The components read so far (a component's file is read when it is first asked for); order lists all.
    [[nodiscard]] const PackageDef& Def() const { return def_->Def(); }
    [[nodiscard]] const std::string& Name() const { return def_->Def().name; }
    [[nodiscard]] const std::string& Id() const { return def_->Def().id; }
    // Reads the component's file on first use; throws PlainError naming file and line when it is broken.
    [[nodiscard]] const ComponentDef* Find(std::string_view component) const { return def_->Find(component); }
    [[nodiscard]] const ComponentDef* FindById(std::string_view id) const { return def_->FindById(id); }
    [[nodiscard]] std::size_t FilesRead() const { return def_->FilesRead(); }

    explicit UIPackage(std::unique_ptr<LazyPackage> def) : def_(std::move(def)) {}

private:
    std::unique_ptr<LazyPackage> def_;
    mutable std::map<std::string, ComponentDef, std::less<>> english_;
};
