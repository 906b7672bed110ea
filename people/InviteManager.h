#pragma once
// Recruitment of ordinary staff through two channels (online hiring, an advertisement): cash at once,
// candidates after some game days, then one hired or the list given up. The pool holds every ordinary
// person who is neither on a candidate list nor on the staff. Also the free staff of event rewards, the
// free first candidate of 1 July 1997 and the legend person won by the advertisement reward.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"
#include "data/InviteResult.h"
#include "data/OrderedDict.h"
#include "data/Person.h"

class InviteManager : public Singleton<InviteManager> {
public:
    static constexpr std::int32_t FreeFirstPersonId = 53;
    static constexpr std::int32_t MaxAdLegendPersons = 5;  // legend persons won by the reward per run

    bool HasWatchAd = false;  // the legend-person reward was earned and not yet claimed
    std::int32_t AdInvitedLegendTimes = 0;
    // Missing until Init (and after Settle).
    std::optional<std::vector<PersonConfig>> PersonConfigs;
    std::optional<OrderedDict<InviteType, InviteResult>> InviteDic;
    std::int32_t MaxInviteNum = 0;

    // ---- building a candidate: attributes drawn from the configured inclusive ranges ---------------------
    static Person MakePerson(const PersonConfig& config);
    static Person MakePerson(std::int32_t personId);
    static Person MakePerson(const LegendPersonConfig& config);  // attributes fixed

    void Init();
    // Pays the channel's cash and starts counting down; nothing when the channel is busy. The cash check is
    // the caller's.
    void StartInvite(InviteType type);
    void OnInvite();
    [[nodiscard]] bool HasInvite() const;
    // The candidates of a finished recruitment; null while it runs or when there is none.
    [[nodiscard]] const std::vector<Person>* GetInvitePerson(InviteType type) const;
    // Hires candidate index; the others go back to the pool. index must name a listed candidate.
    void InvitePeople(InviteType type, std::int32_t index);
    void GiveUPInvite(InviteType type);
    void AddPersonConfis(std::int32_t id);
    void InvitePersonFree(std::int32_t n);
    void InviteLegendPerson();
    // The person's id, or 0 when every legend person has been met.
    std::int32_t GetLegendPerson();

    void SaveData() const;
    void Settle();

    [[nodiscard]] bool IsLoaded() const { return PersonConfigs && InviteDic; }

private:
    std::vector<Person> RandomInvitePerson();
    std::vector<PersonConfig>& Pool();
    OrderedDict<InviteType, InviteResult>& Dic();
};
