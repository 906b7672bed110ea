#pragma once
// The player's staff: hiring, who is in charge of what (the management numbers), the monthly wages and
// what happens when cash does not cover them, the yearly raises of legend staff, dismissal and the
// one-year struggle period.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/Friend.h"
#include "data/Person.h"
#include "data/Staff.h"
#include "data/StrengthenPerson.h"

class StaffManager : public Singleton<StaffManager> {
public:
    // The staff, in order of hiring. Missing until Init (and after Settle).
    std::optional<std::vector<Staff>> MyStaff;
    bool Unpaid = false;
    bool OnStruggleBuff = false;
    std::int32_t BuffRemainDay = 0;

    static constexpr std::int32_t WageDiscountItem = 409;  // owning it takes 30 % off the month's wages
    static constexpr std::int32_t StruggleDays = 365;

    // The three ways a member is made; each takes the next staff number and stores the one after it.
    static Staff NewStaff(const Friend& legendFriend);
    static Staff NewStaff(const Person& person);
    static Staff NewStaff(const StrengthenPerson& grown);

    // Management numbers: sale slot k -> k + 1, project slot k -> k + 10, a held company -> its id.
    static constexpr std::int32_t SellSlotNumber(std::int32_t slot) { return slot + 1; }
    static constexpr std::int32_t ProjectSlotNumber(std::int32_t slot) { return slot + 10; }

    void Init();
    void InviteStaff(const Staff& staff);
    Staff* GetStaff(std::int32_t Id);
    [[nodiscard]] bool IsStaffExist(std::int32_t Id) const;
    [[nodiscard]] const Staff* GetManagerStaff(std::int32_t Id) const;
    [[nodiscard]] std::vector<Staff> GetIdleStaff() const;
    void AppointStaff(std::int32_t Id, std::int32_t StaffId);
    void EmptyStaff(std::int32_t Id);
    void EmptyAllStaff();
    void FireStaff(std::int32_t Id);
    [[nodiscard]] std::int32_t GetLegendStaffNum() const;
    std::int32_t GetAllStaffWages();
    [[nodiscard]] std::int32_t GetContinueWages() const;
    void PayOutWages();
    void ContinuePay();
    void IncreaseSalary();
    void FreePaidOneYear();
    void ReduceBuffDay();
    void Settle();
    void SaveData() const;

private:
    static Staff Numbered(Staff staff);
};
