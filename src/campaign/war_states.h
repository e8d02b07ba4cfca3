// The states of the month's wars with the player: how far a war has come,
// what its report tells, and where the month end stands while battles,
// the choice of defenders or the choice of an heir keep it waiting.
#pragma once

#include <cstdint>

// Who attacks in a war with the player: the word kWarWordAttacker of the
// war's entries, handed to the battle as its warType.
enum WarSide : int32_t {
    kPlayerAttacks = 0,
    kComputerAttack = 1,
};

// How far a war has come (its word kWarWordStage). The war report takes
// these as its codes as well.
enum WarStage : int32_t {
    kToFight = -1,         // a battle is to be fought; the report only announces the march
    kMarchIn = -2,         // the army marches into a city nobody holds against it
    kLostUndefended = -3,  // the player loses a city nobody defends
};
// The war report's codes after a battle: who won.
enum BattleReport : int32_t {
    kDefenderHeld = 0,
    kAttackerWon = 1,
};
// The war report's defending ruler when nobody defends.
constexpr int32_t kNoDefender = -10;

// The month's battles (GameMap::battleCounter): above zero the battles
// still to be fought; 0 when the month end has not reached its wars.
enum BattleCount : int32_t {
    kBattlesOver = -1,  // the last battle is to be settled
    kNoBattle = -2,     // the wars end without a battle
};

// The choice of defenders (GameMap::warDisplay).
enum DefenceChoice : int32_t {
    kNoDefenceChoice = 0,
    kChoosingDefenders = 1,  // the list is open
    kDefendersChosen = 2,    // the month end goes on with the war run alone
};

// The choice of an heir (GameMap::successorFlag).
enum SuccessorChoice : int32_t {
    kSuccessorChoosing = 1,
    kSuccessorChosen = 2,
};

// Whose army takes a city nobody defends (GameMap::AfterWar_SpaceCity).
enum TakingArmy : int32_t {
    kPlayersArmy = 1,
    kComputersArmy = 2,
};

// What became of a ruler in a war's aftermath (GameMap::rulerFell).
enum RulerFate : int32_t {
    kRulerCaptured = 1,
    kNowhereToGo = 2,  // no other city of his to flee to
    kNoCityLeft = 3,   // the player has no city left
};

// The words after "the ruler <name>" that tell a fate (war_aftermath.cpp).
const char* FallenRulerWords(int32_t fate);
