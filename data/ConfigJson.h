#pragma once
// Reading and writing the configuration records as JSON, by walking each record's VisitFields list.
// Reading fills a freshly constructed record: keys that are absent or null keep the fresh value, keys the
// record does not know are ignored, and every value of the wrong shape is reported as a ConfigIssue naming
// where it sits ("GoodsConfigs[3].PriceFluctuationRates[1].MaX") while the field keeps its fresh value, so
// one pass reports every problem of a document. Enumerations are read from their integer values (or, for
// hand-written documents, their member names) and written as integers.
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ShortText.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"

struct ConfigIssue {
    std::string File;     // the document, as the loader was given it
    std::string Where;    // the entry and key; empty for the document as a whole
    std::string Message;  // what is wrong, in words
    std::string Text() const;  // "File: Where: Message"
};

// A record that lists its fields through a static VisitFields(self, visit).
template <class T>
concept ConfigRecord = requires(T& t) { T::VisitFields(t, [](const char*, auto&) {}); };

namespace ConfigJsonDetail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class J>
std::string Describe(const J& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return j.template get<bool>() ? "true" : "false";
    if (j.is_number()) return j.dump();
    if (j.is_string()) {
        // A text that is not UTF-8 itself (it did not come through the parser) still gives a message.
        return "the text " + J(Shorten(j.template get<std::string>(), 40)).dump(-1, ' ', false, J::error_handler_t::replace);
    }
    if (j.is_array()) return "a list";
    return "an object";
}

// The whole number a JSON number holds exactly, if it does.
template <class J>
std::optional<std::int64_t> WholeNumber(const J& j) {
    if (j.is_number_unsigned()) {
        const auto u = j.template get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (j.is_number_integer()) return j.template get<std::int64_t>();
    if (j.is_number_float()) {
        const double d = j.template get<double>();
        if (std::isfinite(d) && std::floor(d) == d && d >= -9.2e18 && d <= 9.2e18) return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

template <class J>
class Reader {
public:
    Reader(std::vector<ConfigIssue>& issues, std::string file, std::string where)
        : issues_(issues), file_(std::move(file)), where_(std::move(where)) {}

    template <class T>
    void Read(const J& j, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) out = j.template get<bool>();
            else Issue("expected true or false, found " + Describe(j));
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(j, out);
        } else if constexpr (std::is_integral_v<T>) {
            ReadWhole(j, out);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string()) out = j.template get<std::string>();
            else Issue("expected a text, found " + Describe(j));
        } else if constexpr (IsVector<T>::value) {
            ReadList(j, out);
        } else if constexpr (IsArray<T>::value) {
            ReadFixed(j, out);
        } else {
            static_assert(ConfigRecord<T>, "a configuration field of a type the reader does not know");
            ReadRecord(j, out);
        }
    }

private:
    template <class T>
    void ReadRecord(const J& j, T& out) {
        if (!j.is_object()) return Issue("expected an object, found " + Describe(j));
        T::VisitFields(out, [&](const char* key, auto& field) {
            const auto it = j.find(key);
            if (it == j.end() || it->is_null()) return;
            const auto mark = where_.size();
            if (!where_.empty()) where_ += '.';
            where_ += key;
            Read(*it, field);
            where_.resize(mark);
        });
    }

    template <class T>
    void ReadList(const J& j, std::vector<T>& out) {
        if (!j.is_array()) return Issue("expected a list, found " + Describe(j));
        out.reserve(out.size() + j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const auto mark = Enter(i);
            // Entries keep their positions (some lists are addressed by position), so a bad entry stays
            // in the list with its fresh values.
            out.emplace_back();
            if (j[i].is_null()) Issue("the entry is null");
            else Read(j[i], out.back());
            where_.resize(mark);
        }
    }

    template <class T, std::size_t N>
    void ReadFixed(const J& j, std::array<T, N>& out) {
        if (!j.is_array()) return Issue("expected a list of " + std::to_string(N) + " entries, found " + Describe(j));
        if (j.size() != N)
            return Issue("expected a list of " + std::to_string(N) + " entries, found " + std::to_string(j.size()));
        for (std::size_t i = 0; i < N; ++i) {
            const auto mark = Enter(i);
            if (j[i].is_null()) Issue("the entry is null");
            else Read(j[i], out[i]);
            where_.resize(mark);
        }
    }

    template <class T>
    void ReadWhole(const J& j, T& out) {
        const auto bits = std::to_string(sizeof(T) * 8);
        const auto value = WholeNumber(j);
        if (!value) {
            if (j.is_number()) return Issue(Describe(j) + " is not a " + bits + "-bit whole number");
            return Issue("expected a whole number, found " + Describe(j));
        }
        if (*value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max())
            return Issue(Describe(j) + " is not a " + bits + "-bit whole number");
        out = static_cast<T>(*value);
    }

    template <class E>
    void ReadEnum(const J& j, E& out) {
        const std::string type(EnumTypeName<E>());
        if (j.is_string()) {
            if (const auto e = EnumFromName<E>(j.template get<std::string>())) out = *e;
            else Issue(Describe(j) + " names no " + type + " member");
            return;
        }
        const auto value = WholeNumber(j);
        if (!value) return Issue("expected a value of " + type + ", found " + Describe(j));
        if (const auto e = EnumFromValue<E>(*value)) out = *e;
        else
            Issue(Describe(j) + " is not a value of " + type + " (" + std::to_string(EnumFirst<E>()) + " to " +
                  std::to_string(EnumLast<E>()) + ")");
    }

    std::size_t Enter(std::size_t index) {
        const auto mark = where_.size();
        where_ += '[';
        where_ += std::to_string(index);
        where_ += ']';
        return mark;
    }

    void Issue(std::string message) { issues_.push_back({file_, where_, std::move(message)}); }

    std::vector<ConfigIssue>& issues_;
    std::string file_;
    std::string where_;
};

}  // namespace ConfigJsonDetail

namespace ConfigJson {

// Fills `out` from `j`, appending a ConfigIssue for every value of the wrong shape. `file` and `where`
// prefix the issues (where: the position of `j` inside its document, empty for the document itself).
template <class J, class T>
void Read(const J& j, T& out, std::vector<ConfigIssue>& issues, std::string file = {}, std::string where = {}) {
    ConfigJsonDetail::Reader<J>(issues, std::move(file), std::move(where)).Read(j, out);
}

// The JSON form of a value: records as objects with every field in field order, enumerations as integers.
template <class J = nlohmann::ordered_json, class T>
J Write(const T& value) {
    using namespace ConfigJsonDetail;
    if constexpr (std::is_enum_v<T>) {
        return J(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return J(value);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        J list = J::array();
        for (const auto& entry : value) list.push_back(Write<J>(entry));
        return list;
    } else {
        static_assert(ConfigRecord<T>, "a configuration field of a type the writer does not know");
        J object = J::object();
        T::VisitFields(value, [&](const char* key, const auto& field) { object[key] = Write<J>(field); });
        return object;
    }
}

}  // namespace ConfigJson
