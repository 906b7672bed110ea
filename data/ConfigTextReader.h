#pragma once
// Reading a configuration document straight from its text into the records (JsonTextReader, no tree), for
// a document with nothing to report: the shipped one, read at every first launch, is some 430 KB, and
// building its tree first cost more than everything else the new game's set-up does.
//
// The reader gives up at the first thing that would be an issue (a value of the wrong shape, a number that
// is not written as a whole number, a null list entry, a key given twice, a syntax error); the caller then
// reads the document again through the tree (ConfigJson::Read), which reports every problem with where it
// sits. What it fills on success is what the tree's reader fills: keys absent or null keep the fresh value,
// unknown keys are passed over, lists append to the fresh list, enumerations come from their integer
// values or member names.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/ConfigJson.h"
#include "data/JsonTextReader.h"

namespace ConfigJsonDetail {

class TextReader {
public:
    explicit TextReader(std::string_view text) : r_(text) {}

    // True when the whole document was read into out; false when the tree must read it (out is then
    // partly filled and must be thrown away).
    template <class T>
    bool ReadDocument(T& out) {
        try {
            Read(out);
            r_.ExpectEnd();
            return true;
        } catch (const GiveUp&) {
        } catch (const JsonTextReader::Syntax&) {
        }
        return false;
    }

private:
    struct GiveUp {};
    using Kind = JsonTextReader::Kind;

    void Want(Kind kind) {
        if (r_.Peek() != kind) throw GiveUp{};
    }

    template <class T>
    void Read(T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            Want(Kind::Boolean);
            out = r_.ReadBool();
        } else if constexpr (std::is_enum_v<T>) {
            if (r_.Peek() == Kind::String) {
                r_.ReadString(scratch_);
                const auto e = EnumFromName<T>(scratch_);
                if (!e) throw GiveUp{};
                out = *e;
            } else {
                const auto e = EnumFromValue<T>(Whole());
                if (!e) throw GiveUp{};
                out = *e;
            }
        } else if constexpr (std::is_integral_v<T>) {
            const std::int64_t value = Whole();
            if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) throw GiveUp{};
            out = static_cast<T>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Want(Kind::String);
            r_.ReadString(out);
        } else if constexpr (IsVector<T>::value) {
            Want(Kind::Array);
            r_.BeginArray();
            for (bool first = true; r_.NextElement(first);) {
                if (r_.Peek() == Kind::Null) throw GiveUp{};
                out.emplace_back();
                Read(out.back());
            }
        } else if constexpr (IsArray<T>::value) {
            Want(Kind::Array);
            r_.BeginArray();
            std::size_t i = 0;
            for (bool first = true; r_.NextElement(first); ++i) {
                if (i == out.size() || r_.Peek() == Kind::Null) throw GiveUp{};
                Read(out[i]);
            }
            if (i != out.size()) throw GiveUp{};
        } else {
            static_assert(ConfigRecord<T>, "a configuration field of a type the reader does not know");
            ReadRecord(out);
        }
    }

    // A number written as a whole number (no fraction, no exponent) that fits 64 bits.
    std::int64_t Whole() {
        Want(Kind::Number);
        const std::string_view text = r_.ReadNumber();
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) throw GiveUp{};
        return value;
    }

    // A record's fields by name, with their offsets in the record and their readers: made once per type.
    struct Field {
        std::string_view name;
        std::ptrdiff_t offset;
        void (*read)(TextReader&, void*);
    };
    template <class F>
    static void ReadField(TextReader& self, void* at) {
        self.Read(*static_cast<F*>(at));
    }
    template <class T>
    static const std::vector<Field>& FieldsOf(T& sample) {
        static const std::vector<Field> fields = [&] {
            std::vector<Field> list;
            auto* base = reinterpret_cast<char*>(&sample);
            T::VisitFields(sample, [&]<class F>(const char* key, F& field) {
                list.push_back({key, reinterpret_cast<char*>(&field) - base, &ReadField<F>});
            });
            return list;
        }();
        return fields;
    }

    template <class T>
    void ReadRecord(T& out) {
        Want(Kind::Object);
        const auto& fields = FieldsOf(out);
        if (fields.size() > 64) throw GiveUp{};  // more than the mask below can mark
        std::uint64_t seen = 0;
        r_.BeginObject();
        std::string key;
        for (bool first = true;;) {
            const auto name = r_.NextMember(first, key);
            if (!name) break;
            std::size_t i = 0;
            while (i < fields.size() && fields[i].name != *name) ++i;
            if (i == fields.size()) {
                r_.SkipValue();
                continue;
            }
            if (seen & (std::uint64_t{1} << i)) throw GiveUp{};  // the tree keeps the last of a repeated key
            seen |= std::uint64_t{1} << i;
            if (r_.Peek() == Kind::Null) {
                r_.ReadNull();
                continue;
            }
            fields[i].read(*this, reinterpret_cast<char*>(&out) + fields[i].offset);
        }
    }

    JsonTextReader r_;
    std::string scratch_;
};

}  // namespace ConfigJsonDetail

namespace ConfigJson {

// Reads a whole document into out, a fresh record, when it has nothing to report; false when it must be
// read through the tree instead (out is then partly filled).
template <class T>
bool ReadText(std::string_view text, T& out) {
    return ConfigJsonDetail::TextReader(text).ReadDocument(out);
}

}  // namespace ConfigJson
