/*
 * Plain record whose VisitFields pairs each field with its JSON name, which is all RecordCodec
 * needs to write and read it.
 */
#pragma once
// A candidate found by a recruitment.
#include <cstdint>
#include <optional>
#include <string>

struct Person {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> SpritePath;
    std::optional<std::string> Position;
    std::int32_t Salary = 0;
    std::int32_t Mind = 0;
    std::int32_t WillPower = 0;
    std::int32_t Management = 0;

    // Self is const when saving and mutable when loading, so one list serves both; its order is
    // the JSON order.
    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Name", s.Name);
        v("SpritePath", s.SpritePath);
        v("Position", s.Position);
        v("Salary", s.Salary);
        v("Mind", s.Mind);
        v("WillPower", s.WillPower);
        v("Management", s.Management);
    }
    bool operator==(const Person&) const = default;
};
