// Every picture of the battle, with the size its users cut from it. The
// generator draws from this list and the tests check the files against it.
#pragma once

#include <string>
#include <vector>

namespace fightart {

constexpr int kTileSize = 80;
constexpr int kTileSheetCells = 51;  // tile numbers 0..50
constexpr int kSpriteColumns = 14;   // 6 troop types and the boat, 2 phases each
constexpr int kSpriteRows = 2;       // the two facings
constexpr int kSceneFrames = 5;      // level-up, defeat and target-arrow strips

constexpr int kLeftCellW = 215, kLeftCellH = 205, kLeftColumns = 7, kLeftRows = 7;  // row 6: the naval scene
constexpr int kRightCellW = 190, kRightCellH = 215, kRightColumns = 3, kRightRows = 6;
constexpr int kSkillCellW = 330, kSkillCellH = 320, kSkillColumns = 2, kSkillRows = 8;

struct PictureSpec {
    std::string path;      // relative to Res/, plain twin; the colour twin is "_c.sbp"
    std::string maskPath;  // the black-backed file of a masked pair, else empty
    int width;
    int height;
};

inline std::vector<PictureSpec> BattlePictures() {
    std::vector<PictureSpec> list = {
        {"Fight/tiles.sbp", "", kTileSize, kTileSize * kTileSheetCells},
        {"Fight/fight_bing.sbp", "Fight/fight_bingmask.sbp", kTileSize * kSpriteColumns, kTileSize * kSpriteRows},
        {"Fight/arrow.sbp", "Fight/arrowmask.sbp", kTileSize, kTileSize},
        {"Fight/stepcross.sbp", "Fight/stepcrossmask.sbp", kTileSize, kTileSize},
        {"Fight/stepat.sbp", "Fight/stepatmask.sbp", kTileSize, kTileSize},
        {"Fight/fight_statue.sbp", "", 800, 80},
        {"Fight/fight_days.sbp", "", 196, 100},
        {"Fight/fight_imformation.sbp", "", 760, 250},
        {"Fight/fight_msgback.sbp", "", 640, 440},
        {"Fight/fight_go.sbp", "", 360, 300},
        {"Fight/fight_vs.sbp", "", 360, 300},
        {"Fight/fight_win.sbp", "", 360, 300},
        {"Fight/fight_lose.sbp", "", 360, 300},
        {"Fight/fight_messagekuang.sbp", "", 590, 110},
        {"Fight/fight_situation.sbp", "", 800, 480},  // the situation panel's ground
        {"Fight/SpeBack.sbp", "", 650, 320},
        {"Fight/fight_left.sbp", "", kLeftCellW * kLeftColumns, kLeftCellH * kLeftRows},
        {"Fight/fight_right.sbp", "", kRightCellW * kRightColumns, kRightCellH * kRightRows},
        {"Fight/arrow1.sbp", "", 45, 25},  // two frames of the archers' arrow
        {"Fight/arrow2.sbp", "", 45, 25},
        {"Fight/fight_skill.sbp", "", kSkillCellW * kSkillColumns, kSkillCellH * kSkillRows},
        {"Fight/sj.sbp", "Fight/sjmask.sbp", kTileSize * kSceneFrames, kTileSize},
        {"Fight/sw.sbp", "Fight/swmask.sbp", kTileSize * kSceneFrames, kTileSize},
        {"Fight/atshow.sbp", "Fight/atshowmask.sbp", kTileSize * kSceneFrames, kTileSize},
    };
    const char* weather[5] = {"01fight_qin", "02fight_yin", "03fight_feng", "04fight_yu", "05fight_bin"};
    for (int w = 1; w <= 5; ++w) {
        const std::string n = std::to_string(w);
        list.push_back({"Fight/fight_weather" + n + ".sbp", "Fight/fight_weather" + n + "mask.sbp", 60, 60});
        list.push_back({std::string("Fight/") + weather[w - 1] + ".sbp", "", 640, 240});
    }
    return list;
}

}  // namespace fightart
