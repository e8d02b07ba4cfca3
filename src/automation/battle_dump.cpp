/*
 * Builds the battle section of the state dump and opens a battle between two cities for a script.
 * Both work on the fight held by the campaign in the one game object, so no state is kept here
 * between calls. BattleSection copies the plain values and leaves the units, the open menu and the
 * marked grids to the helpers above it. The section takes part in dumps only once
 * ConnectBattleDump has registered it.
 */
#include "battle_dump.h"

#include "flow/game.h"
#include "toolkit/gbk.h"
#include "state_dump.h"

namespace kv {

namespace {

const Who& Campaign() { return TheGame().newGame.who; }

// Indexes units without a check, so the slot must lie in 0..kUnitSlots-1. The living value is the
// fight's answer for the slot, while the others are read from the unit itself.
nlohmann::json UnitObject(const Fight& f, int32_t slot) {
    const FightHero& u = f.units[slot];
    return {{"general", u.general},
            {"row", u.row},
            {"col", u.col},
            {"soldiers", u.soldiers},
            {"status", u.status},
            {"canAct", u.canAct},
            {"level", u.level},
            {"experience", u.experience},
            {"troopType", u.troopType},
            {"skillPoints", u.skillPoints},
            {"atk", u.atk},
            {"def", u.def},
            {"facing", u.facing},
            {"force", u.force},
            {"intellect", u.intellect},
            {"rating", u.rating},
            {"isRuler", u.isRuler},
            {"specialIndex", u.specialIndex},
            {"living", f.Living(slot)},
            {"skillCursor", u.skillMenu.cursor}};
}

// Which menu takes the keys, and its highlight.
nlohmann::json OpenMenu(const Fight& f) {
    struct Open {
        const char* name;
        int32_t flag;
        const Menu* menu;
    };
    // With no acting unit in range there is no skill menu to show. Slot 0 then only lends a valid
    // address, and the flag of 0 keeps its menu from being reported.
    const bool acting = f.actingUnit >= 0 && f.actingUnit < kUnitSlots;
    const Open menus[] = {{"skill", acting ? f.skillMenuOpen : 0, &f.units[acting ? f.actingUnit : 0].skillMenu},
                          {"showFight", f.showFightMenuOpen, &f.showFightMenu},
                          {"speed", f.speedMenuOpen, &f.speedMenu},
                          {"showMove", f.showMoveMenuOpen, &f.showMoveMenu},
                          {"action", f.actionMenuOpen, &f.actionMenu},
                          {"system", f.sysMenuOpen, &f.escMenu}};
    // The table's order is the priority: the first entry with a non-zero flag wins. If both the
    // skill and the action menu are open, skill is the one named.
    for (const Open& o : menus)
        if (o.flag) return {{"name", o.name}, {"cursor", o.menu->cursor}, {"line", o.menu->line}};
    // The same keys with neutral values, so a script can test the name without first asking
    // whether a menu is open.
    return {{"name", ""}, {"cursor", 0}, {"line", 0}};
}

// An overlay as 32 rows of '0' and '1'.
nlohmann::json Rows(const int32_t grid[kGridSize][kGridSize]) {
    nlohmann::json rows = nlohmann::json::array();
    for (int32_t r = 0; r < kGridSize; ++r) {
        std::string line;
        // Only a cell of exactly 1 becomes '1', and any other value becomes '0'. The character's
        // place in the string is the column.
        for (int32_t c = 0; c < kGridSize; ++c) line += grid[r][c] == 1 ? '1' : '0';
        rows.push_back(line);
    }
    return rows;
}

// Uses the same test as Rows, so reachCount equals the number of '1' characters in reach.
int32_t Marked(const int32_t grid[kGridSize][kGridSize]) {
    int32_t n = 0;
    for (int32_t r = 0; r < kGridSize; ++r)
        for (int32_t c = 0; c < kGridSize; ++c) n += grid[r][c] == 1 ? 1 : 0;
    return n;
}

nlohmann::json BattleSection() {
    const Who& m = Campaign();
    const Fight& f = m.fight;
    nlohmann::json units = nlohmann::json::array();
    // Every slot is written, whether its unit lives or not, so the place in the array stays the
    // slot number.
    for (int32_t s = 0; s < kUnitSlots; ++s) units.push_back(UnitObject(f, s));
    // Text held in GBK passes through GbkToUtf8 because the JSON library expects UTF-8 and by
    // default throws on other bytes when it writes the text out.
    return {{"running", m.battleRunning},
            {"result", m.battleResult},
            {"day", f.day},
            {"weather", f.weather},
            {"provisionsA", f.provisionsA},
            {"provisionsB", f.provisionsB},
            {"soldiersA", f.soldiersA},
            {"soldiersB", f.soldiersB},
            {"warType", f.warType},
            {"unitCountA", f.unitCountA},
            {"unitCountB", f.unitCountB},
            {"battlefield", f.battlefield},
            {"fromCity", f.fromCity},
            {"leaderNameA", f.leaderNameA},
            {"leaderNameB", f.leaderNameB},
            {"bannerA", f.bannerA},
            {"bannerB", f.bannerB},
            {"panelState", f.panelState},
            {"goal", GbkToUtf8(f.lastGoal)},
            {"pageA", f.pageA},
            {"pageB", f.pageB},
            {"enemyProvisionsKnown", f.enemyProvisionsKnown},
            {"sysMenuOpen", f.sysMenuOpen},
            {"actionMenuOpen", f.actionMenuOpen},
            {"moveMode", f.moveMode},
            {"attackMode", f.attackMode},
            {"skillMenuOpen", f.skillMenuOpen},
            {"skillTargetMode", f.skillTargetMode},
            {"showFightMenuOpen", f.showFightMenuOpen},
            {"speedMenuOpen", f.speedMenuOpen},
            {"showMoveMenuOpen", f.showMoveMenuOpen},
            {"messageCode", f.messageCode},
            {"battleOver", f.battleOver},
            {"actingUnit", f.actingUnit},
            {"otherUnit", f.otherUnit},
            {"viewedUnit", f.viewedUnit},
            {"retreat", {{"asked", f.retreatAsked}, {"pos", f.retreatChooser.pos}, {"retreated", f.retreated}}},
            {"menu", OpenMenu(f)},
            {"reachCount", Marked(f.reachGrid)},
            {"reach", Rows(f.reachGrid)},
            {"attackCount", Marked(f.attackGrid)},
            {"skillCount", Marked(f.skillGrid)},
            {"options", {{"Menushow", MenuShow()}, {"Menumove", MenuMove()}, {"Menuspeed", MenuSpeed()}}},
            {"view",
             {{"viewTop", f.map.viewTop},
              {"viewLeft", f.map.viewLeft},
              {"cursorRow", f.map.cursorRow},
              {"cursorCol", f.map.cursorCol}}},
            {"units", units}};
}

}  // namespace

// Hands over the function and not a finished value, so the fight is read when the section is
// built.
void ConnectBattleDump() { AddDumpSection("battle", BattleSection); }

std::string StartTrialFight(int attackerCity, int defenderCity) {
    Game& game = TheGame();
    Who& map = game.newGame.who;
    // All three parts must hold: the game is in a new or loaded mode, inWho is 1 and the map has
    // started. Otherwise the reason is returned and TrialFight is not called.
    const bool campaign =
        (game.mode == Game::kNewGame || game.mode == Game::kLoaded) && game.newGame.inWho == 1 && map.started == 1;
    if (!campaign) return "no campaign is running";
    // The city indexes go on unchecked, and the answer comes back as it is: empty text means the
    // battle opened.
    return map.TrialFight(attackerCity, defenderCity);
}

}  // namespace kv
