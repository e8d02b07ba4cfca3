// A general as he fights: the values the battle uses and changes, where he
// stands and which way he looks, the stratagems he can call on with their
// menu, and the start-of-battle placement tables he reads his post from.
#pragma once

#include <cstdint>

#include "fightmap.h"
#include "tile_info.h"
#include "widgets/menu.h"

constexpr int32_t kSideSlots = 10;  // units of one side
constexpr int32_t kUnitSlots = 20;  // both sides: 0-9 side A, 10-19 side B
constexpr int32_t kTroopTypes = 6;
constexpr int32_t kSkillListSize = 20;
constexpr int32_t kSpecialRows = 10;
constexpr int32_t kLevels = 20;
constexpr int32_t kRulerSkill = 24;  // the stratagem every ruler may use
constexpr int32_t kBoatColumns = 6;  // column pair of a unit on water

// How many items the open stratagem menu has (the combat code reads it).
int32_t& SkillMenuItems();

// The count of stratagems each troop type has at each level is read once a
// battle: a new battle reads it again.
void ForgetSkillSums();

class FightHero {
public:
    // A fresh unit for the battle at city index `battlefield`: the map copy,
    // the troop stratagem lists, the start anchors and the formations.
    void Init(int32_t period, int32_t battlefield);
    // The same for a unit of the battle `first` was set up for (same period,
    // field and approach): what the tables gave it is copied, not read again.
    void InitLike(const FightHero& first);
    int32_t KeyDown(int32_t key);

    // Puts the unit of slot 0..19 in its side's formation.
    void SetPosition(int32_t slot);
    void GetStartPosition();
    int32_t GetMyPosition();
    int32_t CheckIfRiver();

    // Draws the unit in the lasting picture at a cell of the view; the phase
    // alternates so a unit that has not moved yet flickers.
    void Show(int32_t x, int32_t y, int32_t phase);
    // Straight onto the window surface, without blinking.
    void ShowDirct(int32_t x, int32_t y);

    void SetSkillList();
    void WriteSkilltoFile();
    void GetMenuSkill();
    void ShowMenuSkill();
    // The special stratagem of the general, if the period's table has him.
    void FindSpecialHero();

    int32_t battlefield = 0;
    int32_t general = -1;
    int32_t level = 1;
    int32_t troopType = 0;
    int32_t force = 0;
    int32_t intellect = 0;
    int32_t soldiers = 0;
    int32_t experience = 0;
    int32_t stamina = 0;
    int32_t rating = 0;
    int32_t skillPoints = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t status = 0;
    int32_t row = 0;
    int32_t col = 0;
    int32_t facing = 0;
    int32_t horseBonus = 0;
    int32_t canAct = 1;
    int32_t skillList[kSkillListSize] = {};
    int32_t skillCount = 0;
    int32_t specialIndex = 0;
    int32_t isRuler = 0;
    Menu skillMenu;
    int32_t attackerRow = 0;
    int32_t attackerCol = 0;
    int32_t defenderRow = 0;
    int32_t defenderCol = 0;
    int32_t fromCity = 0;
    int32_t approach = 0;
    int32_t warType = 0;
    int32_t tiles[kGridSize][kGridSize] = {};
    int32_t defStartRow[kFightMaps] = {};
    int32_t defStartCol[kFightMaps] = {};
    int32_t approachRow[kApproaches] = {};
    int32_t approachCol[kApproaches] = {};
    int32_t period = 0;
    int32_t specialTable[kSpecialRows][2] = {};
    int32_t troopSkillCount[kTroopTypes] = {};
    int32_t troopSkills[kTroopTypes][kSkillListSize] = {};
    int32_t formationRow[kApproaches][kSideSlots] = {};
    int32_t formationCol[kApproaches][kSideSlots] = {};

private:
    // What a fresh unit starts the battle with, before any table is read.
    void Reset(int32_t period, int32_t battlefield);
    void ReadTroopSkills();
    void ReadFormations();
    // The sprite column pair: the troop type's, or the boats' on water;
    // -1 for a damaged troop type.
    int32_t SpritePair();
    void Draw(bool toWindow, int32_t x, int32_t y, int32_t column);
};
