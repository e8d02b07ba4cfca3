// A unit's stratagems: the list its menu offers, the menu's item file and
// the special generals of the period.
#include <cstdio>
#include <fstream>
#include <string>

#include "fight_hero.h"
#include "fight_tables.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/paths.h"
#include "toolkit/text_tables.h"

int32_t& SkillMenuItems() {
    static int32_t items = 0;
    return items;
}

void FightHero::FindSpecialHero() {
    LogBegin("FightHero::FindSpecialHero", general);
    char path[40];
    std::snprintf(path, sizeof path, "Res\\specialhero%d.sdt", static_cast<int>(period) + 1);
    kv::IntReader in(path);
    for (auto& entry : specialTable)
        if (!in.NextRecord(entry, 2)) break;
    // A row without a stratagem ends the table.
    for (int32_t r = 0; r < kSpecialRows; ++r) {
        if (specialTable[r][1] == 0) break;
        if (specialTable[r][0] == general) {
            specialIndex = r + 1;
            break;
        }
    }
}

void FightHero::SetSkillList() {
    skillCount = 0;
    if (specialIndex > 0 && OverflowCheck("fight_hero_skills", __LINE__, kSpecialRows, specialIndex - 1))
        skillList[skillCount++] = specialTable[specialIndex - 1][1];
    if (isRuler == 1) skillList[skillCount++] = kRulerSkill;
    if (!OverflowCheck("fight_hero_skills", __LINE__, kTroopTypes, troopType)) return;
    for (int32_t i = 0; i < troopSkillCount[troopType] && skillCount < kSkillListSize; ++i)
        skillList[skillCount++] = troopSkills[troopType][i];
}

void FightHero::WriteSkilltoFile() {
    LogBegin("FightHero::WriteSkilltoFile", skillCount);
    std::ofstream out(kv::GamePath("Res\\tmp.stp"), std::ios::binary | std::ios::trunc);
    if (!out) {
        WriteLog(2, "FightHero::WriteSkilltoFile", "Res\\tmp.stp cannot be written", 0);
        return;
    }
    for (int32_t i = 0; i < skillCount && i < kSkillListSize; ++i) {
        const int32_t id = skillList[i];
        // Names are two double-byte characters.
        if (id >= 0 && id <= 255) out << std::string(SkillName(id)).substr(0, 4);
        out << '\n';
    }
}

namespace {
// How many stratagems each troop type offers at each level. The computer
// asks for it for every unit of every turn.
struct SkillSums {
    int32_t allowed[kTroopTypes][kLevels] = {};
    bool read = false;
    std::string base;  // the game folder it was read from
};

SkillSums& TheSkillSums() {
    static SkillSums sums;
    return sums;
}

const SkillSums& ReadSkillSums() {
    SkillSums& sums = TheSkillSums();
    if (sums.read && sums.base == kv::BaseFolder()) return sums;
    sums = SkillSums{};
    sums.read = true;
    sums.base = kv::BaseFolder();
    // A damaged table is not read: no stratagem beyond a unit's own then.
    if (!BattleTableUsable("Res\\Fight\\fightheroskillsum.sdt")) return sums;
    kv::IntReader in("Res\\Fight\\fightheroskillsum.sdt");
    int32_t* cell = &sums.allowed[0][0];
    int32_t read = 0;
    while (read < kTroopTypes * kLevels && in.Next(cell[read])) ++read;
    return sums;
}
}  // namespace

void ForgetSkillSums() { TheSkillSums().read = false; }

void FightHero::GetMenuSkill() {
    LogBegin("FightHero::GetMenuSkill", troopType);
    const int32_t extra = (specialIndex > 0 ? 1 : 0) + (isRuler == 1 ? 1 : 0);
    const auto& allowed = ReadSkillSums().allowed;
    if (level < 1 || level > kLevels) level = 1;
    int32_t count = extra;
    if (OverflowCheck("fight_hero_skills", __LINE__, kTroopTypes, troopType)) count += allowed[troopType][level - 1];
    SkillMenuItems() = count;
    skillMenu.InitMenu(2, count > 1 ? 2 : 1, 420, 220, count - 1, "Res\\tmp.stp", 1, 0);
}

void FightHero::ShowMenuSkill() {
    LogBegin("FightHero::ShowMenuSkill", skillMenu.last);
    skillMenu.Show(0);
}
