/*
 * Takes investment projects from offer to payout. ReflashProject draws two offers, and
 * AddToMyProject copies one into an empty slot and charges its price. CheckMyProject counts the
 * days down while CheckRisk and AddRisk may strike running projects; at zero days the earnings are
 * fixed, and the finished project keeps its slot until Collect pays it out. Until then Earnings is
 * a percentage of Price, afterwards an amount of money. Init loads the state that the other
 * methods share, and Settle drops the offers and slots.
 */
#include "business/ProjectManager.h"

#include <string>
#include <vector>

#include "business/BusinessDate.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "core/Error.h"
#include "core/Random.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/ContentText.h"
#include "data/DataController.h"
#include "people/EventManager.h"
#include "trade/BuffManager.h"

namespace {
// The rules count in 32-bit whole numbers; products are taken wide and cut back, so an overflow wraps
// instead of being undefined.
std::int32_t To32(std::int64_t v) { return static_cast<std::int32_t>(v); }

// A configuration that cannot produce two different offers would otherwise redraw forever.
constexpr int MaxOfferDraws = 10000;

}  // namespace

Project ProjectManager::MakeProject(const ProjectConfig& config) {
    Project p;
    p.Id = config.Id;
    p.Name = ConfigManager::Zh(config.Name);  // saved in Chinese, shown through ContentText::Show
    p.Risk = config.Risk;
    p.Earnings = config.Earnings;
    p.Fame = config.Fame;
    p.RemainDay = config.SpendTime;
    // Rounds the price down to full hundreds, 2570 becoming 2500. The earnings rules multiply by
    // Price / 100, so a remainder would earn nothing.
    p.Price = Random::Range(config.MinPriceFluctuationRate, config.MaxPriceFluctuationRate) / 100 * 100;
    p.EventBuff = 100;
    return p;
}

Project ProjectManager::MakeProject(const SpecialProjectConfig& config) {
    Project p;
    p.Id = config.Id;
    p.Name = ConfigManager::Zh(config.Name);
    p.Risk = config.Risk;
    p.Earnings = config.Earnings;
    p.Price = config.BasePrice;
    p.RemainDay = config.Time;
    p.EventBuff = 100;
    p.Fame = 30;
    return p;
}

// HasFinish, ReduceRiskEarning and RiskList are left out, so the copy starts as a running project
// without earlier strikes.
Project ProjectManager::CopyProject(const Project& other) {
    Project p;
    p.Id = other.Id;
    p.Name = other.Name;
    p.Price = other.Price;
    p.Risk = other.Risk;
    p.RemainDay = other.RemainDay;
    p.HasInvert = other.HasInvert;
    p.EventBuff = other.EventBuff;
    p.Earnings = other.Earnings;
    p.Fame = other.Fame;
    return p;
}

void ProjectManager::Init() {
    auto data = DataController::inst().GetProjectData();
    FirstProject = std::move(data.FirstProject);
    SecondProject = std::move(data.SecondProject);
    MyProject = std::move(data.ProjectDic);
    LastReflashTime = data.LastReflashDay;
    MaxProjectNum = data.MaxProjectNum;
    FinishProjectNum = data.FinishProjectNum;
    // Runs last because the draw needs MyProject to avoid projects already held, and sets
    // LastReflashTime, which the loaded date would otherwise overwrite.
    if (!FirstProject || !SecondProject) ReflashProject();
}

Project ProjectManager::DrawOffer() {
    Project p = MakeProject(ConfigManager::GetProjectFormType());
    SetEventBuff(&p);
    return p;
}

// Both offers are redrawn together until they differ and neither sits in a slot, finished ones
// included. Slots are searched by project id, so a second copy could not be told apart.
void ProjectManager::ReflashProject() {
    for (int attempt = 0;; ++attempt) {
        if (attempt == MaxOfferDraws)
            throw PlainError("the configuration offers too few different projects for this area and prestige level");
        FirstProject = DrawOffer();
        SecondProject = DrawOffer();
        if (FirstProject->Id != SecondProject->Id && !IsOnMyProject(FirstProject->Id) &&
            !IsOnMyProject(SecondProject->Id))
            break;
    }
    LastReflashTime = CurrentGameDate();
}

// An EventBuff of 100 means that no event has been applied yet. A buff of 20 makes it 120, and
// later calls then leave it alone, so events do not add up. Finished projects are passed over
// because their earnings are already fixed.
void ProjectManager::SetEventBuff(Project* project) {
    if (!project) return;
    if (!project->HasFinish && project->EventBuff == 100) {
        const std::int32_t buff = EventManager::Instance().GetProjectEearningBuff(ConfigManager::GetProjectType(project->Id));
        if (buff != 0) project->EventBuff += buff;
    }
    UIEventCenter::Instance().ReflashProject.Raise();
}

void ProjectManager::CheckMyProject() {
    if (!MyProject) return;
    for (auto& [slot, project] : *MyProject) {
        if (!project || project->HasFinish) continue;
        project->RemainDay -= 1;
        if (project->RemainDay <= 0) {
            // Set before the earnings are confirmed, so HasFinishProject already answers true when
            // CheckRedPoint is raised.
            project->HasFinish = true;
            ComfirmProjectEarnings(*project);
        }
    }
}

// Turns Earnings from a percentage into money, so it must run once per project; a second run would
// take the money for a percentage. The project has to be in its slot, where
// GetProjectFinalEarnings looks it up.
void ProjectManager::ComfirmProjectEarnings(Project& project) {
    project.Earnings = GetProjectFinalEarnings(project.Id);
    FinishProjectNum += 1;
    SettleManager::Instance().AddSettleText(SettleType::Project, FinishProjectNum, project.Id);
    UIEventCenter::Instance().CheckRedPoint.Raise();
}

bool ProjectManager::HasFinishProject() const {
    if (!MyProject) return false;
    for (const auto& [slot, project] : *MyProject)
        if (project && project->HasFinish) return true;
    return false;
}

// Call it for finished projects: HasFinish is not checked here, and the Earnings of a running
// project are still a percentage. An id that no slot holds pays nothing.
void ProjectManager::Collect(const Project& collected, std::int32_t times) {
    if (!MyProject) return;
    // The slot is emptied first; keep what is paid out.
    const Project project = collected;
    for (auto& [slot, held] : *MyProject) {
        if (!held || held->Id != project.Id) continue;
        held.reset();
        const std::int64_t cash = static_cast<std::int64_t>(project.Earnings) * times;
        QuarterReportManager::Instance().FinishProject(project.Id, To32(cash));
        const std::int32_t F = BuffManager::Instance().GetBuffEffect(BuffType::Increase_FameGetValue);
        const std::int64_t fame = static_cast<std::int64_t>(project.Fame) * times;
        auto& data = DataController::inst();
        // The buff is a percentage on top: a Fame of 30 collected twice with F at 10 adds 60 + 6 =
        // 66.
        data.setFame(To32(data.getUserData().Fame + fame + fame * F / 100));
        data.setCash(data.getUserData().Cash + cash, "project earnings");
        UIEventCenter::Instance().CheckRedPoint.Raise();
        return;
    }
}

void ProjectManager::FinishProject(const Project& project) { Collect(project, 1); }
void ProjectManager::DoubleFinishProject(const Project& project) { Collect(project, 2); }

// The result holds copies, so changing them does not touch the slots.
ProjectManager::SlotMap ProjectManager::GetUnFinishProject() const {
    SlotMap result;
    if (!MyProject) return result;
    for (const auto& [slot, project] : *MyProject)
        if (project && !project->HasFinish) result.Set(slot, project);
    return result;
}

Project* ProjectManager::GetOffer(std::int32_t Id) {
    if (FirstProject && FirstProject->Id == Id) return &*FirstProject;
    if (SecondProject && SecondProject->Id == Id) return &*SecondProject;
    return nullptr;
}

// False means that no slot is free. An id that is not on offer answers true without any change, so
// the caller looks it up with GetOffer first, and checks the cash as well.
bool ProjectManager::AddToMyProject(std::int32_t Id) {
    if (!HasEmptyProject()) return false;
    Project* offer = GetOffer(Id);
    if (!offer) return true;
    AddProject(CopyProject(*offer));
    offer->HasInvert = true;
    QuarterReportManager::Instance().InvestProject(Id, offer->Price);
    auto& data = DataController::inst();
    data.setCash(data.getUserData().Cash - offer->Price, "invest in a project");
    return true;
}

bool ProjectManager::HasEmptyProject() const {
    if (!MyProject) return false;
    for (const auto& [slot, project] : *MyProject)
        if (!project) return true;
    return false;
}

// Takes the first empty slot. The time buff shortens the stored copy, not the offer: 30 days with
// a buff of 5 leave 25.
bool ProjectManager::AddProject(const Project& project) {
    if (!MyProject) return false;
    for (auto& [slot, held] : *MyProject) {
        if (held) continue;
        held = project;
        held->RemainDay -= BuffManager::Instance().GetProjectTimeBuffEffect(project.Id);
        return true;
    }
    return false;
}

// Places the project without charging cash or marking an offer, unlike AddToMyProject.
bool ProjectManager::InvestProject(const Project& project) {
    if (!HasEmptyProject() || IsOnMyProject(project.Id)) return false;
    AddProject(project);
    return true;
}

bool ProjectManager::IsOnMyProject(std::int32_t Id) const { return GetProject(Id) != nullptr; }

Project* ProjectManager::GetProject(std::int32_t Id) {
    return const_cast<Project*>(static_cast<const ProjectManager*>(this)->GetProject(Id));
}

const Project* ProjectManager::GetProject(std::int32_t Id) const {
    if (!MyProject) return nullptr;
    for (const auto& [slot, project] : *MyProject)
        if (project && project->Id == Id) return &*project;
    return nullptr;
}

std::int32_t ProjectManager::GetProjectIndex(std::int32_t Id) const {
    if (MyProject)
        for (const auto& [slot, project] : *MyProject)
            if (project && project->Id == Id) return slot;
    throw PlainError("no project slot holds project " + std::to_string(Id));
}

// The number under which StaffManager finds the project's manager: slot 2 gives 12. It follows the
// slot, not the project id.
std::int32_t ProjectManager::GetProjectStaffManagedIndex(std::int32_t ProjectId) const {
    return GetProjectIndex(ProjectId) + 10;
}

std::int32_t ProjectManager::GetMyProjectHigestRisk() const {
    std::int32_t highest = 0;
    if (!MyProject) return highest;
    for (const auto& [slot, project] : *MyProject)
        if (project && project->Risk > highest) highest = project->Risk;
    return highest;
}

// With a Risk of 30 and a buff of 10, draws from 0 to 19 strike, a chance of 20 percent. A buff as
// large as the risk rules a strike out.
void ProjectManager::CheckRisk() {
    if (!MyProject) return;
    for (auto& [slot, project] : *MyProject) {
        if (!project || project->HasFinish) continue;
        const std::int32_t r = Random::Range(0, 100);
        const std::int32_t B = BuffManager::Instance().GetProjectRiskBuffEffect(project->Id);
        // The risk buffs lower the chance of a strike: the draw has to come in under the risk less the buff.
        if (r + B < project->Risk) DoRisk(*project);
    }
}

// Strikes without the draw of CheckRisk, picking a project anew each time, so one project can be
// hit repeatedly. The check up front matters because GetRandomDoingProject throws when nothing is
// running.
void ProjectManager::AddRisk(std::int32_t Num) {
    if (OnDoingProject() == 0) return;
    for (std::int32_t i = 0; i < Num; ++i) DoRisk(GetRandomDoingProject());
}

void ProjectManager::DoRisk(Project& project) {
    const auto& event = ConfigManager::GetProjectRiskEvent(ConfigManager::GetProjectLevel(project.Id));
    const std::int32_t a = Random::Range(event.MinInflunce, event.MaxInflunce + 1);
    auto& data = DataController::inst();
    auto& report = QuarterReportManager::Instance();
    std::int64_t v = 0;
    std::string text;
    // The project keeps the line in Chinese (ContentText::Show reads it in the current language).
    auto describe = [&](std::int64_t amount) {
        text = ContentText::ReplaceMarker(ConfigManager::Zh(event.Describe), "x", std::to_string(amount), Lang::Zh);
    };
    switch (event.Type) {
        case ProjectRiskEventType::Earnings:
            // v is the money lost, for the text and the report; the project itself loses
            // percentage points, taken off in GetProjectFinalEarnings. Price 5000, Earnings 40 and
            // a at 10 give v = 50 * 10 * 40 / 100 = 200 and 4 points, and 4 points of 5000 are
            // again 200.
            v = static_cast<std::int64_t>(project.Price / 100) * a * project.Earnings / 100;
            project.ReduceRiskEarning += To32(static_cast<std::int64_t>(a) * project.Earnings / 100);
            // Fills text, so it has to come before the report call that passes text on.
            describe(v);
            report.ProjectEarningsRisk(project.Id, text, To32(v));
            break;
        case ProjectRiskEventType::Time:
            v = a;
            project.RemainDay += a;
            describe(v);
            report.ProjectDayRisk(project.Id, text, a);
            break;
        case ProjectRiskEventType::Cash:
            // Here a is a percentage of the price, paid at once: 10 percent of 5000 takes 500.
            v = To32(static_cast<std::int64_t>(a) * project.Price / 100);
            data.setCash(data.getUserData().Cash - v, "project risk");
            describe(v);
            report.ProjectCashRisk(project.Id, text, To32(v));
            break;
        case ProjectRiskEventType::Fame: {
            const std::int32_t fame = data.getUserData().Fame;
            // The loss stops at the fame the player has: with 3 fame and a at 5, v is 3.
            v = fame - a < 0 ? fame : a;
            data.setFame(To32(fame - v));
            describe(v);
            report.ProjectFameRisk(project.Id, text, To32(v));
            break;
        }
    }
    project.RiskList.push_back(ProjectRisk{text});
}

std::int32_t ProjectManager::OnDoingProject() const {
    std::int32_t n = 0;
    if (!MyProject) return n;
    for (const auto& [slot, project] : *MyProject)
        if (project && !project->HasFinish) ++n;
    return n;
}

// Returns the project in its slot, not a copy, so that DoRisk changes the real one.
Project& ProjectManager::GetRandomDoingProject() {
    std::vector<Project*> doing;
    if (MyProject)
        for (auto& [slot, project] : *MyProject)
            if (project && !project->HasFinish) doing.push_back(&*project);
    if (doing.empty()) throw PlainError("no running project");
    return *doing[static_cast<std::size_t>(Random::Range(0, static_cast<int>(doing.size())))];
}

// The first price applies when two slots are open. Once the list is used up this throws, so
// callers find out beforehand whether a slot is left.
std::int32_t ProjectManager::UnlockCost() const {
    const std::int32_t index = MaxProjectNum - 2;
    if (index < 0 || index >= static_cast<std::int32_t>(Unlock.size()))
        throw PlainError("every project slot is unlocked");
    return Unlock[static_cast<std::size_t>(index)];
}

bool ProjectManager::UnlockProjectNum() {
    if (!MyProject) return false;
    const std::int32_t cost = UnlockCost();
    auto& data = DataController::inst();
    const std::int64_t cash = data.getUserData().Cash;
    if (cash < cost) return false;
    // Slots are numbered from 0, so the old count is the number of the new slot; it has to be used
    // before MaxProjectNum goes up.
    MyProject->Add(MaxProjectNum, std::nullopt);
    data.setCash(cash - cost, "unlock a project slot");
    MaxProjectNum += 1;
    return true;
}

std::int32_t ProjectManager::GetProjectEarningsBuffEffect(std::int32_t ProjectId) {
    return BuffManager::Instance().GetProjectEarningsBuffEffect(ProjectId);
}

std::int32_t ProjectManager::GetProjectBaseEarnings(std::int32_t ProjectId) const {
    const Project* p = GetProject(ProjectId);
    if (!p) throw PlainError("no project slot holds project " + std::to_string(ProjectId));
    return p->Earnings + GetProjectEarningsBuffEffect(ProjectId);
}

// Earnings 40 with a buff of 10 give base 50; an EventBuff of 120 makes the rate 60. A manager
// with WillPower 80 adds 50 * 80 / 100 = 40, or 80 while OnStruggleBuff is set. Less 4 points of
// risk loss, 100 becomes 96, and a price of 5000 pays 96 * 50 = 4800. The manager's share is taken
// from base, before the event.
std::int32_t ProjectManager::GetProjectFinalEarnings(std::int32_t ProjectId) const {
    const Project* p = GetProject(ProjectId);
    if (!p) throw PlainError("no project slot holds project " + std::to_string(ProjectId));
    const std::int64_t base = GetProjectBaseEarnings(ProjectId);
    std::int64_t rate = To32(base * p->EventBuff / 100);
    auto& staffs = StaffManager::Instance();
    if (const Staff* manager = staffs.GetManagerStaff(GetProjectStaffManagedIndex(ProjectId))) {
        const std::int64_t will = manager->WillPower;
        rate += staffs.OnStruggleBuff ? base * 2 * will / 100 : base * will / 100;
    }
    return To32((To32(rate) - static_cast<std::int64_t>(p->ReduceRiskEarning)) * (p->Price / 100));
}

void ProjectManager::ChangeProjectEarnings() {
    if (FirstProject && FirstProject->EventBuff == 100) SetEventBuff(&*FirstProject);
    if (SecondProject && SecondProject->EventBuff == 100) SetEventBuff(&*SecondProject);
    if (!MyProject) return;
    for (auto& [slot, project] : *MyProject)
        if (project) SetEventBuff(&*project);
}

// With Risk at 0 the draw in CheckRisk no longer strikes; AddRisk does not look at Risk and still
// can.
void ProjectManager::ClearAllProjectRisk() {
    if (!MyProject) return;
    for (auto& [slot, project] : *MyProject)
        if (project) project->Risk = 0;
}

// A positive effect delays, a negative one shortens, and ProjectType::None applies it to every
// running project. With 3 days left, an effect of -5 finishes the project at once, with its
// earnings fixed as in CheckMyProject.
void ProjectManager::ChangeProjectTime(AreaName /*area*/, ProjectType Type, std::int32_t EventEffect) {
    if (!MyProject) return;
    for (auto& [slot, project] : *MyProject) {
        if (!project || project->HasFinish) continue;
        if (Type != ProjectType::None && ConfigManager::GetProjectType(project->Id) != Type) continue;
        project->RemainDay += EventEffect;
        if (project->RemainDay <= 0) {
            project->RemainDay = 0;
            project->HasFinish = true;
            ComfirmProjectEarnings(*project);
        }
    }
}

void ProjectManager::Settle() {
    FirstProject.reset();
    SecondProject.reset();
    MyProject.reset();
}

// Writes nothing once Settle has dropped the offers and slots, so the saved projects are not
// replaced by empty ones.
void ProjectManager::SaveData() const {
    if (!FirstProject || !SecondProject || !MyProject) return;
    DataController::inst().SetProjectData(*FirstProject, *SecondProject, *MyProject, LastReflashTime, MaxProjectNum,
                                          FinishProjectNum);
}
