#pragma once
// The main screen ("m_UI_UIMain"), the frame of the running game: the top bar with cash, fame and time
// sand, the bottom bar with five buttons, and ten pages of which one is shown (page switch c1): 0 birth
// map, 1 travel map, 2 market, 3 companies, 4 projects, 5 people, 6 items, 7 places, 8 staff assignment,
// 9 home. The main screen names every page, sets up its calendar strip and calls the page's own set-up
// through PageRegistry (screens/PageRegistry.h); the pages' windows are their areas' work.
#include <cstdint>
#include <optional>
#include <string>

#include "VeltranePackage/UI_UIMainBase.h"
#include "core/Signal.h"

class UI_UIMain : public UI_UIMainBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIMain";
    static constexpr int BornMapPage = 0;
    static constexpr int HomePage = 9;

    Signal<> AreaChangeEvent;
    Signal<> NameChangeEvent;
    Signal<> TitleChangeEvent;
    Signal<> AgeChangeEvent;
    Signal<> TouXiangChangeEvent;

    std::int64_t LastCash = 0;
    std::int32_t LastFame = 0;
    std::int32_t LastTimeSand = 0;

    // The main screen on the root, or null.
    static UI_UIMain* Find();
    // The main screen an object is part of, or null.
    static UI_UIMain* Of(GObject* obj);

    // Right after the screen is created: a run left inside the shop guide starts again from scratch, the
    // shown values are remembered, the clock is prepared and the value labels listen.
    void Init();
    // After the screen is shown: the values, the two advertisement buttons, and either the game pages
    // (a birth area chosen and the shop guide done) or the birth map.
    void BindingAllComponents();
    // Sets up the nine game pages, the bottom bar, the red dots and the popup queue's clock link.
    void InitOtherPage();
    void InitBornMapPage();

    // A main screen built again in another language (LanguageSwitch) in the place of one on show: what the
    // old one showed, taken before it goes; then the same pages set up and shown, with none of the first
    // set-up's steps of the game (the clock's Init, the shop guide's reset) run again.
    struct Shown {
        int page = HomePage;
        bool otherPages = false;  // the game pages were set up (else the birth map)
    };
    [[nodiscard]] Shown WhatIsShown() const { return {m_c1->SelectedIndex(), otherPagesSetUp_}; }
    void TakeOver(const UI_UIMain& old);
    void ShowAgain(const Shown& shown);

    void ReflashInfo();
    void CheckRedPoint();
    // Un-greys the friends button and shows its red dot.
    void UnlockMap();

    // The page component of index 0..9.
    [[nodiscard]] GComponent* Page(int index) const;

private:
    // The top bar's cash, a debt as one.
    void ShowCash(std::int64_t cash);
    // The top bar: the values and the two advertisement buttons.
    void BindTopBar();
    std::optional<Color> cashColor_;  // the cash field's own colour, back once a debt is paid
    void OnPageChanged();
    // The bottom bar's tab of the page on show looks pressed.
    void MarkActiveTab();
    void SetUpCalendars();
    void ShowChange(std::int64_t before, std::int64_t now, GRichTextField* label, Transition* animation);
    bool otherPagesSetUp_ = false;
};
