/*
 * Loads a period's generals and gathers them into six consecutive groups of one id list, of which
 * the current order shows a part. The order code becomes a list style, the records fill the list
 * and its group counts, and style and step flags then set the window of shown rows. Drawing and
 * key handling read the list through that window, so list length, group counts and window must
 * change together. A general can stand in more than one group, for instance as able in the city
 * and as the player's man.
 */
#include "herolist.h"

#include <cstdio>
#include <cstring>

#include "map_cells.h"
#include "order_codes.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/saturate.h"
#include "toolkit/string_table.h"
#include "toolkit/text_tables.h"

namespace {

// Ruler numbers are ids plus 1, and 0 means serving nobody, so the range starts at 1.
bool Serves(const HeroRecord& h) { return h.ruler >= 1 && h.ruler <= kHeroCount - 1; }
// A ruler serves himself: id 7 with ruler 8. The addition saturates so a huge id cannot overflow.
bool IsRuler(const HeroRecord& h) { return h.ruler == kv::SatAdd(h.id, 1); }
}  // namespace

int32_t MountBonus(int32_t goodsNumber) {
    if (goodsNumber == 23) return 3;
    if (goodsNumber == 24 || goodsNumber == 25) return 2;
    if (goodsNumber >= 26 && goodsNumber <= 30) return 1;
    return -1;
}

void HeroList::PubInit(int32_t p) {
    LogBegin("HeroList::PubInit", p);
    char path[64];
    std::snprintf(path, sizeof path, "Res\\Hero\\hero%d.sdt", static_cast<int>(kv::SatAdd(p, 1)));
    kv::IntReader in(path);
    int32_t v[kHeroFileFields];
    // Ends at the table's size or the first unreadable record; generals not reached keep their old
    // values.
    for (int32_t i = 0; i < kHeroCount && in.NextRecord(v, kHeroFileFields); ++i) {
        HeroRecord& h = heroes[i];
        h.id = v[0];
        h.ruler = v[1];
        // A value above its limit falls to 1, not to the limit: level 25 becomes 1 while 20 stays.
        // The next three fields follow the same rule with their own limits.
        h.level = v[2] > 20 ? 1 : v[2];
        h.force = v[3] > 200 ? 1 : v[3];
        h.intellect = v[4] > 200 ? 1 : v[4];
        h.loyalty = v[5] > 100 ? 1 : v[5];
        h.character = v[6];
        h.experience = v[7];
        h.stamina = 100;  // every campaign starts rested, whatever the file says
        h.troopType = v[9];
        h.soldiers = v[10];
        h.goods1 = v[11];
        h.goods2 = v[12];
        h.age = v[13];
        h.city = v[14];
        h.destinedRecruiter = v[15];
        h.actionState = 1;
        h.horseBonus = 0;
        // Slots are read in order and a later mount replaces an earlier one: 23 then 27 leaves 1,
        // while 23 then 0 keeps 3.
        for (int32_t goods : {h.goods1, h.goods2}) {
            const int32_t bonus = MountBonus(goods);
            if (bonus >= 0) h.horseBonus = bonus;
        }
        h.captive = 0;
    }
}

void HeroList::GetCityNum() {
    LogBegin("HeroList::GetCityNum");
    currentCity = CityAtCell(column, row, currentCity);
}

// Once the list is full further ids are dropped; this can matter because one general may be added
// for several groups.
void HeroList::Append(int32_t id) {
    if (!OverflowCheck("herolist", __LINE__, kHeroCount, listedCount)) return;
    listed[listedCount++] = id;
}

void HeroList::GetHeroNum() {
    LogBegin("HeroList::GetHeroNum");
    listedCount = 0;
    std::memset(groupCount, 0, sizeof groupCount);
    // Records number cities from 1, currentCity from 0.
    const int32_t here = currentCity + 1;
    using Test = bool (*)(const HeroRecord&, int32_t here, int32_t player);
    // The tests must stand in the order of the Group enum, since the loop index picks the test and
    // the count it fills.
    static const Test kGroups[kGroupCount] = {
        [](const HeroRecord& h, int32_t c, int32_t) { return h.city == c && Serves(h) && h.actionState == 1; },
        [](const HeroRecord& h, int32_t c, int32_t) { return h.city == c && h.captive == 1 && h.actionState == 1; },
        [](const HeroRecord& h, int32_t c, int32_t) { return h.city == c && h.ruler == 0; },
        [](const HeroRecord& h, int32_t, int32_t pr) {
            return Serves(h) && h.actionState == 1 && !IsRuler(h) && h.ruler != pr;
        },
        [](const HeroRecord& h, int32_t, int32_t pr) { return IsRuler(h) && h.actionState == 1 && h.ruler != pr; },
        [](const HeroRecord& h, int32_t, int32_t pr) { return h.ruler == pr && h.actionState == 1; },
    };
    for (int32_t g = 0; g < kGroupCount; ++g) {
        const int32_t before = listedCount;
        for (int32_t id = 0; id < kHeroCount; ++id) {
            const HeroRecord& h = heroes[id];
            // Records with a negative id are left out of every group.
            if (h.id < 0 || !kGroups[g](h, here, playerRuler)) continue;
            Append(id);
        }
        // Counts what was really stored, so the counts still add up to listedCount when entries
        // were dropped.
        groupCount[g] = listedCount - before;
    }
    ChooseShownPart();
}

void HeroList::ChooseShownPart() {
    const int32_t* c = groupCount;
    // Any style or step not named below shows the able generals of the city.
    int32_t group = kAbleHere;
    if ((listStyle == 1 && surrenderStep) || listStyle == 5)
        group = kCaptivesHere;
    else if (listStyle == 3 && generalTargetStep)
        group = kOtherRulersMen;
    else if (listStyle == 4 && rulerTargetStep)
        group = kOtherRulers;
    else if (listStyle == 6)
        group = kPlayersMen;
    shownFirst = 0;
    // A group starts after all those before it: counts 4, 2 and 3 put the other rulers' men at
    // entry 9.
    for (int32_t g = 0; g < group; ++g) shownFirst += c[g];
    shownRows = c[group];
    // Able generals and captives are shown as one run, which works because they are the first two
    // groups and adjacent.
    if (listStyle == 2) {
        shownFirst = 0;
        shownRows = c[kAbleHere] + c[kCaptivesHere];
    }
}

int32_t HeroList::ShownHero(int32_t position) const {
    if (position < 0 || position >= shownRows) return -1;
    const int32_t at = shownFirst + position;
    return at >= 0 && at < listedCount ? listed[at] : -1;
}

// i is a place in the filtered list, not a general's id. The name is also kept in nameText for
// GetHeroBelongTo to compare with.
const char* HeroList::GetHeroName(int32_t i) {
    if (!OverflowCheck("herolist", __LINE__, kHeroCount, i)) return "";
    nameText = HeroName(listed[i]);
    return nameText;
}

const char* HeroList::GetHeroBelongTo(int32_t r) {
    // Lists of captives, free and foreign generals name a ruler that is not
    // in the table as a captive's.
    const bool strangers = listStyle >= 1 && listStyle <= 5;
    if (r < 1 || r > kHeroCount) return strangers ? LookupString("ATRR_STR69") : "";
    const char* name = HeroName(r - 1);
    // Compares with the name last fetched, so GetHeroName must have run for the same row. A
    // general who is his own ruler gets the ATRR_STR68 text instead of his name again.
    if (std::strcmp(name, nameText) == 0) return LookupString("ATRR_STR68");
    return name;
}

const char* HeroList::GetHeroCity(int32_t i) {
    if (!OverflowCheck("herolist", __LINE__, kHeroCount, i)) return "";
    const int32_t id = listed[i];
    // The stored id is bounded separately, as it indexes another table than i does.
    if (!OverflowCheck("herolist", __LINE__, kHeroCount, id)) return "";
    const int32_t city = heroes[id].city;
    return city == 0 ? "" : CityListName(RefIndex(city));
}

const char* HeroList::GetStyle(int32_t t) {
    static const char* const kKeys[6] = {"ATRR_STR11", "ATRR_STR12", "ATRR_STR13",
                                         "ATRR_STR14", "ATRR_STR15", "ATRR_STR16"};
    return t >= 0 && t < 6 ? LookupString(kKeys[t]) : "";
}

void HeroList::GetGoods(int32_t n, int32_t slot) {
    const char* name = GoodsName(RefIndex(n));
    (slot == 1 ? goods1Text : goods2Text) = name;
}

// i is a row of the shown part. Styles other than 0 and 6 are left untouched, as each of these two
// shows a single group whose count can be lowered.
void HeroList::DeleteHero(int32_t i) {
    LogBegin("HeroList::DeleteHero", i);
    if (listStyle != 0 && listStyle != 6) return;
    if (i < 0 || i >= shownRows) return;
    const int32_t at = shownFirst + i;
    if (!OverflowCheck("herolist", __LINE__, listedCount, at)) return;
    // Closes the gap, so later groups move up one entry, in step with the lowered count of the
    // group before them.
    for (int32_t k = at; k + 1 < listedCount; ++k) listed[k] = listed[k + 1];
    --listedCount;
    --shownRows;
    --groupCount[listStyle == 6 ? kPlayersMen : kAbleHere];
}

void HeroList::GetListStyle(int32_t order) {
    LogBegin("HeroList::GetListStyle", order);
    // These codes leave the style of the previous list in force.
    if (order < 0 || order > kDefenceList || order == kOrderAnti) return;
    switch (order) {
        case kOrderSurrender: listStyle = 1; break;
        case kOrderBehead: listStyle = 5; break;
        case kOrderExile: listStyle = 2; break;
        case kOrderAlienate:
        case kOrderSolicit:
        case kOrderInstigation: listStyle = 3; break;
        case kOrderCapitulate: listStyle = 4; break;
        case kHeirList: listStyle = 6; break;
        default: listStyle = 0; break;
    }
}

void HeroList::ClearInListFlag() {
    LogBegin("HeroList::ClearInListFlag");
    // Makes every general able to act again; the filtered list does not change until GetHeroNum
    // runs.
    for (HeroRecord& h : heroes) h.actionState = 1;
}
