/*
 * Moves officers into and out of the party and attaches sub-commanders who lend strength. A job
 * flag, the sub-commander's id with its three bonuses, the equipment and the display order have to
 * change together, so each edit here carries out the whole set. A swap is built on removal, and
 * removal on detaching. The strength functions only calculate, so they can show a result before
 * anything is changed.
 */
#include "town/rules/party_edits.h"

#include "platform/base/numbers.h"

namespace gorvane {
namespace {

void SetSubCommander(Core& core, AllyStatus& member, int charaId, const Strengths& lent) {
    member.subCommanderId = charaId;
    member.subBonusPower = lent[0];
    member.subBonusMag = lent[1];
    member.subBonusAgi = lent[2];
    core.roster.Refresh(member);
}

}  // namespace

Strengths OwnStrengths(const AllyStatus& ally) {
    return {ally.GetInitialPower(), ally.GetInitialMag(), ally.GetInitialAgi()};
}

Strengths RawStrengths(const AllyStatus& ally) {
    return {ally.raw_power, ally.raw_mag, ally.raw_agi};
}

Strengths SubCommanderBonus(const AllyStatus& member, const AllyStatus& officer) {
    Strengths bonus{};
    std::ranges::transform(OwnStrengths(officer), OwnStrengths(member), bonus.begin(), [](int theirs, int own) {
        // A lead of 10 lends 20 / 3, rounded up to 7, and a lead of 1 lends 1. An equal or weaker
        // officer lends 0, so he never lowers a member's strength.
        const int lead = SaturatingSubtract(theirs, own);
        return lead < 1 ? 0 : CeilToInt(static_cast<float>(lead) * 2.0f / 3.0f);
    });
    return bonus;
}

Strengths RawStrengthsWith(const AllyStatus& member, const AllyStatus& officer) {
    const Strengths lentNow{member.subBonusPower, member.subBonusMag, member.subBonusAgi};
    Strengths figures{};
    // What is lent now comes off before the new bonus goes on, or both would count: a raw 50 that
    // includes 7, with a new bonus of 4, gives 43 + 4 = 47.
    std::ranges::transform(RawStrengths(member), lentNow, figures.begin(), SaturatingSubtract);
    std::ranges::transform(figures, SubCommanderBonus(member, officer), figures.begin(), SaturatingAdd);
    return figures;
}

std::vector<AllyStatus*> IdleOfficers(Core& core) {
    std::vector<AllyStatus*> idle;
    for (AllyStatus& ally : core.roster.allyStatusList) {
        // The hero is recognised by his id and left out even if his flag says he is idle.
        const bool isHero = ally.chara_id == core.gameData.mainCharaId;
        if (ally.IsCompanion() && ally.party_flag == AllyJob::None && !isHero) idle.push_back(&ally);
    }
    return idle;
}

void ExecuteRemove(Core& core, AllyStatus& member) {
    core.handOver.ResetCursorMemory();
    ExecuteDetachSub(core, member);
    member.party_flag = AllyJob::None;
    core.inventory.UnequipAll(member.chara_id);
    core.gameData.RemovePartyDisplayOrder(member.chara_id);
}

void ExecuteSwap(Core& core, AllyStatus* outgoing, AllyStatus& incoming) {
    core.handOver.ResetCursorMemory();
    // Null means that nobody makes room; the officer is simply added.
    if (outgoing) ExecuteRemove(core, *outgoing);
    // Runs between the removal and the addition, so the newcomer joins an order already put right.
    core.roster.NormalizePartyDisplayOrder();
    incoming.party_flag = AllyJob::Party;
    core.roster.Refresh(incoming);
    core.gameData.AddPartyDisplayOrderFromBar(incoming.chara_id);
}

bool ExecuteDetachSub(Core& core, AllyStatus& member) {
    if (member.subCommanderId == 0) return false;
    core.roster.DetachSubCommander(member);
    return true;
}

void ApplySubCommanderBonus(Core& core, AllyStatus& member, AllyStatus& officer) {
    core.handOver.ResetCursorMemory();
    // The former sub-commander must go before his id is overwritten, for afterwards nothing in the
    // member would tell whom to release.
    ExecuteDetachSub(core, member);
    SetSubCommander(core, member, officer.chara_id, SubCommanderBonus(member, officer));
    officer.party_flag = AllyJob::SubCommander;
    core.gameData.RemovePartyDisplayOrder(officer.chara_id);
}

void DismissHerosSubCommander(Core& core, AllyStatus& hero) {
    // With no sub-commander nothing changes, and the remembered cursor is kept.
    if (ExecuteDetachSub(core, hero)) core.handOver.ResetCursorMemory();
}

}  // namespace gorvane
