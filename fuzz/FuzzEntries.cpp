/*
 * Supplies a table of named entry functions, each of which feeds one arbitrary text to one of the
 * program's readers: configuration, companion texts, scripts, UI components or a stored record
 * type. Input that a reader refuses with PlainError ends the record and component entries
 * normally, while a broken promise of the reader leaves as std::logic_error. The component entry
 * works on global UI state and on a folder shared by all its calls, so it rewrites its input file
 * and resets that state on each call.
 */
#include "fuzz/FuzzEntries.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/ScriptParser.h"
#include "core/Error.h"
#include "core/Singleton.h"
#include "data/AchievementData.h"
#include "data/AdsData.h"
#include "data/CompanyData.h"
#include "data/ConfigLoader.h"
#include "data/ConfigTexts.h"
#include "data/EventData.h"
#include "data/FriendData.h"
#include "data/GoodsData.h"
#include "data/GuideData.h"
#include "data/InviteData.h"
#include "data/ItemData.h"
#include "data/PersonData.h"
#include "data/ProjectData.h"
#include "data/RecordCodec.h"
#include "data/ReportData.h"
#include "data/ResearchData.h"
#include "data/RumorData.h"
#include "data/SettleData.h"
#include "data/StaffData.h"
#include "data/UserData.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/NullRenderer.h"
#include "ui/PackageFormat.h"
#include "ui/UIPackage.h"

namespace fs = std::filesystem;

namespace {

void ConfigText(std::string_view text) {
    // Asking for the message as well runs the code that words the result, not just the parse.
    const auto loaded = ConfigLoader::ReadConfig(text, "Fuzz.json");
    (void)loaded.Message();
}

// An English companion: read, and every entry it kept found again by its path.
void CompanionText(std::string_view text) {
    const auto read = ConfigTexts::ReadCompanion(text, "Fuzz.en.json");
    // Compares addresses, not contents: two kept entries with the same path fail here, since Find
    // can return only one of them.
    for (const auto& entry : read.Value.Entries)
        if (read.Value.Find(entry.Path) != &entry) throw std::logic_error("an entry is not found by its path: " + entry.Path);
}

void ScriptText(std::string_view text) {
    const Script script = ParseScript(text);
    (void)script;
}

// A record text as the store could hold it: it decodes or is reported broken, and whatever decodes is
// written back in a form that reads again.
template <class R>
void Record(std::string_view text) {
    R record;
    // Only the decode stands inside this try, so a PlainError from Encode below is not mistaken
    // for refused input.
    try {
        record = RecordCodec::Decode<R>(text);
    } catch (const PlainError&) {
        return;
    }
    const std::string again = RecordCodec::Encode(record);
    // The second record is discarded: this checks that the written text is readable, not that both
    // records are equal. The message carries that text so that the failure can be studied.
    try {
        (void)RecordCodec::Decode<R>(again);
    } catch (const PlainError& e) {
        throw std::logic_error(std::string("a decoded record does not read back: ") + e.what() + "\n" + again);
    }
}

// A package folder of the entry's own: package.xml, a small style sheet, an item for lists and the
// fuzzed component as Fuzz.xml.
const fs::path& PackageFolder() {
    // The initialiser runs on the first call only; later calls reuse the folder, and just Fuzz.xml
    // changes between inputs.
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "veltrane-fuzz-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, hence the mutable string instead of
        // a path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        const fs::path d = pattern;
        std::ofstream(d / "package.xml") << R"(<package name="FuzzPackage" id="fz01" resource="FuzzPackage"/>)";
        std::ofstream(d / "_styles.xml")
            << R"(<styles><color name="ink" value="#202020"/><size name="body" value="24"/>)"
               R"(<look name="box" fill="#808080"/><look name="label" color="@ink" fontSize="@body"/></styles>)";
        std::ofstream(d / "Item.xml") << R"(<component kind="button" size="100,40"><controller name="button" pages="up,down"/>)"
                                         R"(<text name="title" look="label" size="100,40"/></component>)";
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(dir, ec);
        });
        return d;
    }();
    return dir;
}

// A component file: it is read, or refused with a message naming the file; what is read is built, shown
// for a few frames under the pointer, and disposed.
void UiPackage(std::string_view text) {
    const fs::path& dir = PackageFolder();
    {
        // Truncation matters because the file is reused: 10 bytes after a 500-byte input must
        // leave 10. The enclosing block closes the stream before the package is read.
        std::ofstream out(dir / "Fuzz.xml", std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    UIPackage::RemoveAll();
    try {
        UIPackage::AddPackageDir(dir.string());
        GObject* obj = UIPackage::CreateObject("FuzzPackage", "Fuzz");
        GRoot& root = GRoot::inst();
        root.AddChild(obj);
        NullRenderer renderer;
        // The pointer moves through (0,0), (10,10) and (20,20) over 0.3 seconds of frames, so the
        // click below lands where it last stood.
        for (int i = 0; i < 3; ++i) {
            root.TouchMove({10.f * static_cast<float>(i), 10.f * static_cast<float>(i)});
            root.Frame(0.1f, renderer);
        }
        root.ClickAt({20, 20});
        obj->Dispose();
        root.Frame(0.1f, renderer);
    } catch (const PlainError&) {
    }
    // Placed after the catch so that a refused component is cleared away like one that was shown.
    GTween::KillAll();
    Singletons::ResetAll();
    UIPackage::RemoveAll();
}

// The record type is fixed at compile time and the name is only a label: "UserData" gives
// "record-UserData".
template <class R>
FuzzEntry RecordEntry(const char* name) {
    return {std::string("record-") + name, [](std::string_view text) { Record<R>(text); }};
}

}  // namespace

const std::vector<FuzzEntry>& FuzzEntries() {
    static const std::vector<FuzzEntry> entries{
        {"config", ConfigText},
        {"companion", CompanionText},
        {"script", ScriptText},
        {"uipackage", UiPackage},
        RecordEntry<UserData>("UserData"),
        RecordEntry<GoodsData>("GoodsData"),
        RecordEntry<ProjectData>("ProjectData"),
        RecordEntry<CompanyData>("CompanyData"),
        RecordEntry<StaffData>("StaffData"),
        RecordEntry<FriendData>("FriendData"),
        RecordEntry<InviteData>("InviteData"),
        RecordEntry<ResearchData>("ResearchData"),
        RecordEntry<ReportData>("ReportData"),
        RecordEntry<ItemData>("ItemData"),
        RecordEntry<EventData>("EventData"),
        RecordEntry<PersonData>("PersonData"),
        RecordEntry<SettleData>("SettleData"),
        RecordEntry<RumorData>("RumorData"),
        RecordEntry<AdsData>("AdsData"),
        RecordEntry<GuideData>("GuideData"),
        RecordEntry<AchievementData>("AchievementData"),
    };
    return entries;
}

// The match is exact, so "record-UserData" is found and "UserData" gives null. The pointer stays
// valid until exit because the table is static and const.
const FuzzEntry* FindFuzzEntry(std::string_view name) {
    for (const auto& e : FuzzEntries())
        if (e.name == name) return &e;
    return nullptr;
}
