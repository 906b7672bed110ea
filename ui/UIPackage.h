#pragma once
// The registry of loaded UI packages and the entry point for creating objects from them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    // Creates and builds a component; throws PlainError naming it when the package lacks it.
    static GObject* CreateObject(std::string_view packageName, std::string_view componentName);
    static GObject* CreateObjectFromURL(std::string_view url);
    static const ComponentDef* GetItemByURL(std::string_view url);
    // Builds an instance of a definition (through the factory, so bound classes are used).
    static GComponent* CreateFromDef(const ComponentDef& def);

    // Where pictures and packages live: the assets folder.
    static void SetAssetsRoot(std::string root);
    [[nodiscard]] static const std::string& AssetsRoot();
    // A picture path as written in the package or the configuration, made absolute. Tries the path as
    // given, then with .svg and .png, then under images/. Empty when nothing exists.
    [[nodiscard]] static std::string ResolveImage(std::string_view path);

    [[nodiscard]] const PackageDef& Def() const { return *def_; }
    [[nodiscard]] const std::string& Name() const { return def_->name; }
    [[nodiscard]] const std::string& Id() const { return def_->id; }
    [[nodiscard]] const ComponentDef* Find(std::string_view component) const { return def_->Find(component); }

    explicit UIPackage(std::unique_ptr<PackageDef> def) : def_(std::move(def)) {}

private:
    std::unique_ptr<PackageDef> def_;
};
