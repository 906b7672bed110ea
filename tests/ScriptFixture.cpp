// Test-only: prepares the store of a headless script before the game starts, for states no honest play
// through veltrane-cli reaches in a test's time (a player rich enough for a block of shares). Never
// installed and never part of the game; the script runner calls it for a script's "# fixture:" lines.
//
//   veltrane-script-fixture DATA_DIR set-record KEY JSONPOINTER VALUE
//
// replaces one value of a stored record (VALUE is JSON; a bare word is text). The record and the value
// must exist already and the new value must be of the same kind, so that a misspelt pointer fails the
// script here instead of writing a member the game would ignore.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "core/Paths.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"

namespace {

using Json = nlohmann::ordered_json;

int Fail(const std::string& why) {
    std::fprintf(stderr, "veltrane-script-fixture: %s\n", why.c_str());
    return 1;
}

Json Parse(const std::string& text) {
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

bool SameKind(const Json& a, const Json& b) {
    return (a.is_number() && b.is_number()) || a.type() == b.type();
}

int SetRecord(const std::string& key, const std::string& pointerText, const std::string& valueText) {
    auto& store = PrefsStore::Current();
    if (!store.HasKey(key)) return Fail("no record under " + key);
    Json record = Json::parse(store.GetString(key, ""), nullptr, false);
    if (record.is_discarded()) return Fail("the record " + key + " is not JSON");
    const Json::json_pointer pointer(pointerText);
    if (!record.contains(pointer)) return Fail("no " + pointerText + " in " + key);
    const Json value = Parse(valueText);
    if (!SameKind(record.at(pointer), value))
        return Fail(pointerText + " holds " + record.at(pointer).dump() + ", not a value like " + value.dump());
    record[pointer] = value;
    store.SetString(key, record.dump());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 || std::string(argv[2]) != "set-record")
        return Fail("usage: veltrane-script-fixture DATA_DIR set-record KEY JSONPOINTER VALUE");
    try {
        Paths::SetDataFolder(std::filesystem::path(argv[1]));
        Prefs::OpenDataFolder();
        const int code = SetRecord(argv[3], argv[4], argv[5]);
        Prefs::Flush();
        if (code == 0 && !PrefsStore::Current().Status().Saved())
            return Fail("not saved: " + PrefsStore::Current().Status().detail);
        return code;
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
