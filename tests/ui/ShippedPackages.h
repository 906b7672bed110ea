#pragma once
// A fixture for tests of the shipped UI packages with the real font: both packages added once per suite,
// their bindings and the font set up for each test, and all of it taken down after.
#include <gtest/gtest.h>

#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Singleton.h"
#include "ui/GTween.h"
#include "ui/SdlFontLibrary.h"
#include "ui/UIConfig.h"
#include "ui/UIObjectFactory.h"
#include "ui/UIPackage.h"

class ShippedPackagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts = new SdlFontLibrary();
        UIPackage::AddPackage("VeltranePackage");
        UIPackage::AddPackage("RulesFit");
    }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    void SetUp() override {
        Singletons::ResetAll();
        UIObjectFactory::ClearExtensions();
        VeltranePackageBinder::BindAll();
        RulesFitBinder::BindAll();
        SetUIFonts(fonts);
    }
    void TearDown() override {
        GTween::KillAll();
        Singletons::ResetAll();
        SetUIFonts(nullptr);
    }

    static inline SdlFontLibrary* fonts = nullptr;
};
