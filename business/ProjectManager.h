#pragma once
// The player's projects: the two offers drawn by area and prestige, the project slots, the daily
// countdown, the two-weekly risks and the collection of the final earnings.
#include <array>
#include <cstdint>
#include <optional>

#include "core/Singleton.h"
#include "core/Time.h"
#include "data/Config.h"
#include "data/OrderedDict.h"
#include "data/Project.h"

class ProjectManager : public Singleton<ProjectManager> {
public:
    using SlotMap = OrderedDict<std::int32_t, std::optional<Project>>;

    std::optional<Project> FirstProject;
    std::optional<Project> SecondProject;
    // Slot number -> the project in it, or nothing for an empty slot. Slots are only ever added, in
    // ascending order, so walking the map visits them in slot order. Missing until Init (and after Settle).
    std::optional<SlotMap> MyProject;
    std::int32_t FinishProjectNum = 0;
    std::int32_t MaxProjectNum = 2;
    Time LastReflashTime;
    // Prices of the third, fourth and fifth slot.
    static constexpr std::array<std::int32_t, 3> Unlock = {500000, 5000000, 10000000};

    // The three ways a project comes to be.
    static Project MakeProject(const ProjectConfig& config);
    static Project MakeProject(const SpecialProjectConfig& config);
    static Project CopyProject(const Project& other);

    void Init();
    void ReflashProject();
    void ProjectBuffAdd(Project* project) { SetEventBuff(project); }
    void SetEventBuff(Project* project);
    void CheckMyProject();
    void ComfirmProjectEarnings(Project& project);
    [[nodiscard]] bool HasFinishProject() const;
    void FinishProject(const Project& project);
    void DoubleFinishProject(const Project& project);
    [[nodiscard]] SlotMap GetUnFinishProject() const;
    bool AddToMyProject(std::int32_t Id);
    [[nodiscard]] bool HasEmptyProject() const;
    bool AddProject(const Project& project);
    bool InvestProject(const Project& project);
    [[nodiscard]] bool IsOnMyProject(std::int32_t Id) const;
    Project* GetProject(std::int32_t Id);
    [[nodiscard]] const Project* GetProject(std::int32_t Id) const;
    [[nodiscard]] std::int32_t GetProjectIndex(std::int32_t Id) const;
    [[nodiscard]] std::int32_t GetProjectStaffManagedIndex(std::int32_t ProjectId) const;
    [[nodiscard]] std::int32_t GetMyProjectHigestRisk() const;
    void CheckRisk();
    void AddRisk(std::int32_t Num);
    void DoRisk(Project& project);
    [[nodiscard]] std::int32_t OnDoingProject() const;
    Project& GetRandomDoingProject();
    [[nodiscard]] std::int32_t UnlockCost() const;
    bool UnlockProjectNum();
    [[nodiscard]] static std::int32_t GetProjectEarningsBuffEffect(std::int32_t ProjectId);
    [[nodiscard]] std::int32_t GetProjectBaseEarnings(std::int32_t ProjectId) const;
    [[nodiscard]] std::int32_t GetProjectFinalEarnings(std::int32_t ProjectId) const;
    void ChangeProjectEarnings();
    void ClearAllProjectRisk();
    void ChangeProjectTime(AreaName area, ProjectType Type, std::int32_t EventEffect);
    void Settle();
    void SaveData() const;

    // The offer with this id (first, then second), or nothing.
    Project* GetOffer(std::int32_t Id);

private:
    void Collect(const Project& project, std::int32_t times);
    Project DrawOffer();
};
