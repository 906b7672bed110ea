#pragma once
// The texts of the content documents, each named by its path, and their English companions.
//
// A path is the section, then the key of each list element, then the field: "GoodsConfigs/115/Name",
// "TriggerEventConfigs/12/FirstResults/TriggerSelectText", "RumorConfigs/3/RumorText/1", "NameList/7".
// A list element's key is its Id when the record has one, else its position. Walking a record's
// VisitFields list is the one enumeration of text fields: loading the companion, switching the
// language of the loaded records, copying a record in Chinese and the checker all go through ForEach.
//
// The companion of a document sits beside it (Config.json → Config.en.json): one JSON object of
// path → {"zh": the document's text, "en": its English}. An entry whose "zh" is not the document's text
// any more is stale; its English is not used.
#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/ConfigJson.h"

namespace ConfigTexts {

namespace Detail {

template <class T>
concept Keyed = requires(const T& t) {
    { t.Id } -> std::convertible_to<std::int64_t>;
};

template <class T>
std::string KeyOf(const T& element, std::size_t index) {
    if constexpr (Keyed<T>)
        return std::to_string(static_cast<std::int64_t>(element.Id));
    else
        return std::to_string(index);
}

inline std::string Join(const std::string& path, std::string_view part) {
    return path.empty() ? std::string(part) : path + "/" + std::string(part);
}

template <class S, class Fn>
void Walk(S& value, const std::string& path, Fn& fn) {
    using T = std::remove_const_t<S>;
    if constexpr (std::is_same_v<T, std::string>) {
        fn(path, value);
    } else if constexpr (ConfigJsonDetail::IsVector<T>::value || ConfigJsonDetail::IsArray<T>::value) {
        for (std::size_t i = 0; i < value.size(); ++i) Walk(value[i], Join(path, KeyOf(value[i], i)), fn);
    } else if constexpr (ConfigRecord<T>) {
        T::VisitFields(value, [&](const char* name, auto& field) { Walk(field, Join(path, name), fn); });
    }
    // numbers, flags and enumerations hold no text
}

}  // namespace Detail

// Calls fn(path, text) for every text field of a record (a whole document, or one record with the path
// it has there), in the document's order. `text` is a std::string& or const std::string& as the record is.
template <class R, class Fn>
void ForEach(R& record, Fn&& fn, const std::string& path = {}) {
    Detail::Walk(record, path, fn);
}

// A text the English companion covers: one with a Chinese character in it (picture paths never have one).
bool IsContent(std::string_view text);

struct Entry {
    std::string Path;
    std::string Zh;
    std::string En;
};

// A companion document as read: its entries in file order.
struct Companion {
    std::vector<Entry> Entries;
    std::unordered_map<std::string, std::size_t> ByPath;

    [[nodiscard]] const Entry* Find(const std::string& path) const;
    void Add(Entry entry);
};

// Config.json → Config.en.json, in the same folder.
std::filesystem::path CompanionFile(const std::filesystem::path& document);

// Reads a companion; every problem (the file missing or not JSON, an entry that is not {"zh","en"} texts)
// is an issue naming the file and the path. What could be read is kept.
struct CompanionResult {
    Companion Value;
    std::vector<ConfigIssue> Issues;
    bool Missing = false;  // the file is not there at all
};
CompanionResult ReadCompanion(std::string_view text, const std::string& file);
CompanionResult LoadCompanion(const std::filesystem::path& file);

}  // namespace ConfigTexts
