// The battle's set-up: its two tables, the fresh state of a battle, the
// menus, the terrain grid the movement rules read, and the opening sequence.
#include <vector>

#include "battle_pictures.h"
#include "fight.h"
#include "fight_tables.h"
#include <cstdio>

#include "toolkit/banner_flag.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"
#include "toolkit/text_tables.h"

int32_t& MenuShow() { return kv::Config().menuShow; }
int32_t& MenuMove() { return kv::Config().menuMove; }
int32_t& MenuSpeed() { return kv::Config().menuSpeed; }

void Fight::PubInit(int32_t p) {
    LogBegin("Fight::PubInit", p);
    period = p;
    aiLevel = kv::Config().battleAi;
}

void Fight::InitData(int32_t countA, int32_t code, int32_t city, int32_t provisions) {
    LogBegin("Fight::InitData", city);
    // A new battle reads its pictures and its stratagem counts afresh.
    ForgetBattlePictures();
    ForgetSkillSums();
    map.Init(period, city);
    map.fromCity = fromCity;
    // Every unit of the battle reads the same tables: the first reads them,
    // the others take what it read.
    for (FightHero& u : units) {
        u.fromCity = fromCity;
        if (&u == &units[0])
            u.Init(period, city);
        else
            u.InitLike(units[0]);
        // Slots the hand-over leaves empty hold nobody.
        u.general = -1;
        u.soldiers = u.experience = u.rating = u.specialIndex = 0;
        u.level = 1;
    }
    InitMenus();
    provisionsA = provisions;
    weather = 1;
    day = 1;
    actionMenuOpen = moveMode = attackMode = skillMenuOpen = skillTargetMode = 0;
    showFightMenuOpen = showMoveMenuOpen = speedMenuOpen = 0;
    panelState = sysMenuOpen = enemyProvisionsKnown = 0;
    bannerA = bannerB = kv::kNoBanner;  // the hand-over gives them after this
    // A count outside 0..10 would reach past a side's slots.
    unitCountA = OverflowCheck("fight_setup", __LINE__, kSideSlots + 1, countA) ? countA : kSideSlots;
    handoverCode = code;
    battlefield = city;
    pageA = pageB = 0;
    actingUnit = otherUnit = viewedUnit = messageCode = battleOver = blinkPhase = 0;
    retreatAsked = retreated = 0;
    arrowJustShown = false;
    undo = MoveUndo{};
    for (int32_t r = 0; r < kGridSize; ++r)
        for (int32_t c = 0; c < kGridSize; ++c) reachGrid[r][c] = attackGrid[r][c] = skillGrid[r][c] = 0;
    // A table damaged since the campaign began is told of; the battle goes
    // on with what was read before it.
    BattleTablesReady();
    ReadSkillTable();
    ReadFactorTable();
    BuildTerrainKinds();
}

void Fight::InitMenus() {
    escMenu.InitMenu(4, 5, 30, 80, 4, "Res\\fightesc.sss", 1, 0);
    // The option menus are a cell wider than their words: the mark of the
    // choice in force sits there.
    showFightMenu.InitMenu(3, 2, 290, 200, 1, "Res\\fightshow.sss", 1, 0);
    speedMenu.InitMenu(3, 2, 290, 200, 1, "Res\\fightspeed.sss", 1, 0);
    showMoveMenu.InitMenu(3, 2, 290, 200, 1, "Res\\fightshow.sss", 1, 0);
    actionMenu.InitMenu(2, 4, 400, 200, 3, "Res\\fightfight.sss", 1, 0);
}

void Fight::ReadSkillTable() {
    LogBegin("Fight::ReadSkillTable");
    if (!BattleTableUsable("Res\\Fight\\skill.sdt")) return;
    kv::IntReader in("Res\\Fight\\skill.sdt");
    for (auto& row : skillTable)
        if (!in.NextRecord(row, kSkillColumns)) break;
}

void Fight::ReadFactorTable() {
    LogBegin("Fight::ReadFactorTable");
    // Reals and integers in one file, table after table; a damaged file
    // leaves the tables as they were.
    constexpr size_t kTerrain = kTerrainClasses * kTroopTypes, kMoves = kMoveKinds * kTroopTypes,
                     kArms = kTroopTypes * kTroopTypes;
    const std::vector<double> v = BattleTableNumbers("Res\\Fight\\affact.sdt", 2 * kTerrain + kMoves + kArms);
    if (v.empty()) return;
    size_t at = 0;
    for (size_t i = 0; i < kTerrain; ++i) (&terrainFactorA[0][0])[i] = v[at++];
    for (size_t i = 0; i < kTerrain; ++i) (&terrainFactorB[0][0])[i] = v[at++];
    // The check has found whole numbers of 1..99 here.
    for (size_t i = 0; i < kMoves; ++i) (&moveCost[0][0])[i] = static_cast<int32_t>(v[at++]);
    for (size_t i = 0; i < kArms; ++i) (&armsFactor[0][0])[i] = v[at++];
}

void Fight::BuildTerrainKinds() {
    // The map has already turned tile numbers into kinds.
    for (int32_t r = 0; r < kGridSize; ++r)
        for (int32_t c = 0; c < kGridSize; ++c) terrainKind[r][c] = map.kinds[r][c];
}

void Fight::OpeningSequence() {
    LogBegin("Fight::OpeningSequence", warType);
    kv::PlayMusic(kv::MusicCue::Battle);
    HoldBattlePictures(MenuShow() == 1);
    map.fromCity = fromCity;
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        units[s].fromCity = fromCity;
        units[s].warType = warType;
        // The anchors depend on where the attackers came from.
        units[s].GetStartPosition();
        units[s].SetPosition(s);
    }
    ShowBar();
    map.ShowStart(-2, warType);
    // Each side's units with their flags over the start view just drawn.
    auto showSide = [this](int32_t first, int32_t count) {
        for (int32_t s = first; s < first + count; ++s)
            if (Living(s)) ShowUnit(s, units[s].col - map.viewLeft, units[s].row - map.viewTop, 0);
        PresentNow();
    };
    showSide(kSideB, unitCountB);
    Wait(2000);
    map.ShowStart(-1, warType);
    showSide(0, unitCountA);
    Wait(2000);
    CheckForceBefore();
    if (units[0].soldiers <= 0) battleOver = 1;
    if (units[kSideB].soldiers <= 0) battleOver = 2;
    ShowWeather();
    ShowWeatherBar();
    ShowDay();
    TellTheGoal();
    map.Show();
    for (int32_t s = 0; s < kUnitSlots; ++s)
        if (Living(s)) ComputeAtDf(s);
    actingUnit = 0;
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        if (!Living(s)) continue;
        units[s].rating = Rating(units[s]);
        units[s].skillPoints = MaxSkillPoints(units[s]);
    }
}

// Before the first move the player is told how this battle is won: riding
// onto the city takes it, holding it to the last day keeps it.
void Fight::TellTheGoal() {
    char text[80];
    if (warType == 1)
        std::snprintf(text, sizeof text, "%s%d%s", kv::G("我军守城：敌军踏入城池即败，坚守至第"),
                      static_cast<int>(kDayLimit - 1), kv::G("日即胜"));
    else
        std::snprintf(text, sizeof text, "%s%d%s", kv::G("我军攻城：踏入城池即胜，限"), static_cast<int>(kDayLimit - 1),
                      kv::G("日之内"));
    lastGoal = text;
    ShowMessage(text, "", 50, 280, 12, 1, 1000);
}

bool Fight::Living(int32_t slot) const {
    if (!OverflowCheck("fight_setup", __LINE__, kUnitSlots, slot)) return false;
    const bool sideA = slot < kSideB;
    const int32_t count = sideA ? unitCountA : unitCountB;
    const int32_t index = sideA ? slot : slot - kSideB;
    return index < count && units[slot].general >= 0 && units[slot].status != kDefeated;
}

int32_t Fight::UnitAt(int32_t row, int32_t col, bool sideA) const {
    const int32_t first = sideA ? 0 : kSideB;
    for (int32_t s = first; s < first + kSideSlots; ++s)
        if (Living(s) && units[s].row == row && units[s].col == col) return s;
    return -1;
}

bool Fight::AnyModeOpen() const {
    return sysMenuOpen || panelState || actionMenuOpen || moveMode || attackMode || skillMenuOpen || skillTargetMode ||
           showFightMenuOpen || showMoveMenuOpen || speedMenuOpen || retreatAsked;
}

int32_t Fight::KindAt(int32_t row, int32_t col) const {
    if (row < 0 || row >= kGridSize || col < 0 || col >= kGridSize) return 0;
    return map.kinds[row][col];
}

int32_t Fight::TileAt(int32_t row, int32_t col) const {
    if (row < 0 || row >= kGridSize || col < 0 || col >= kGridSize) return 0;
    return map.tiles[row][col];
}
