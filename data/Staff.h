/*
 * Describes one staff member as a plain value: VisitFields passes each field with its name to a
 * visitor, and equality compares them all.
 */
#pragma once
// A member of the player's staff.
#include <cstdint>
#include <optional>
#include <string>

struct Staff {
    std::int32_t Id = 0;
    // Unset is distinct from empty in these three texts: a record holding nullopt and one holding
    // an empty string compare unequal.
    std::optional<std::string> Name;
    std::optional<std::string> Icon;
    std::optional<std::string> Position;
    std::int32_t Num = 0;
    bool HasDistrubute = false;
    bool IsNewer = false;
    std::int32_t Mind = 0;
    std::int32_t WillPower = 0;
    std::int32_t Management = 0;
    std::int32_t Salary = 0;
    std::int32_t ManagerId = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Name", s.Name);
        v("Icon", s.Icon);
        v("Position", s.Position);
        v("Num", s.Num);
        v("HasDistrubute", s.HasDistrubute);
        v("IsNewer", s.IsNewer);
        v("Mind", s.Mind);
        v("WillPower", s.WillPower);
        v("Management", s.Management);
        v("Salary", s.Salary);
        v("ManagerId", s.ManagerId);
    }
    bool operator==(const Staff&) const = default;
};
