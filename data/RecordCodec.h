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
// the fresh dictionary key by key. Anything of the wrong shape, a number out of its field's range and an
// enumeration value that names no member are a PlainError that says where it sits and what is wrong
// ("at OnSellGoods[1].Price: expected a whole number (32-bit), found string \"abc\"").
// Reading parses the text straight into the record (JsonTextReader): no JSON tree is built, and the place
// of a fault is put together only when there is one.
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
#include "core/ParseReal.h"
#include "core/ShortText.h"
#include "core/Time.h"
#include "data/ConfigEnums.h"
#include "data/DateTime.h"
#include "data/JsonTextReader.h"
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

// ---- reading ---------------------------------------------------------------------------------------------

// Thrown while decoding; each level on the way out adds where it was (only then is the place formatted).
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

inline std::string_view KindName(JsonTextReader::Kind kind) {
    switch (kind) {
        case JsonTextReader::Kind::Null: return "null";
        case JsonTextReader::Kind::Boolean: return "boolean";
        case JsonTextReader::Kind::Number: return "number";
        case JsonTextReader::Kind::String: return "string";
        case JsonTextReader::Kind::Array: return "array";
        case JsonTextReader::Kind::Object: return "object";
    }
    return "value";
}

[[noreturn]] inline void Unexpected(std::string_view expected, JsonTextReader::Kind kind, std::string_view text) {
    throw Fault{{}, fmt::format("expected {}, found {} {}", expected, KindName(kind), Shorten(text))};
}

// The next value is not what the field holds: pass over it and say what it was.
[[noreturn]] inline void Mismatch(JsonTextReader& r, std::string_view expected) {
    const JsonTextReader::Kind kind = r.Peek();
    const std::size_t start = r.Position();
    r.SkipValue();
    Unexpected(expected, kind, r.Slice(start, r.Position()));
}

// A JSON number as a whole number of type T: written as an integer, or as a real with no fraction (5.0,
// 1e3), within T's range.
template <class T>
bool WholeNumber(std::string_view number, T& out) {
    const char* end = number.data() + number.size();
    if (number.find_first_of(".eE") == std::string_view::npos) {
        const auto [ptr, ec] = std::from_chars(number.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
    double real = 0;
    const auto [ptr, ec] = ParseReal(number.data(), end, real);
    if (ec != std::errc() || ptr != end || std::trunc(real) != real) return false;
    using Limits = std::numeric_limits<T>;
    // Both bounds are exact in a double: the lowest value and one past the highest (a power of two).
    if (real < static_cast<double>(Limits::min()) || real >= static_cast<double>(Limits::max()) + 1.0) return false;
    out = static_cast<T>(real);
    return true;
}

template <class T>
T ReadInteger(JsonTextReader& r) {
    constexpr std::string_view expected = sizeof(T) == 8 ? "a whole number (64-bit)" : "a whole number (32-bit)";
    if (r.Peek() != JsonTextReader::Kind::Number) Mismatch(r, expected);
    const std::string_view number = r.ReadNumber();
    T value{};
    if (!WholeNumber(number, value)) Unexpected(expected, JsonTextReader::Kind::Number, number);
    return value;
}

template <class E>
std::string EnumExpected() {
    return fmt::format("a value of {} ({} to {})", EnumTypeName<E>(), EnumFirst<E>(), EnumLast<E>());
}

template <class K>
K ParseKey(std::string_view text) {
    if constexpr (std::is_enum_v<K>) {
        if (auto member = EnumFromName<K>(text)) return *member;
        std::int64_t value = 0;
        if (WholeNumber(text, value) && text.find_first_of(".eE") == std::string_view::npos)
            if (auto member = EnumFromValue<K>(value)) return *member;
        throw Fault{{}, fmt::format("\"{}\" is not a {} member name", text, EnumTypeName<K>())};
    } else {
        K value{};
        if (!text.empty() && text.find_first_of(".eE") == std::string_view::npos && WholeNumber(text, value))
            return value;
        throw Fault{{}, fmt::format("dictionary key \"{}\" is not a whole number", text)};
    }
}

// Runs decode; a fault inside is told where it sits (name() is only called then).
template <class Name, class F>
void At(Name&& name, F&& decode) {
    try {
        decode();
    } catch (Fault& fault) {
        fault.where.emplace_back(name());
        throw;
    }
}

// True when the member name in the text equals a field name.
inline bool SameName(std::string_view member, const char* field) {
    for (std::size_t i = 0; i < member.size(); ++i)
        if (field[i] == '\0' || field[i] != member[i]) return false;  // never reads past the field's end
    return field[member.size()] == '\0';
}

template <class T>
void Read(JsonTextReader& r, T& out) {
    using Kind = JsonTextReader::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        if (r.Peek() != Kind::Boolean) Mismatch(r, "true or false");
        out = r.ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
        // A value that names no member would break every rule that reads it: the record is broken.
        if (r.Peek() != Kind::Number) Mismatch(r, EnumExpected<T>());
        const std::string_view number = r.ReadNumber();
        std::int64_t value = 0;
        const auto member = WholeNumber(number, value) ? EnumFromValue<T>(value) : std::nullopt;
        if (!member) Unexpected(EnumExpected<T>(), Kind::Number, number);
        out = *member;
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(r);
    } else if constexpr (std::is_same_v<T, std::string>) {
        const Kind kind = r.Peek();
        if (kind == Kind::Null) {
            r.ReadNull();
            out.clear();
        } else {
            if (kind != Kind::String) Mismatch(r, "a text");
            r.ReadString(out);
        }
    } else if constexpr (std::is_same_v<T, Time>) {
        if (r.Peek() != Kind::Object) Mismatch(r, "a date object");
        Time t;  // a date read from JSON starts from all zeros, like any value type
        const std::pair<const char*, int*> members[] = {
            {"Year", &t.Year}, {"Month", &t.Month}, {"Day", &t.Day}, {"WeekDay", &t.WeekDay}, {"WeekNum", &t.WeekNum}};
        r.BeginObject();
        std::string scratch;
        for (bool first = true; auto name = r.NextMember(first, scratch);) {
            bool known = false;
            for (const auto& member : members) {  // no structured binding: clang before 16 cannot capture one
                if (!SameName(*name, member.first)) continue;
                At([&member] { return std::string(member.first); }, [&] { *member.second = ReadInteger<int>(r); });
                known = true;
                break;
            }
            if (!known) r.SkipValue();
        }
        out = t;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const Kind kind = r.Peek();
        if (kind == Kind::Null) {
            r.ReadNull();
            out = DateTime::Empty();
        } else {
            if (kind != Kind::String) Mismatch(r, "a date-time text");
            const std::size_t start = r.Position();
            std::string text;
            r.ReadString(text);
            auto parsed = DateTime::Parse(text);
            if (!parsed) Unexpected("an ISO 8601 date-time", Kind::String, r.Slice(start, r.Position()));
            out = *parsed;
        }
    } else if constexpr (IsOptional<T>::value) {
        if (r.Peek() == Kind::Null) {
            r.ReadNull();
            out.reset();
        } else {
            if (!out) out.emplace();
            Read(r, *out);
        }
    } else if constexpr (IsVector<T>::value) {
        const Kind kind = r.Peek();
        if (kind == Kind::Null) return r.ReadNull();
        if (kind != Kind::Array) Mismatch(r, "a list");
        r.BeginArray();
        std::size_t index = 0;  // in the JSON array (the fresh list may already hold entries)
        for (bool first = true; r.NextElement(first); ++index) {
            typename T::value_type entry{};
            At([index] { return fmt::format("[{}]", index); }, [&] { Read(r, entry); });
            out.push_back(std::move(entry));
        }
    } else if constexpr (IsDict<T>::value) {
        const Kind kind = r.Peek();
        if (kind == Kind::Null) return r.ReadNull();
        if (kind != Kind::Object) Mismatch(r, "a dictionary object");
        using Key = std::remove_cvref_t<decltype(out.begin()->first)>;
        using Value = std::remove_cvref_t<decltype(out.begin()->second)>;
        r.BeginObject();
        std::string scratch;
        for (bool first = true; auto name = r.NextMember(first, scratch);) {
            At([&] { return std::string(*name); }, [&] {
                const Key key = ParseKey<Key>(*name);
                Value entry{};
                Read(r, entry);
                out.Set(key, std::move(entry));
            });
        }
    } else if constexpr (FieldRecord<T>) {
        if (r.Peek() != Kind::Object) Mismatch(r, "an object");
        r.BeginObject();
        std::string scratch;
        std::uint64_t seen = 0;  // fields met so far, by position (records have fewer than 64)
        for (bool first = true; auto name = r.NextMember(first, scratch);) {
            bool known = false;
            std::size_t index = 0;
            T::VisitFields(out, [&](const char* field, auto& value) {
                if (!known && SameName(*name, field)) {
                    known = true;
                    const std::uint64_t bit = index < 64 ? std::uint64_t{1} << index : 0;
                    if (seen & bit) throw Fault{{field}, "the member appears twice"};
                    seen |= bit;
                    At([field] { return std::string(field); }, [&] { Read(r, value); });
                }
                ++index;
            });
            if (!known) r.SkipValue();  // members of no field are ignored
        }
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

    // Reads a record from its JSON text, starting from its fresh value. Throws PlainError naming the place and
    // the fault; every way the text can be wrong ends there (a broken record, never another error).
    template <class R>
    static R Decode(std::string_view text) {
        R record{};
        try {
            JsonTextReader reader(text);
            RecordCodecDetail::Read(reader, record);
            reader.ExpectEnd();
        } catch (const JsonTextReader::Syntax& syntax) {
            throw PlainError(fmt::format("not valid JSON: {}", syntax.Message()));
        } catch (const RecordCodecDetail::Fault& fault) {
            const std::string where = fault.Where();
            throw PlainError(where.empty() ? fault.reason : fmt::format("at {}: {}", where, fault.reason));
        }
        return record;
    }

    // Why `text` does not read as an R, or an empty text when it does (or is empty: nothing stored).
    template <class R>
    static std::string Problem(std::string_view text) {
        if (text.empty()) return {};
        try {
            (void)Decode<R>(text);
            return {};
        } catch (const PlainError& e) {
            return e.what();
        }
    }
};
