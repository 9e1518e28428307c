#pragma once

#include <string>
#include <vector>

#include "core/core.h"

/// Taking castles, and what follows: the calendar, the turn limit and the shogunate's rewards.
namespace gorvane {

/// The numbers are those of the turn, modulo 4.
enum class Season { Winter, Spring, Summer, Autumn };

int YearOf(int turn);
Season SeasonOf(int turn);

bool OwnsCastle(const GameData& data, int shiroId);
/// Once the final opponent is revealed, the daimyo still standing can no longer be attacked.
bool CanAttack(const Core& core, int shiroId);
/// Hands a castle to the player's daimyo. Its lord is defeated, and his retainers become ronin.
void ConquerCastle(Core& core, int shiroId);

/// Moves the calendar on for the castle that has just fallen. True when that reaches the turn limit.
bool AdvanceTurn(GameData& data);

/// The rewards that the player's castles earn and that were not yet granted, by ascending id.
std::vector<const ShogunateData*> DueShogunateRewards(const Core& core);
std::string ShogunateText(Core& core, const ShogunateData& reward);
/// Adds an effect such as "power+5&agi+2" to the hero's bonuses, and notes the reward as granted.
void GrantShogunateReward(Core& core, const ShogunateData& reward);

}  // namespace gorvane
