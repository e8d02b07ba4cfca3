// The battle controller: one battle at a time, filled by the campaign's
// hand-over, played by the player's keys for side A (slots 0-9) and by the
// computer for side B (slots 10-19), ending with a result for the campaign.
//
// One class, its member functions kept in files by concern: fight_setup (the
// tables, the set-up and the opening), fight_keys (the key dispatch and the
// map's confirm and back), fight_menus (the action, system, option and
// situation menus), fight_view (drawing and the timer's animation step),
// fight_scenes (the short messages of attacks, level-ups and defeats),
// movement (the reach of a unit), combat (values, attack ranges, damage and
// experience), stratagems (their ranges, checks and effects), battle_days
// (weather, days, statuses and the outcome) and battle_ai (side B's turn).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "fight_hero.h"
#include "fightmap.h"
#include "toolkit/canvas.h"
#include "widgets/menu.h"
#include "widgets/operate.h"

constexpr int32_t kTerrainClasses = 8;
constexpr int32_t kMoveKinds = 9;
constexpr int32_t kSkillRows = 50;
constexpr int32_t kSkillColumns = 32;
constexpr int32_t kMaxLevel = 20;
constexpr int32_t kDefeated = 8;  // the status of a unit no longer on the field
constexpr int32_t kDayLimit = 31;
constexpr int32_t kSideB = kSideSlots;  // first slot of side B
// The computer's opponents the player may choose.
constexpr int32_t kStandardAI = 0;
constexpr int32_t kHarderAI = 1;

// What KeyDown hands back to the campaign.
constexpr int32_t kBattleGoesOn = 0;
constexpr int32_t kSideALost = -1;
constexpr int32_t kSideAWon = -2;

// The process-wide battle options; the settings hold them, the option menus
// change them and write them to the settings file at once.
int32_t& MenuShow();
int32_t& MenuMove();
int32_t& MenuSpeed();

// The integer square root of the battle's formulas: the largest r with
// r * r < n (strictly), 0 for n <= 1.
int32_t isqrt(int32_t n);

// Terrain class 0..7 of a tile number, as the attack and defence factors use.
int32_t TerrainClassOf(int32_t tile);

// Whether a troop type's attack reaches a tile dr rows and dc columns away.
bool AttackReaches(int32_t troop, int32_t dr, int32_t dc);

// Puts a menu's highlight on an item of its first page.
void SelectMenuItem(Menu& menu, int32_t item);

// Draws an option menu with a mark on the choice now in force.
void ShowOptionMenu(Menu& menu, int32_t chosen);

class Fight {
public:
    void PubInit(int32_t period);
    void InitData(int32_t countA, int32_t code, int32_t city, int32_t provisions);
    // kOpening runs the opening sequence; anything else draws the screen.
    static constexpr int32_t kOpening = -100;
    void Show(int32_t mode);
    // 0 while the battle goes on, -1 side A lost, -2 side A won.
    int32_t KeyDown(int32_t key);
    // The timer's animation step: the units blink on the bare battlefield.
    void TimerStep();

    // Menus.
    void SetIfShowFight(int32_t key);
    void SetMoveSpeed(int32_t key);
    void SetIfShowMove(int32_t key);
    int32_t SysMenu(int32_t key);
    int32_t DelHero(int32_t key);
    void UseSkill(int32_t key);
    void HeroStatusDel(int32_t key);

    // Movement.
    void SetArrive(int32_t row, int32_t col, int32_t slot);
    int32_t CanArrive();
    // Movement points of a unit this turn (a damaged troop type becomes 1).
    int32_t MovePoints(FightHero& unit);

    // Combat.
    void GetLifeSkillAtDf();
    void ComputeAtDf(int32_t slot);
    void SetAt(int32_t row, int32_t col, int32_t slot);
    int32_t CanAt(int32_t kind);
    int32_t FightEvent();
    void CountAtkHurt();
    int32_t GetExp(int32_t damage);
    int32_t GetExpOf(int32_t damage, const FightHero& attacker, const FightHero& defender) const;
    void CheckLevelUp(int32_t slot);
    static int32_t Rating(const FightHero& unit);
    static int32_t MaxSkillPoints(const FightHero& unit);
    // The attack damage before the defender's soldiers cut it.
    int32_t AttackDamage(const FightHero& attacker, const FightHero& defender) const;

    // Stratagems.
    void SetAtSkill(int32_t row, int32_t col, int32_t slot, int32_t skill);
    int32_t WeatherOK(int32_t skill) const;
    int32_t LandOK(int32_t skill, int32_t atTarget);
    int32_t SkillForceOK(int32_t skill);
    void SubSkillPower(int32_t skill);
    static int32_t SkillCost(int32_t skill);
    int32_t GetSkill();
    int32_t CountSklHurt();
    // The stratagem highlighted in the acting unit's menu, or -1.
    int32_t SelectedSkill();

    // Days and outcome.
    void ShowWeather();
    void ShowWeatherBar();
    int32_t ShowDay();
    int32_t DayEvent();
    void ChangeStatue(int32_t slot);
    int32_t TestWinLose();
    void CheckForceBefore();
    void GameEnd(int32_t won);

    // Scenes: attacks and stratagems, a status's daily loss, level-ups and
    // defeats.
    void ShowAttackScene(int32_t attacker, int32_t defender);
    // The flags and bands of the units a scene shows on its left and on its
    // right, the scene's picture spanning sceneW pixels from x = sceneX.
    void ShowSceneFlags(int32_t left, int32_t right, int sceneX, int sceneW);
    void ShowHurt(int32_t damage, int32_t exp);
    void ShowSkillHurt(int32_t damage, int32_t exp);
    // The attack and stratagem scenes of any pair of units; the damage
    // without the scenes is written on view tile (textRow, textCol).
    void ShowHurtOf(int32_t attacker, int32_t defender, int32_t damage, int32_t exp, int32_t textRow, int32_t textCol);
    void ShowSkillHurtOf(int32_t user, int32_t target, int32_t s, int32_t damage, int32_t exp);
    // The arrow that points out the side A unit the computer strikes.
    void AIShowArrowAt(int32_t target);
    // The view a scene puts around a unit.
    void SceneView(int32_t slot, int32_t& top, int32_t& left) const;
    void ShowAIMove(int32_t slot, int32_t toRow, int32_t toCol);
    // What of a move's frame goes to the window: all of it; the view and
    // the bar; or only the cells drawn on and the bar.
    enum class ViewShown { Whole, ViewAndBar, Cells };
    void ShowViewAt(int32_t top, int32_t left, int32_t slot, const bool cells[kViewRows][kViewCols], ViewShown shown);
    void ShowHurt2(int32_t slot, int32_t loss);
    // The part of the window its frames were drawn on (empty when none).
    plat::Box ShowCellScene(int32_t slot, const char* picture, const char* mask, int frameMs = 300);
    void ShowLevelUp(int32_t slot);
    void ShowDeath(int32_t slot);
    void ShowInformation(int32_t kind, int32_t slot);

    // Side B's turn: 0, or -1 when side A has lost.
    int32_t AIRun();
    // One side B unit (otherUnit) moves; then it attacks (1), or uses a
    // stratagem (1), or rests.
    void AIMoveHero();
    int32_t AIAtEnable();
    int32_t AISkillEnable();
    void AISleepyHero();
    // Chooses aiTarget among the side A units in reach of an attack or of
    // stratagem s; 1 when there is one.
    int32_t AIGetRange(bool stratagem, int32_t s);
    // The damage otherUnit expects to deal to a side A unit; the stratagem's
    // is -1 when it deals none.
    int32_t AICountAtHurtBefore(int32_t target);
    int32_t AICountSkillHurtBefore(int32_t target, int32_t s);
    void AICountAtHurt();
    void AICountSkillHurt(int32_t s);
    int32_t AICanUseSkill(int32_t s);
    int32_t AILandOK(int32_t s) const;
    int32_t AISkillOK(int32_t s) const;
    // The harder opponent's turn of otherUnit: where it goes, whom it
    // strikes (1 when it can), which stratagem it uses (1 when one).
    bool HarderAI() const { return aiLevel == kHarderAI; }
    void AIMoveHard();
    int32_t AIAimHard();
    int32_t AISkillHard();
    // The worth of a blow of `expected` soldiers on a side A unit, and the
    // blow otherUnit expects with the atk it has now (in floating point).
    int32_t AIBlowValue(int32_t target, int32_t expected) const;
    int32_t AIExpectedBlow(int32_t target);
    // How many side A units could reach tile (r, c) next turn.
    int32_t AIThreatAt(int32_t r, int32_t c) const;
    // The power of stratagem s from user on target by weather, ground and
    // troop type, without its effects; negative when it finds no target or
    // no ground.
    int32_t SkillPower(int32_t user, int32_t target, int32_t s) const;

    // The fields of the battle, in the order the game keeps them.
    int32_t day = 1;
    int32_t provisionsA = 0;
    int32_t soldiersA = 0, soldiersB = 0;
    int32_t handoverCode = 0;
    int32_t unitCountA = 0;
    int32_t battlefield = 0;
    int32_t leaderNameA = 0, leaderNameB = 0;
    int32_t weather = 1;
    int32_t provisionsB = 0;
    int32_t unitCountB = 0;
    int32_t pageA = 0, pageB = 0;
    int32_t fromCity = 0;
    // The banners the two sides march under (the campaign's banner numbers,
    // kv::kNoBanner when it gave none): their colours, or in the plain styles
    // their patterns, tell friend from foe on the field, in the scenes and on
    // the situation panel's small map.
    int32_t bannerA = -1, bannerB = -1;
    FightMap map;
    FightHero units[kUnitSlots];
    Menu escMenu, showFightMenu, speedMenu, showMoveMenu, actionMenu;
    Head portrait;
    int32_t period = 0;
    int32_t sysMenuOpen = 0;
    int32_t panelState = 0;
    int32_t enemyProvisionsKnown = 0;
    int32_t actionMenuOpen = 0;
    int32_t moveMode = 0;
    int32_t attackMode = 0;
    int32_t skillMenuOpen = 0;
    int32_t skillTargetMode = 0;
    int32_t showFightMenuOpen = 0, showMoveMenuOpen = 0, speedMenuOpen = 0;
    int32_t warType = 0;
    double terrainFactorA[kTerrainClasses][kTroopTypes] = {};
    double terrainFactorB[kTerrainClasses][kTroopTypes] = {};
    int32_t moveCost[kMoveKinds][kTroopTypes] = {};
    double armsFactor[kTroopTypes][kTroopTypes] = {};
    int32_t terrainKind[kGridSize][kGridSize] = {};
    int32_t skillTable[kSkillRows][kSkillColumns] = {};

    // Values of the battle in progress that the rules pass between steps.
    int32_t actingUnit = 0;
    int32_t otherUnit = 0;
    // The unit the information panel shows. Looking at a unit never makes it
    // the one that acts, nor the target of the action under way.
    int32_t viewedUnit = 0;
    int32_t messageCode = 0;   // 0 none, 1..6 the status bar's refusals
    int32_t battleOver = 0;    // 1 or 2: the next key ends the battle lost or won
    std::string lastGoal;  // the goal told at the start, GBK
    int32_t aiTarget = 0;      // the side A unit the computer's unit aims at
    int32_t aiBestDamage = 0;  // its best expected damage; a stratagem's damage
    int32_t aiLevel = 0;       // kStandardAI or kHarderAI, from the settings
    // Just after the arrow over the computer's target the window shows the
    // back buffer but for the target's tile: a scene that follows at once
    // sends its first frame in part. Over once the blow has been shown.
    bool arrowJustShown = false;
    plat::Box arrowTile;
    struct MoveUndo {
        int32_t row = 0, col = 0;
        int32_t viewTop = 0, viewLeft = 0, cursorRow = 0, cursorCol = 0;
    } undo;
    int32_t blinkPhase = 0;
    // A retreat cannot be taken back: while retreatAsked is 1 the yes/no
    // chooser takes the keys (it starts on no). retreated is 1 when the
    // battle was lost by a retreat rather than a rout; the campaign reads it.
    int32_t retreatAsked = 0;
    Operate retreatChooser;
    int32_t retreated = 0;
    int32_t reachGrid[kGridSize][kGridSize] = {};
    int32_t attackGrid[kGridSize][kGridSize] = {};
    int32_t skillGrid[kGridSize][kGridSize] = {};

    // Mode and menu flags: true when any takes the keys or hides the field.
    bool AnyModeOpen() const;
    // The slot of the living unit of side A (0..9) or B (10..19) at the
    // grid tile, or -1.
    int32_t UnitAt(int32_t row, int32_t col, bool sideA) const;
    bool Living(int32_t slot) const;
    // The view and cursor brought onto the tile after a move.
    void RecentreOn(int32_t row, int32_t col);
    // The one-line message of the status bar for the present state.
    const char* GroundText() const;
    // The slots the situation panel lists on the side's present page.
    static constexpr int32_t kPageRows = 5;
    int32_t PageSlots(bool sideB, int32_t slots[kPageRows]) const;
    int32_t CursorRow() const { return map.viewTop + map.cursorRow; }
    // The banner a side's units show: its own; blue or red when the campaign
    // gave none, and the other of the two when both sides share one, so the
    // sides always differ.
    int32_t SideBanner(bool sideB) const;
    // A unit's figure at a cell of the view with its side's flag, in the
    // lasting picture.
    void ShowUnit(int32_t slot, int32_t x, int32_t y, int32_t phase);
    // The colour a side's marks are filled with in the present style.
    static uint32_t SideFill(int32_t banner, bool sideB);
    int32_t CursorCol() const { return map.viewLeft + map.cursorCol; }

private:
    void ReadSkillTable();
    void ReadFactorTable();
    void BuildTerrainKinds();
    void InitMenus();
    void OpeningSequence();
    // Keys.
    int32_t DirectionKey(int32_t key);
    void BackKey();
    void ViewKey();
    int32_t ConfirmKey();
    int32_t ConfirmAttack();
    int32_t ConfirmSkillTarget();
    int32_t ConfirmMove();
    void RecentreOnLeader();
    void CursorToActing();
    void ReopenActionMenu(int32_t item);
    void AskRetreat();
    void ShowRetreatQuestion();
    int32_t RetreatKey(int32_t key);
    int32_t OptionKey(Menu& menu, int32_t& open, int32_t& option, const char* iniKey, int32_t key);
    // Drawing.
    void ShowField(int32_t phase, bool toWindow);
    void ShowBar();
    // The message at the start on how this battle is won (kept in lastGoal).
    void TellTheGoal();
    // The bar's picture, weather and provisions, without the message.
    void ShowBarFrame();
    void ShowGround();
    void ShowSteps(const int32_t grid[kGridSize][kGridSize], const char* picture, const char* mask);
    void ShowUnits(int32_t phase);
    void ShowSituation();
    // The situation panel's small map of the whole field: the city and both
    // sides' units.
    void ShowSmallMap();
    // The ring under a unit's feet in its side's colour, in the tile whose
    // corner is at (tileX, tileY) of the back buffer.
    void ShowSideBase(int32_t banner, bool sideB, int tileX, int tileY, bool spent = false);
    void ShowUnitPanel(int32_t slot);
    void ShowTerrainPanel();
    // The acting unit's points and the cost of each stratagem its menu lists.
    void ShowSkillCosts();
    void ShowScoutResult();
    void ShowWeatherResult();
    // Rules shared by the attack and the stratagems.
    void Defeat(int32_t slot);
    int32_t SuccessRoll();
    void LowerSideTotal(int32_t target, int32_t amount);
    // One attack of slot attacker on slot defender, the player's or the
    // computer's: the damage and the experience it earns are settled, then
    // handed to show, then a beaten defender leaves the field and the
    // attacker may rise a level.
    void Strike(int32_t attacker, int32_t defender, const std::function<void(int32_t damage, int32_t exp)>& show);
    int32_t KindAt(int32_t row, int32_t col) const;
    int32_t TileAt(int32_t row, int32_t col) const;
};
