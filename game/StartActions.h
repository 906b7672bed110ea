#pragma once
// The start of a run as the player makes it: the start screen's start button, then the choice of a birth
// area as the birth map offers it (tapping an area makes it the player's area; confirming makes it the
// birth area and starts the clock). The start screen, the command line and the simulator call these.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ActionResult.h"
#include "core/NoticeText.h"
#include "data/ConfigEnums.h"

namespace StartActions {
// The create-name window's limit, in characters (its input's maxLength): 8 Chinese characters; in English
// twice as many letters, room for a pinyin name like those the window offers ("Ouyang Xueqiao").
inline constexpr std::size_t MaxNameLength = 8;
inline constexpr std::size_t MaxLatinNameLength = 16;
// The limit in the language the game speaks now.
std::size_t NameLengthLimit();
inline constexpr TextRef NoName = NoticeText::NoName;
// The name as it is kept: control characters (escape sequences, DEL, line breaks) taken out, the spaces
// around it trimmed, at most NameLengthLimit() characters. Empty when nothing of it is left.
std::string CleanName(std::string_view typed);
// The create-name window's confirm and `veltrane-cli player --name`: keeps the cleaned name; refused with
// "请输入名字" when nothing is left of it.
ActionResult SetPlayerName(std::string_view typed);
// The portrait window's confirm and `veltrane-cli player --portrait`: the index-th portrait offered (from 0);
// refused with "请选择头像" for none of them.
ActionResult SetPlayerPortrait(std::int32_t index);
// The player card the opening story gives (a drawn name, the first portrait): over what the player has
// (the story's way in), or only where nothing was chosen yet (`keepChosen`, a run the command line starts).
void GivePlayerCard(bool keepChosen);
// The start screen's start button: the interstitial advertisement, the start count (the analytics event
// "Opening_number") and the run's real start, the device's local date-time now, in the settlement record.
// The screen then enters the main screen.
ActionResult StartNewRun();
// The birth map's tap on an area.
ActionResult PickBirthArea(AreaName area);
// The birth map's confirm button: refused with "请选择出生地" while no area is picked.
ActionResult ConfirmBirthArea();
// The main screen's set-up, before it reads the player: a shop guide left unfinished either counts as
// passed (the run is past its first day, so the guide can never be finished in it) or, on the run's first
// day, the run starts again from scratch (its time sand kept) so that the guide can run from its start.
void SettleUnfinishedShopGuide();
}  // namespace StartActions
