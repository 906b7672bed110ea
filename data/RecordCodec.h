#pragma once
// The JSON form of the saved records (and of anything else that lists its fields through a static
// VisitFields(self, visit), such as the configuration records kept inside saved records):
// - an object whose members are the fields, named like them, in field order, and nothing else;
// - integers and booleans as JSON numbers and true/false, texts as strings, an absent object, list or
//   text as null, an enumeration value as its integer;
// - a list as an array in order, none entries kept in place as null;
// - a dictionary as an object in entry order, integer keys in decimal, enumeration keys by member name;
// - a Time as {"Year","Month","Day","WeekDay","WeekNum"}, a DateTime as ISO 8601 text.
// Reading starts from the record's fresh value and sets what the JSON carries: missing members keep the
// fresh value, unknown ones are ignored, an array is appended to the fresh list and an object merged into
// the fresh dictionary key by key. Anything of the wrong shape is a PlainError that says where it sits and
// what is wrong ("at OnSellGoods[1].Price: expected a whole number, found string \"abc\"").
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/Time.h"
#include "data/ConfigEnums.h"
#include "data/DateTime.h"
#include "data/OrderedDict.h"

namespace RecordCodecDetail {
using Json = nlohmann::ordered_json;

template <class T>
concept FieldRecord = requires(T& t) { T::VisitFields(t, [](const char*, auto&) {}); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsDict : std::false_type {};
template <class K, class V>
struct IsDict<OrderedDict<K, V>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

// Thrown while decoding; each level on the way out adds where it was.
struct Fault {
    std::vector<std::string> where;  // innermost first
    std::string reason;
    std::string Where() const {
        std::string text;
        for (auto it = where.rbegin(); it != where.rend(); ++it) {
            if (!text.empty() && (*it)[0] != '[') text += '.';
            text += *it;
        }
        return text;
    }
};

inline std::string Describe(const Json& j) {
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return fmt::format("{} {}", j.type_name(), text);
}

[[noreturn]] inline void Fail(std::string expected, const Json& found) {
    throw Fault{{}, fmt::format("expected {}, found {}", expected, Describe(found))};
}

template <class T>
T ReadInteger(const Json& j) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v >= static_cast<std::int64_t>(Limits::min()) && v <= static_cast<std::int64_t>(Limits::max()))
            return static_cast<T>(v);
    } else if (j.is_number_float()) {
        const double v = j.get<double>();
        if (std::trunc(v) == v && v >= static_cast<double>(Limits::min()) && v <= static_cast<double>(Limits::max()))
            return static_cast<T>(v);
    }
    Fail(sizeof(T) == 8 ? "a whole number (64-bit)" : "a whole number (32-bit)", j);
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        const auto name = EnumName(key);
        if (!name.empty()) return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        static_assert(std::is_integral_v<K>, "dictionary keys are integers or enumerations");
        return std::to_string(key);
    }
}

template <class T>
bool ParseDecimal(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

template <class K>
K ParseKey(const std::string& text) {
    if constexpr (std::is_enum_v<K>) {
        if (auto member = EnumFromName<K>(text)) return *member;
        std::underlying_type_t<K> value{};
        if (ParseDecimal(text, value)) return static_cast<K>(value);
        throw Fault{{}, fmt::format("\"{}\" is not a {} member name", text, EnumTypeName<K>())};
    } else {
        K value{};
        if (ParseDecimal(text, value)) return value;
        throw Fault{{}, fmt::format("dictionary key \"{}\" is not a whole number", text)};
    }
}

template <class T>
Json Encode(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, Time>) {
        Json o = Json::object();
        o["Year"] = value.Year;
        o["Month"] = value.Month;
        o["Day"] = value.Day;
        o["WeekDay"] = value.WeekDay;
        o["WeekNum"] = value.WeekNum;
        return o;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Json(value.ToIso());
    } else if constexpr (IsOptional<T>::value) {
        return value ? Encode(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json a = Json::array();
        for (const auto& entry : value) a.push_back(Encode(entry));
        return a;
    } else if constexpr (IsDict<T>::value) {
        Json o = Json::object();
        for (const auto& [key, entry] : value) o[KeyText(key)] = Encode(entry);
        return o;
    } else if constexpr (FieldRecord<T>) {
        Json o = Json::object();
        T::VisitFields(value, [&o](const char* name, const auto& field) { o[name] = Encode(field); });
        return o;
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type");
    }
}

// The same text as Encode(value).dump(), written straight into a string: saving builds no JSON tree.
inline void WriteText(std::string& out, std::string_view text) {
    // Texts that are not valid UTF-8 (rare: they come from outside) take nlohmann's replacement path.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len != 0 && i + len <= text.size() && !(c == 0xC0 || c == 0xC1 || c > 0xF4);
        for (std::size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (ok && len == 3) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            ok = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 > 0x9F);
        } else if (ok && len == 4) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            ok = !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 > 0x8F);
        }
        if (!ok) {
            out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        i += len;
    }
    out += '"';
    for (const char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20)
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(ch));
                else
                    out += ch;
        }
    }
    out += '"';
}

template <class T>
void WriteInteger(std::string& out, T value) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

template <class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        WriteInteger(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteText(out, value);
    } else if constexpr (std::is_same_v<T, Time>) {
        out += "{\"Year\":";
        WriteInteger(out, value.Year);
        out += ",\"Month\":";
        WriteInteger(out, value.Month);
        out += ",\"Day\":";
        WriteInteger(out, value.Day);
        out += ",\"WeekDay\":";
        WriteInteger(out, value.WeekDay);
        out += ",\"WeekNum\":";
        WriteInteger(out, value.WeekNum);
        out += '}';
    } else if constexpr (std::is_same_v<T, DateTime>) {
        WriteText(out, value.ToIso());
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Write(out, *value);
        else
            out += "null";
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& entry : value) {
            if (!first) out += ',';
            first = false;
            Write(out, entry);
        }
        out += ']';
    } else if constexpr (IsDict<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, entry] : value) {
            if (!first) out += ',';
            first = false;
            WriteText(out, KeyText(key));
            out += ':';
            Write(out, entry);
        }
        out += '}';
    } else if constexpr (FieldRecord<T>) {
        out += '{';
        bool first = true;
        T::VisitFields(value, [&](const char* name, const auto& field) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += name;  // field names are plain ASCII identifiers
            out += "\":";
            Write(out, field);
        });
        out += '}';
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type");
    }
}

template <class T>
void DecodeInto(const Json& j, T& out);

template <class F>
void At(std::string where, F&& decode) {
    try {
        decode();
    } catch (Fault& fault) {
        fault.where.push_back(std::move(where));
        throw;
    }
}

template <class T>
void DecodeInto(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail("true or false", j);
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // Out-of-range values are kept as they are: nothing validates a record after reading.
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(j);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            out.clear();
        } else {
            if (!j.is_string()) Fail("a text", j);
            out = j.get<std::string>();
        }
    } else if constexpr (std::is_same_v<T, Time>) {
        if (!j.is_object()) Fail("a date object", j);
        Time t;  // a date read from JSON starts from all zeros, like any value type
        const std::pair<const char*, int*> members[] = {
            {"Year", &t.Year}, {"Month", &t.Month}, {"Day", &t.Day}, {"WeekDay", &t.WeekDay}, {"WeekNum", &t.WeekNum}};
        for (const auto& member : members)  // no structured binding: clang before 16 cannot capture one
            if (auto it = j.find(member.first); it != j.end()) At(member.first, [&] { *member.second = ReadInteger<int>(*it); });
        out = t;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (j.is_null()) {
            out = DateTime::Empty();
        } else {
            if (!j.is_string()) Fail("a date-time text", j);
            auto parsed = DateTime::Parse(j.get_ref<const std::string&>());
            if (!parsed) Fail("an ISO 8601 date-time", j);
            out = *parsed;
        }
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            if (!out) out.emplace();
            DecodeInto(j, *out);
        }
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) return;
        if (!j.is_array()) Fail("a list", j);
        out.reserve(out.size() + j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type entry{};
            At(fmt::format("[{}]", i), [&] { DecodeInto(j[i], entry); });
            out.push_back(std::move(entry));
        }
    } else if constexpr (IsDict<T>::value) {
        if (j.is_null()) return;
        if (!j.is_object()) Fail("a dictionary object", j);
        using Key = std::remove_cvref_t<decltype(out.begin()->first)>;
        using Value = std::remove_cvref_t<decltype(out.begin()->second)>;
        for (auto it = j.begin(); it != j.end(); ++it) {
            At(it.key(), [&] {
                const Key key = ParseKey<Key>(it.key());
                Value entry{};
                DecodeInto(it.value(), entry);
                out.Set(key, std::move(entry));
            });
        }
    } else if constexpr (FieldRecord<T>) {
        if (!j.is_object()) Fail("an object", j);
        T::VisitFields(out, [&j](const char* name, auto& field) {
            if (auto it = j.find(name); it != j.end()) At(name, [&] { DecodeInto(*it, field); });
        });
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type");
    }
}
}  // namespace RecordCodecDetail

class RecordCodec {
public:
    using Json = nlohmann::ordered_json;

    template <class R>
    static Json ToJson(const R& record) {
        return RecordCodecDetail::Encode(record);
    }
    // Compact JSON text, the same as ToJson(record).dump(); invalid UTF-8 in a text is replaced rather
    // than failing the save.
    template <class R>
    static std::string Encode(const R& record) {
        std::string text;
        text.reserve(256);
        RecordCodecDetail::Write(text, record);
        return text;
    }

    // Fills `record` (normally a fresh one) from `json`; throws PlainError naming the place and the fault.
    template <class R>
    static void FromJson(const Json& json, R& record) {
        try {
            RecordCodecDetail::DecodeInto(json, record);
        } catch (const RecordCodecDetail::Fault& fault) {
            const std::string where = fault.Where();
            throw PlainError(where.empty() ? fault.reason : fmt::format("at {}: {}", where, fault.reason));
        }
    }
    template <class R>
    static R Decode(std::string_view text) {
        Json json;
        try {
            json = Json::parse(text);
        } catch (const Json::parse_error& e) {
            throw PlainError(fmt::format("not valid JSON: {}", StripPrefix(e.what())));
        }
        R record{};
        FromJson(json, record);
        return record;
    }

private:
    static std::string StripPrefix(std::string_view what) {
        // nlohmann's texts start with "[json.exception.parse_error.101] "; the rest says where and what.
        if (const auto pos = what.find("] "); pos != std::string_view::npos) what.remove_prefix(pos + 2);
        return std::string(what);
    }
};
