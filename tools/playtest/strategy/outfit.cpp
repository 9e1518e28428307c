/*
 * Judges equipment by how much it would raise the wearer's worth, a single weighted sum of his
 * figures. Gain compares that sum with the item tried on and without it. BestFitting looks for the
 * best pair of member and spare item, while BestGain rates one item over the whole party, both to
 * tell whether it is worth wearing and to find the one to part with.
 */
#include "strategy/outfit.h"

#include "strategy/best.h"
#include "strategy/party.h"

namespace gorvane::testing {
namespace {

/// Of the wearer's whole worth.
constexpr float kGainWorthTheTrouble = 0.005f;
/// The hero never leaves the party, and fights the rebel alone.
constexpr float kHerosClaim = 1.3f;

EquipSlot SlotFor(const InventoryRecord& item) {
    switch (GetItemType(item.item_id)) {
        case ItemType::Weapon: return EquipSlot::Weapon;
        case ItemType::Armor: return EquipSlot::Armor;
        case ItemType::Shield: return EquipSlot::Acce1;
        case ItemType::Ring: return EquipSlot::Acce2;
        // Whatever is none of the four kinds above goes to the crystal slot.
        default: return EquipSlot::Crystal;
    }
}

/// What his figures come to, with the stat he attacks by counting most.
int Worth(const AllyStatus& ally) {
    const int offence = IsStrategist(ally) ? 16 * ally.spell + 4 * ally.atk : 18 * ally.atk + 2 * ally.spell;
    // Resistance counts for more as the level rises. It is multiplied before the division to keep
    // the fraction: a sum of 5 at level 10 adds 8, where 10 / 6 first would leave 5.
    const int resistance = ally.resist_fire + ally.resist_ice + ally.resist_light + ally.resist_holy;
    return offence + 16 * ally.def + 4 * ally.spd + 3 * (ally.current_maxHP + ally.current_maxMP) +
           resistance * ally.current_level / 6;
}

/// As a share of his present worth.
float Gain(const Core& core, const AllyStatus& ally, EquipSlot slot, int invId) {
    // The item already worn is tried on as well, so both sums come from the same calculation.
    const int before = Worth(TryOn(core, ally, slot, EquippedIn(ally, slot)));
    return static_cast<float>(Worth(TryOn(core, ally, slot, invId)) - before) / static_cast<float>(before);
}

float BestGain(const Core& core, const InventoryRecord& item) {
    float gain = -1;
    for (const AllyStatus* member : Party(core)) gain = std::max(gain, Gain(core, *member, SlotFor(item), item.inv_id));
    return gain;
}

std::optional<Fitting> BestFitting(const Core& core, const std::vector<const AllyStatus*>& members) {
    std::vector<Fitting> fittings;
    for (const AllyStatus* member : members) {
        for (const InventoryRecord& item : core.inventory.inventoryList) {
            if (item.owner == 0) fittings.push_back({member->chara_id, SlotFor(item), item.inv_id});
        }
    }
    return Best(fittings, [&](const Fitting& fitting) -> std::optional<float> {
        const float gain = Gain(core, *core.roster.Find(fitting.charaId), fitting.slot, fitting.invId);
        // Tested before the hero's claim, which would lift a gain of 0.004 to 0.0052 and over the
        // threshold.
        if (gain < kGainWorthTheTrouble) return std::nullopt;
        return fitting.charaId == core.gameData.mainCharaId ? gain * kHerosClaim : gain;
    });
}

}  // namespace

std::optional<Fitting> NextFitting(const Core& core) {
    return BestFitting(core, Party(core));
}

std::optional<Fitting> NextFittingFor(const Core& core, const AllyStatus& member) {
    return BestFitting(core, {&member});
}

bool IsWorthWearing(const Core& core, int invId) {
    const InventoryRecord* item = core.inventory.Find(invId);
    return item && BestGain(core, *item) >= kGainWorthTheTrouble;
}

int LeastUsefulItem(const Core& core, ItemType kind) {
    const auto uselessness = [&](const InventoryRecord& item) -> std::optional<float> {
        if (item.owner != 0 || GetItemType(item.item_id) != kind) return std::nullopt;
        // Best wants the highest score, so the sign is turned: gains of 0.03 and -0.2 score -0.03
        // and 0.2, and the second item is chosen.
        return -BestGain(core, item);
    };
    // Throws if there is no spare item of that kind, so callers must know of one.
    return Best(core.inventory.inventoryList, uselessness).value().inv_id;
}

}  // namespace gorvane::testing
