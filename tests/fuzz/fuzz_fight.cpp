// The battle's tables: any bytes as one of them (the first byte picks
// which), then a battle set up on them and a few turns of both computer
// opponents, with moves, blows and stratagems. A table is refused or taken;
// either way the battle stays inside its grid and its numbers.
#include <memory>

#include "battle/fight.h"
#include "battle/fight_tables.h"
#include "battle/tile_info.h"
#include "fuzz_root.h"
#include "platform/platform.h"
#include "toolkit/canvas.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& root = kvfuzz::Root();
    static std::unique_ptr<plat::Platform> platform;
    if (!platform) {
        platform = plat::MakeHeadlessPlatform();
        kv::InitCanvas(platform.get());
        LoadConstStrings();
    }
    if (size < 2) return 0;
    const std::vector<std::string>& files = BattleTableFiles();
    const uint8_t pick = data[0];
    std::string rel = files[pick % files.size()];
    for (char& c : rel)
        if (c == '\\') c = '/';
    // Each input starts from the generated tables, with one replaced.
    for (const std::string& f : files) {
        std::string r = f;
        for (char& c : r)
            if (c == '\\') c = '/';
        std::error_code ec;
        fs::remove(root.path() + "/" + r, ec);
        fs::create_symlink(fs::path(std::getenv("KELVARIN_TEST_RES") ? std::getenv("KELVARIN_TEST_RES")
                                                                      : KELVARIN_RES_DIR) / r.substr(4),
                           root.path() + "/" + r, ec);
    }
    root.Put(rel, data + 1, size - 1);
    TileTables() = TileInfo{};
    InitTileInfo();
    SeedGameRand(pick);
    auto f = std::make_unique<Fight>();
    f->PubInit(0);
    f->aiLevel = (pick >> 4) & 1;
    const int32_t city = (pick >> 1) % 52;  // a few past the cities: battles away from any
    f->fromCity = 1 + pick % 50;
    f->InitData(4, 0, city, 1000);
    f->warType = pick & 1;
    f->unitCountB = 4;
    for (int32_t s : {0, 1, 2, 3, kSideB, kSideB + 1, kSideB + 2, kSideB + 3}) {
        FightHero& u = f->units[s];
        u.general = s;
        u.level = 1 + s % 20;
        u.troopType = s % kTroopTypes;
        u.force = u.intellect = 60;
        u.stamina = 100;
        u.soldiers = 500 + 100 * s;
        u.warType = f->warType;
        u.fromCity = f->fromCity;
        u.GetStartPosition();
        u.SetPosition(s);
        u.SetSkillList();
        u.GetMenuSkill();
    }
    for (int32_t s = 0; s < kUnitSlots; ++s)
        if (f->Living(s)) {
            f->ComputeAtDf(s);
            f->units[s].rating = f->Rating(f->units[s]);
            f->units[s].skillPoints = f->MaxSkillPoints(f->units[s]);
        }
    for (int turn = 0; turn < 3 && f->AIRun() == kBattleGoesOn; ++turn) {
    }
    return 0;
}
