// From the campaign's records to a battle and back: who fights on which
// side with what, the defending commander of a city, the cities' map
// positions, the keys while a battle runs, and a battle without a war.
#include <algorithm>
#include <string>

#include "banners.h"
#include "data/chronicle.h"
#include "data/realm_record.h"
#include "data/tasks.h"
#include "game_map.h"
#include "toolkit/app_control.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/saturate.h"
#include "toolkit/string_table.h"
#include "toolkit/text_tables.h"
#include "war_states.h"

namespace {
// The generals of a war's army by slot of their side.
void ArmyInto(Fight& f, const TaskRecord war[kWarEntries], int32_t firstSlot) {
    // Every slot of the side is written, used or not, so a negative general in the war's records
    // comes over as the mark at which CopyUnits ends the side.
    for (int32_t n = 0; n < kSideSlots; ++n) f.units[firstSlot + n].general = WarArmyGeneral(war, n);
}

// The index is 0-based, while the records hold 1-based city numbers, so callers subtract 1 first.
// An index out of range gives nullptr, which they must test for.
City* CityAt(CityList& list, int32_t index) {
    return OverflowCheck("battle_handover", __LINE__, kCityCount, index) ? &list.cities[index] : nullptr;
}

// A captive's ruler number is his old one plus kHeroCount, so the upper bound leaves captives out
// as well as men with no ruler (0).
bool Serving(const HeroRecord& h) { return h.ruler >= 1 && h.ruler <= kHeroCount - 1; }
}  // namespace

// Takes a 0-based city and returns a 1-based general number, 0 when nobody serves there. The first
// man found is taken even without soldiers, so a city whose generals have none still gets a
// commander; a later one replaces him only with soldiers and strictly higher intellect. Of 70, 85
// and 85, all with soldiers, the second is chosen.
int32_t GameMap::GetClever(int32_t c) {
    LogBegin("GameMap::GetClever", c);
    int32_t choice = -1;
    for (int32_t i = 0; i < kHeroCount; ++i) {
        const HeroRecord& h = heroList.heroes[i];
        if (!Serving(h) || h.city != c + 1) continue;
        if (choice < 0 || (h.intellect > heroList.heroes[choice].intellect && h.soldiers > 0)) choice = i;
    }
    return choice + 1;
}

namespace {
// Line c of the cities' map positions: x then y; 0s past the file's end.
void CityPosition(int32_t c, int32_t& x, int32_t& y) {
    x = y = 0;
    if (c < 0) return;
    kv::IntReader in("Res\\City\\postion.sdt");
    int32_t v[2] = {};
    // The records are read in order from the first, so city 2 takes three reads and v is left with
    // the third.
    for (int32_t i = 0; i <= c; ++i)
        if (!in.NextRecord(v, 2)) return;
    x = v[0];
    y = v[1];
}
}  // namespace

int32_t GameMap::GetUnx(int32_t c) {
    LogBegin("GameMap::GetUnx", c);
    int32_t x = 0, y = 0;
    CityPosition(c, x, y);
    return x;
}

int32_t GameMap::GetUny(int32_t c) {
    LogBegin("GameMap::GetUny", c);
    int32_t x = 0, y = 0;
    CityPosition(c, x, y);
    return y;
}

namespace {
// The general's fighting values into the unit; side totals gain his soldiers.
void CopyUnit(Fight& f, int32_t slot, const HeroRecord& h) {
    FightHero& u = f.units[slot];
    u.level = h.level;
    u.troopType = h.troopType;
    u.force = h.force;
    u.intellect = h.intellect;
    u.soldiers = h.soldiers;
    // The soldiers are added to what the total already holds, which is why both handovers set the
    // two totals to 0 before CopyUnits.
    int32_t& total = slot < kSideB ? f.soldiersA : f.soldiersB;
    total = kv::SatAdd(total, h.soldiers);
    u.experience = h.experience;
    u.stamina = h.stamina;
    u.horseBonus = h.horseBonus;
    u.specialIndex = 0;
    u.FindSpecialHero();
    // Ruler numbers are general indexes plus 1: general 4 is himself a ruler when his record names
    // ruler 5.
    if (h.ruler == u.general + 1) u.isRuler = 1;
}

// Both sides, each up to its first empty slot.
void CopyUnits(Fight& f, const HeroRecord* heroes) {
    // A gap ends only its own side: generals placed after it are not copied, but the other side
    // still is. Slots must therefore be filled without holes.
    for (int32_t first : {0, kSideB}) {
        for (int32_t s = first; s < first + kSideSlots; ++s) {
            const int32_t g = f.units[s].general;
            if (g < 0) break;
            if (!OverflowCheck("battle_handover", __LINE__, kHeroCount, g)) {
                // A general number outside the table is turned into the end mark, so the slot does
                // not keep an index that has no record.
                f.units[s].general = -1;
                break;
            }
            CopyUnit(f, s, heroes[g]);
        }
    }
}
// Each side's ruler's banner, so the battle shows whose army is whose.
void GiveBanners(const GameMap& m, Fight& f) {
    // Leaders are 0-based and the banner table goes by ruler number. An unowned city gives leader
    // -1, hence ruler 0 and no banner. Both leader names must be set before this runs.
    const kv::BannerTable banners = kv::CampaignBanners(m);
    auto of = [&](int32_t leader) {
        const int32_t ruler = leader + 1;
        return ruler >= 1 && ruler <= kHeroCount ? banners[ruler] : kv::kNoBanner;
    };
    f.bannerA = of(f.leaderNameA);
    f.bannerB = of(f.leaderNameB);
}
}  // namespace

void GameMap::SetFightHeroData(int32_t k) {
    LogBegin("GameMap::SetFightHeroData", k);
    // k is the first of the war's records and k + 2 is read below, so the limit stops two short of
    // the list's end.
    if (!OverflowCheck("battle_handover", __LINE__, kTaskCount - 2, k)) return;
    fight.warType = tasks[k + 2].word[kWarWordAttacker];
    ArmyInto(fight, &tasks[k], 0);
    CopyUnits(fight, heroList.heroes);
}

void GameMap::SetFightHeroData2(int32_t k) {
    LogBegin("GameMap::SetFightHeroData2", k);
    if (!OverflowCheck("battle_handover", __LINE__, kTaskCount - 2, k)) return;
    fight.warType = tasks[k + 2].word[kWarWordAttacker];
    // Here the war's army is side B, as in HandOverDefence; the units of side A must already be
    // placed, since CopyUnits goes over both sides.
    ArmyInto(fight, &tasks[k], kSideB);
    CopyUnits(fight, heroList.heroes);
}

void GameMap::HandOverAttack(const TaskRecord war[3]) {
    LogBegin("GameMap::HandOverAttack", war[0].word[kWarWordTarget]);
    const int32_t target = war[0].word[kWarWordTarget] - 1;
    City* city = CityAt(cityList, target);
    // A bad city and a city without generals both come out as 0. The return below leaves
    // battleRunning as it was, which is how TrialFight learns that no battle opened.
    const int32_t u = city ? GetClever(target) : 0;
    if (u == 0) {
        WriteLog(2, "GameMap::HandOverAttack", "nobody defends the city", target);
        return;
    }
    fight.fromCity = war[0].word[kWarWordHome];
    // InitData takes side A's size, commander and food; side B's count and provisions are set
    // separately below.
    fight.InitData(war[0].word[kWarWordArmySize], war[0].word[kWarWordCommander], target, war[0].word[kWarWordFood]);
    int32_t placed = 0;
    fight.units[kSideB + placed++].general = u - 1;
    // The commander already has side B's first slot, so he is skipped here; the others need
    // soldiers to join. If slots remain, the next one must already hold a negative general for
    // CopyUnits to stop there.
    for (int32_t i = 0; i < kHeroCount && placed < kSideSlots; ++i) {
        const HeroRecord& h = heroList.heroes[i];
        if (i == u - 1 || !Serving(h) || h.city != target + 1 || h.soldiers <= 0) continue;
        fight.units[kSideB + placed++].general = i;
    }
    fight.unitCountB = placed;
    fight.leaderNameA = war[0].word[kWarWordRuler];
    fight.leaderNameB = city->owner - 1;
    fight.provisionsB = city->food;
    fight.soldiersA = fight.soldiersB = 0;
    fight.warType = war[2].word[kWarWordAttacker];
    GiveBanners(*this, fight);
    ArmyInto(fight, war, 0);
    CopyUnits(fight, heroList.heroes);
    fight.Show(Fight::kOpening);
    fight.Show(0);
    battleRunning = 1;
}

// The sides are the reverse of HandOverAttack: the city's defenders are side A and the war's army
// is side B. The roster must not include the leader, who is placed apart from it.
void GameMap::HandOverDefence(const TaskRecord war[3], int32_t leader, const int32_t* roster, int32_t count) {
    LogBegin("GameMap::HandOverDefence", war[0].word[kWarWordTarget]);
    const int32_t target = war[0].word[kWarWordTarget] - 1;
    City* city = CityAt(cityList, target);
    if (!city) return;
    // One slot is kept for the leader, and a negative count becomes 0, leaving him to fight alone.
    count = std::clamp(count, 0, kSideSlots - 1);
    fight.fromCity = war[0].word[kWarWordHome];
    fight.InitData(count + 1, leader, target, city->food);
    fight.unitCountB = std::clamp(war[0].word[kWarWordArmySize], 0, kSideSlots);
    fight.units[0].general = leader;
    for (int32_t i = 0; i < count; ++i) fight.units[1 + i].general = roster[i];
    fight.leaderNameA = city->owner - 1;
    fight.leaderNameB = war[0].word[kWarWordRuler];
    fight.provisionsB = war[0].word[kWarWordFood];
    fight.soldiersA = fight.soldiersB = 0;
    fight.warType = war[2].word[kWarWordAttacker];
    GiveBanners(*this, fight);
    ArmyInto(fight, war, kSideB);
    CopyUnits(fight, heroList.heroes);
    fight.Show(Fight::kOpening);
    fight.Show(0);
    battleRunning = 1;
}

namespace {
void ChronicleBattle(const GameMap& m, bool sideAWon) {
    // "<A> 与 <B> 展开激战！ <winner> 获胜了！" for the campaign's chronicle.
    auto name = [](int32_t general) -> std::string {
        // A leader of -1, from a city nobody owns, gets an empty name instead of an index outside
        // the table.
        return general >= 0 && general < kHeroCount ? HeroName(general) : "";
    };
    const std::string a = name(m.fight.leaderNameA), b = name(m.fight.leaderNameB);
    const std::string winner = sideAWon ? a : b;
    kv::ChronicleAdd(m.date.year, m.date.month,
                     a + " " + LookupString("STR_FIGHT_NOTE1") + " " + b + " " + LookupString("STR_FIGHT_NOTE2") + " " +
                         winner + LookupString("STR_WON"));
}
}  // namespace

void GameMap::BattleKey(int32_t key) {
    const int32_t r = fight.KeyDown(key);
    if (r != kSideALost && r != kSideAWon) return;
    LogBegin("GameMap::BattleKey", r);
    battleResult = r;
    // Cleared before the month end goes on, because MapAfterMonthEnd tests it: if DoEndEvent opens
    // another battle it is 1 again and the map stays away.
    battleRunning = 0;
    // Written before DoEndEvent, since the next handover overwrites the leader names this line is
    // made from.
    ChronicleBattle(*this, r == kSideAWon);
    kv::RealmNoteBattle(r == kSideAWon);
    if (battleCounter > 0) {
        // A battle of the month's wars: the month end goes on with the next.
        battleCounter = battleCounter == 1 ? kBattlesOver : battleCounter - 1;
        DoEndEvent();
        MapAfterMonthEnd();
        return;
    }
    Show(0);
}

void GameMap::MapAfterMonthEnd() {
    // The map comes back unless the month end waits on a screen of its own:
    // another battle, the choice of defenders or of an heir. A month end run
    // to its close leaves the counter at 0, and the battle's last panel must
    // not stay on the screen then either.
    const bool battlesOver = battleCounter == kBattlesOver || battleCounter == 0;
    if (battlesOver && battleRunning == 0 && warDisplay == kNoDefenceChoice && successorFlag != kSuccessorChoosing &&
        !kv::QuitPosted())
        Show(0);
}

// Both cities are 0-based. Returns an empty string once the battle is open, otherwise the reason
// it is not. The tests all come before CloseAll, so a refusal there leaves the screens alone.
const char* GameMap::TrialFight(int32_t attacker, int32_t defender) {
    LogBegin("GameMap::TrialFight", attacker);
    if (battleRunning != 0) return "a battle is already running";
    // With the counter at 0, BattleKey ends this battle by showing the map and does not run the
    // month end.
    if (battleCounter != 0 || warDisplay != kNoDefenceChoice || successorFlag != 0) return "the month end is waiting";
    if (attacker == defender) return "the two cities are the same";
    City* from = CityAt(cityList, attacker);
    City* to = CityAt(cityList, defender);
    if (!from || !to) return "no such city";
    const int32_t leadA = GetClever(attacker), leadD = GetClever(defender);
    if (leadA == 0 || leadD == 0) return "a city without generals cannot fight";
    // The army: the attacking city's commander and its generals with soldiers.
    int32_t army[kSideSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Puts the commander first, then the others with soldiers, and returns how many, at least 1.
    // Slots beyond that keep the -1 they were set to.
    auto gather = [this](int32_t city, int32_t lead, int32_t* out) {
        int32_t n = 0;
        out[n++] = lead - 1;
        for (int32_t i = 0; i < kHeroCount && n < kSideSlots; ++i) {
            const HeroRecord& h = heroList.heroes[i];
            if (i != lead - 1 && Serving(h) && h.city == city + 1 && h.soldiers > 0) out[n++] = i;
        }
        return n;
    };
    const int32_t armySize = gather(attacker, leadA, army);
    // Without the test for 0, an unowned city would count as the player's whenever there is no
    // player.
    const bool playerDefends = playerRuler != 0 && to->owner == playerRuler;
    CloseAll();
    // These records stay local and never enter the month's task list. City words are 1-based but
    // the ruler word is 0-based: owner 5 is stored as 4, the form the leader names use.
    TaskRecord war[kWarEntries];
    war[0].word[kWarWordHome] = attacker + 1;
    war[0].word[kWarWordRuler] = from->owner - 1;
    war[0].word[kTaskWordType] = kTaskWar;
    war[0].word[kWarWordTarget] = defender + 1;
    war[0].word[kWarWordFood] = from->food;
    war[0].word[kWarWordArmySize] = armySize;
    war[0].word[kWarWordStage] = kToFight;
    for (int32_t n = 0; n < kSideSlots; ++n) WarArmyGeneral(war, n) = army[n];
    war[2].word[kWarWordAttacker] = playerDefends ? kComputerAttack : kPlayerAttacks;
    if (playerDefends) {
        int32_t defenders[kSideSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        const int32_t n = gather(defender, leadD, defenders);
        // The commander goes separately from the rest: with n at 4, the roster is the 3 after him,
        // and HandOverDefence adds him back to make 4.
        HandOverDefence(war, defenders[0], defenders + 1, n - 1);
    } else {
        HandOverAttack(war);
    }
    return battleRunning ? "" : "the battle could not be opened";
}
