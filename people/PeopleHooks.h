#pragma once
// Calls from the people rules into the business managers (staff, staff growth, projects, companies, the
// quarter report and the settlement), which are still being written. Each hook does what a fresh game
// would answer until the business managers land; then every call here is replaced by the real one and this
// file goes. Tests may set them to record or script what the other side answers; Reset() puts the
// defaults back.
#include <cstdint>
#include <functional>
#include <optional>

#include "data/Config.h"
#include "data/ConfigEnums.h"
#include "data/Friend.h"
#include "data/Person.h"
#include "data/Project.h"
#include "data/Staff.h"
#include "data/StrengthenPerson.h"

struct PeopleHooks {
    // ---- staff ----------------------------------------------------------------------------------------
    // StaffManager::NewStaff(friend / person) and StaffManager.InviteStaff(staff).
    static inline std::function<void(const Friend&)> HireFriend;
    static inline std::function<void(const Person&)> HirePerson;
    // StaffManager.MyStaff->size(), GetLegendStaffNum(), FreePaidOneYear().
    static inline std::function<std::int32_t()> StaffCount;
    static inline std::function<std::int32_t()> GetLegendStaffNum;
    static inline std::function<void()> FreePaidOneYear;

    // ---- staff growth ---------------------------------------------------------------------------------
    // PersonStrengthenManager.GetPerson(id) (a copy) and AddPerson(id).
    static inline std::function<std::optional<StrengthenPerson>(std::int32_t)> GetStrengthenPerson;
    static inline std::function<void(std::int32_t)> AddStrengthenPerson;

    // ---- projects -------------------------------------------------------------------------------------
    static inline std::function<Project(const ProjectConfig&)> MakeProject;
    static inline std::function<Project(const SpecialProjectConfig&)> MakeSpecialProject;
    static inline std::function<void(Project&)> ProjectBuffAdd;
    static inline std::function<bool(const Project&)> InvestProject;
    static inline std::function<bool(std::int32_t)> IsOnMyProject;
    static inline std::function<void()> ClearAllProjectRisk;
    static inline std::function<void(AreaName, ProjectType, std::int32_t)> ChangeProjectTime;
    static inline std::function<void()> ChangeProjectEarnings;
    static inline std::function<void(std::int32_t)> AddRisk;
    static inline std::function<std::int32_t()> FinishProjectNum;
    static inline std::function<std::int32_t()> GetMyProjectHigestRisk;
    // ProjectManager.GetProject(id) then DoubleFinishProject(*project); false when no slot holds it
    // finished.
    static inline std::function<bool(std::int32_t)> DoubleFinishProject;

    // ---- companies, report, settlement ----------------------------------------------------------------
    static inline std::function<std::int32_t(ProjectType)> GetTypeOfCompanyNum;
    static inline std::function<void(std::int32_t)> AddInviteCost;
    static inline std::function<void(SettleType, std::int64_t, std::int32_t)> AddSettleText;

    static void Reset() {
        HireFriend = [](const Friend&) {};
        HirePerson = [](const Person&) {};
        StaffCount = [] { return 0; };
        GetLegendStaffNum = [] { return 0; };
        FreePaidOneYear = [] {};
        GetStrengthenPerson = [](std::int32_t) { return std::optional<StrengthenPerson>(); };
        AddStrengthenPerson = [](std::int32_t) {};
        MakeProject = [](const ProjectConfig& c) {
            Project p;
            p.Id = c.Id;
            p.Name = c.Name;
            p.Risk = c.Risk;
            p.Earnings = c.Earnings;
            p.Fame = c.Fame;
            p.RemainDay = c.SpendTime;
            p.Price = c.MinPriceFluctuationRate / 100 * 100;
            p.EventBuff = 100;
            return p;
        };
        MakeSpecialProject = [](const SpecialProjectConfig& c) {
            Project p;
            p.Id = c.Id;
            p.Name = c.Name;
            p.Risk = c.Risk;
            p.Earnings = c.Earnings;
            p.Price = c.BasePrice;
            p.RemainDay = c.Time;
            p.EventBuff = 100;
            p.Fame = 30;
            return p;
        };
        ProjectBuffAdd = [](Project&) {};
        InvestProject = [](const Project&) { return false; };
        IsOnMyProject = [](std::int32_t) { return false; };
        ClearAllProjectRisk = [] {};
        ChangeProjectTime = [](AreaName, ProjectType, std::int32_t) {};
        ChangeProjectEarnings = [] {};
        AddRisk = [](std::int32_t) {};
        FinishProjectNum = [] { return 0; };
        GetMyProjectHigestRisk = [] { return 0; };
        DoubleFinishProject = [](std::int32_t) { return false; };
        GetTypeOfCompanyNum = [](ProjectType) { return 0; };
        AddInviteCost = [](std::int32_t) {};
        AddSettleText = [](SettleType, std::int64_t, std::int32_t) {};
    }

private:
    struct Defaults {
        Defaults() { Reset(); }
    };
    static inline Defaults defaults_;
};
