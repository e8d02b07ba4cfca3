// What the battle shows: the status bar's one-line message, the pages of
// the situation panel, the attack value's digits, and the scenes' frames in
// both scene modes. With KELVARIN_TEST_SHOTS naming a folder, every frame a
// scene shows is saved there for a look.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fight_fixture.h"
#include "test_platform.h"
#include "platform/platform.h"
#include "toolkit/name_tables.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"

namespace {

// A platform that counts what is shown and, when asked, keeps it as PNGs.
class ScenePlatform final : public kvtest::TestPlatform {
public:
    void Present(const uint32_t* px) override {
        ++presents;
        if (!folder.empty() && !name.empty())
            plat::WritePng(folder + "/" + name + "-" + std::to_string(presents) + ".png", px, 800, 600);
    }
    int presents = 0;
    std::string folder, name;
};

class BattlePanelsTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        LoadConstStrings();
        InitSSS(0);
        const char* shots = std::getenv("KELVARIN_TEST_SHOTS");
        if (shots && *shots) {
            platform.folder = shots;
            std::filesystem::create_directories(shots);
        }
        kv::InitCanvas(&platform);
    }
    void TearDown() override { kv::ResetCanvas(); }

    // Presents and virtual milliseconds of one scene.
    template <class F>
    std::pair<int, uint32_t> Play(const std::string& name, F scene) {
        platform.name = name + (kv::ColourStyle() ? "-c" : "-bw");
        const int p0 = platform.presents;
        const uint32_t t0 = platform.now;
        scene();
        platform.name.clear();
        return {platform.presents - p0, platform.now - t0};
    }

    ScenePlatform platform;
};

TEST_F(BattlePanelsTest, TheMessageHidesNameAndGroundUntilADirectionKey) {
    Place(0, 3, 4);
    Place(kSideB, 3, 5);
    CursorOn(3, 4);
    const std::string name = HeroName(f->units[0].general);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(f->GroundText(), name);
    const char* const keys[] = {"dFgtCtMove", "dFgtNoAim", "dFgtErrAim", "dFgtWhrErr", "dFgtEthErr", "dFgtMpErr"};
    for (int32_t code = 1; code <= 6; ++code) {
        f->messageCode = code;
        ASSERT_STRNE(LookupString(keys[code - 1]), "");
        EXPECT_STREQ(f->GroundText(), LookupString(keys[code - 1])) << code;
    }
    f->KeyDown(k.keyRight);  // onto side B's unit
    EXPECT_EQ(f->messageCode, 0);
    EXPECT_EQ(f->GroundText(), std::string(HeroName(f->units[kSideB].general)));
    // Side A's unit wins when both are listed on one tile.
    f->units[kSideB].col = 4;
    f->KeyDown(k.keyLeft);
    EXPECT_EQ(f->GroundText(), name);
}

TEST_F(BattlePanelsTest, TheGroundTextByTileNumber) {
    CursorOn(6, 6);
    const std::pair<int32_t, int32_t> cases[] = {{1, 1},  {2, 0},  {3, 5},  {4, 4},  {5, 3},  {6, 2},  {15, 2},
                                                 {16, 7}, {40, 7}, {41, 6}, {42, 7}, {45, 7}, {0, -1}, {46, -1}};
    for (const auto& [tile, field] : cases) {
        f->map.tiles[6][6] = tile;
        const std::string want = field < 0 ? "" : LookupStringField("dFgtTrnInf", field, 2);
        if (field >= 0) {
            ASSERT_FALSE(want.empty());
        }
        EXPECT_EQ(f->GroundText(), want) << tile;
    }
}

TEST_F(BattlePanelsTest, SituationPagesOfFiveAndTheRest) {
    for (int s = 0; s < 6; ++s) Place(kSideB + s, 20, s);
    for (int s = 0; s < 5; ++s) Place(s, 2, s);
    int32_t slots[Fight::kPageRows];
    ASSERT_EQ(f->PageSlots(true, slots), 5);
    EXPECT_EQ(slots[0], kSideB);
    EXPECT_EQ(slots[4], kSideB + 4);
    f->panelState = 1;
    f->KeyDown(k.keyDown);
    EXPECT_EQ(f->pageB, 1);
    ASSERT_EQ(f->PageSlots(true, slots), 1);
    EXPECT_EQ(slots[0], kSideB + 5);
    // Five on side A: its page never turns.
    f->KeyDown(k.keyRight);
    EXPECT_EQ(f->panelState, 2);
    f->KeyDown(k.keyDown);
    EXPECT_EQ(f->pageA, 0);
    EXPECT_EQ(f->PageSlots(false, slots), 5);
    // A defeated unit keeps its row.
    f->units[kSideB + 5].status = kDefeated;
    EXPECT_EQ(f->PageSlots(true, slots), 1);
}

// The back buffer's pixels inside a rectangle, row by row.
std::vector<uint32_t> Pixels(int x0, int y0, int x1, int y1) {
    const kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    std::vector<uint32_t> out;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back(back.px[y * kv::kW + x]);
    return out;
}

TEST_F(BattlePanelsTest, TheBarShowsTheWholeProvisions) {
    Place(0, 3, 4);
    CursorOn(3, 4);
    // Values that agree in their last three digits must still read apart.
    const std::pair<int32_t, int32_t> pairs[] = {{5000, 0}, {14600, 600}, {1000, 0}};
    for (const auto& [big, small] : pairs) {
        f->provisionsA = big;
        f->Show(0);
        const std::vector<uint32_t> shown = Pixels(0, 400, 380, 600);
        f->provisionsA = small;
        f->Show(0);
        EXPECT_NE(shown, Pixels(0, 400, 380, 600)) << big << " against " << small;
    }
}

TEST_F(BattlePanelsTest, TheSituationPanelLiesOnAGroundOfItsOwn) {
    Place(kSideB, 20, 3);
    for (int style = 0; style <= 1; ++style) {
        kv::Config().color = style;
        f->panelState = 1;
        f->Show(0);
        // The left margin and the top strip: no text or frame of the panel.
        const std::vector<uint32_t> margin = Pixels(0, 50, 15, 530), top = Pixels(0, 50, 390, 58);
        DrawPicture("Res\\Fight\\fight_situation.sbp", 0, 0);
        EXPECT_EQ(margin, Pixels(0, 50, 15, 530)) << style;
        EXPECT_EQ(top, Pixels(0, 50, 390, 58)) << style;
    }
}

TEST_F(BattlePanelsTest, TheUnitPanelKeepsTheAttackOnItsLine) {
    // The attack is the force times eleven at level 1 on the plain field:
    // 110 and 220 differ in every digit, yet nothing but the attack and the
    // force changes between them.
    FightHero& u = Place(0, 3, 4);
    f->actingUnit = 0;
    f->panelState = 3;
    u.force = 10;
    f->Show(0);
    ASSERT_EQ(u.atk, 110);
    const std::vector<uint32_t> lower = Pixels(0, 360, 800, 600);
    const std::vector<uint32_t> line = Pixels(0, 300, 800, 360);
    u.force = 20;
    f->Show(0);
    ASSERT_EQ(u.atk, 220);
    EXPECT_EQ(lower, Pixels(0, 360, 800, 600)) << "no digit of the attack on the next line";
    EXPECT_NE(line, Pixels(0, 300, 800, 360));
    // Four digits still end inside the panel's frame.
    const std::vector<uint32_t> edge = Pixels(772, 300, 800, 360);
    u.force = 200;
    f->Show(0);
    ASSERT_EQ(u.atk, 2200);
    EXPECT_EQ(edge, Pixels(772, 300, 800, 360));
    EXPECT_EQ(lower, Pixels(0, 360, 800, 600));
}

TEST_F(BattlePanelsTest, TheStratagemMenuShowsTheCostsAndThePoints) {
    FightHero& u = Place(0, 3, 4);
    f->actingUnit = 0;
    // Drawing a unit rebuilds its list from its troop type's stratagems.
    u.specialIndex = u.isRuler = 0;
    u.troopSkillCount[0] = 2;
    u.troopSkills[0][0] = 22;  // costs 10
    u.troopSkills[0][1] = 1;   // costs 20
    u.skillPoints = 35;
    u.SetSkillList();
    u.WriteSkilltoFile();
    u.skillMenu.InitMenu(2, 2, 420, 220, 1, "Res\\tmp.stp", 1, 0);
    f->skillMenuOpen = 1;
    const auto shown = [&] {
        f->Show(0);
        return Pixels(0, 0, 800, 600);
    };
    const std::vector<uint32_t> first = shown();
    u.skillPoints = 12;
    EXPECT_NE(first, shown()) << "the unit's points";
    u.skillPoints = 35;
    ASSERT_EQ(first, shown());
    u.troopSkills[0][1] = 3;  // costs 30; the menu's names stay as written
    EXPECT_NE(first, shown()) << "the second stratagem's cost";
}

TEST_F(BattlePanelsTest, TheOptionMenusMarkTheChoiceInForce) {
    Place(0, 3, 4);
    struct Case {
        int32_t* option;
        int32_t Fight::*open;
    };
    const Case cases[] = {{&MenuShow(), &Fight::showFightMenuOpen},
                          {&MenuSpeed(), &Fight::speedMenuOpen},
                          {&MenuMove(), &Fight::showMoveMenuOpen}};
    for (const Case& c : cases) {
        f.get()->*c.open = 1;
        *c.option = 0;
        f->Show(0);
        const std::vector<uint32_t> off = Pixels(0, 0, 800, 600);
        *c.option = 1;
        f->Show(0);
        EXPECT_NE(off, Pixels(0, 0, 800, 600));
        f.get()->*c.open = 0;
    }
}

TEST_F(BattlePanelsTest, TheExperienceFrameNamesWhoEarnedIt) {
    MenuShow() = 0;
    Place(0, 10, 10, 800, 1);
    Place(kSideB, 10, 11, 800, 2);
    const kv::Surface& window = kv::SurfaceOf(kv::SurfaceId::Window);
    const auto frame = [&] {
        std::vector<uint32_t> out;
        for (int y = 185; y < 295; ++y)
            for (int x = 105; x < 695; ++x) out.push_back(window.px[y * kv::kW + x]);
        return out;
    };
    for (const bool stratagem : {false, true}) {
        SCOPED_TRACE(stratagem);
        const auto play = [&] {
            std::fill(kv::SurfaceOf(kv::SurfaceId::Window).px.begin(), kv::SurfaceOf(kv::SurfaceId::Window).px.end(),
                      0u);
            if (stratagem)
                f->ShowSkillHurtOf(kSideB, 0, 0, 30, 3);
            else
                f->ShowHurtOf(kSideB, 0, 5, 3, 2, 5);
            return frame();
        };
        f->units[kSideB].general = 7;
        const std::vector<uint32_t> one = play();
        f->units[kSideB].general = 9;
        ASSERT_STRNE(HeroName(7), HeroName(9));
        EXPECT_NE(one, play()) << "the striking unit is named";
    }
}

TEST_F(BattlePanelsTest, TheDamageIsDrawnWithALightRim) {
    // On a black window the bare damage text would not show at all.
    MenuShow() = 0;
    Place(0, 10, 10, 800, 1);
    Place(kSideB, 10, 11, 800, 2);
    kv::Surface& window = kv::SurfaceOf(kv::SurfaceId::Window);
    std::fill(window.px.begin(), window.px.end(), 0u);
    window.transparentText = true;
    f->ShowHurtOf(0, kSideB, 55, 3, 4, 0);  // the bottom left tile, clear of the frame
    int light = 0;
    for (int y = 4 * kTilePixels + 50; y < 5 * kTilePixels + 50; ++y)
        for (int x = 0; x < kTilePixels; ++x) light += window.px[y * kv::kW + x] == 0xFFFFFFu;
    EXPECT_GT(light, 20);
}

TEST_F(BattlePanelsTest, TheSceneBarNamesTheUnitOfTheScene) {
    // The player's cursor on (3, 4); the scenes look at units far from it.
    Place(0, 20, 20, 800);
    Place(kSideB, 22, 22, 800);
    Place(1, 3, 4, 800);
    CursorOn(3, 4, 0, 0);
    const auto bar = [&](int32_t slot) {
        f->AIShowArrowAt(slot);
        return Pixels(0, 450, 800, 600);
    };
    const std::vector<uint32_t> first = bar(0);
    EXPECT_NE(first, bar(kSideB)) << "each scene names its own unit";
    // Whatever stands under the cursor's place in the scene's view.
    f->units[1].row = 18 + 3, f->units[1].col = 16 + 4;
    EXPECT_EQ(first, bar(0));
}

TEST_F(BattlePanelsTest, AttackScenesByTroopTypeAndOnWater) {
    MenuShow() = 1;
    for (int style = 0; style <= 1; ++style) {
        kv::Config().color = style;
        struct Case {
            int32_t troop;
            bool water;
            int frames;
        };
        const Case cases[] = {{0, false, 7}, {1, false, 4}, {2, false, 4}, {3, false, 6},
                              {4, false, 7}, {5, false, 6}, {0, true, 4},  {3, true, 4}};
        for (const Case& c : cases) {
            Place(0, 10, 10, 800, c.troop);
            Place(kSideB, 10, 11, 800, (c.troop + 1) % kTroopTypes);
            f->map.kinds[10][11] = c.water ? 7 : 0;
            const std::string name = "attack-troop" + std::to_string(c.troop) + (c.water ? "-water" : "");
            // The frames, then the one-digit damage and the experience frame.
            const auto [presents, ms] = Play(name, [&] { f->ShowHurtOf(0, kSideB, 5, 3, 2, 4); });
            EXPECT_EQ(presents, c.frames + 2) << name;
            EXPECT_EQ(ms, static_cast<uint32_t>(c.frames * 50 + 2000)) << name;
        }
        // Side B strikes: the arrow over the target first.
        Place(0, 10, 10, 800, 0);
        Place(kSideB, 10, 11, 800, 2);
        f->map.kinds[10][11] = 0;
        const auto [presents, ms] = Play("side-b-attack", [&] {
            f->AIShowArrowAt(0);
            f->ShowHurtOf(kSideB, 0, 123, 4, 2, 4);
        });
        EXPECT_GT(presents, 5 + 4);
        EXPECT_EQ(ms, static_cast<uint32_t>(5 * 120 + 4 * 50 + 2 * 100 + 2000));
    }
}

TEST_F(BattlePanelsTest, WithoutScenesOnlyTheDamageAndTheExperience) {
    MenuShow() = 0;
    Place(0, 10, 10, 800, 1);
    Place(kSideB, 10, 11, 800, 2);
    const auto [presents, ms] = Play("attack-plain", [&] { f->ShowHurtOf(0, kSideB, 5, 3, 2, 5); });
    EXPECT_EQ(presents, 2);
    EXPECT_EQ(ms, 2000u);
}

TEST_F(BattlePanelsTest, StratagemScenes) {
    MenuShow() = 1;
    Place(0, 10, 10, 800, 3);
    Place(kSideB, 10, 11, 800, 0);
    struct Case {
        int32_t skill, damage;
        int presents;
        uint32_t ms;
    };
    const Case cases[] = {
        {0, 40, 6 + 1, 6 * 200 + 1000},  // the fire from the effect sheet
        {0, 0, 1, 1000},                 // no damage: nothing animated
        {12, 0, 6 + 1, 6 * 200 + 1000},  // a status stratagem is always shown
        {4, 30, 6 + 1, 6 * 50 + 1000},   // the user's attack frames (troop 3: six)
        {18, 0, 1, 1000},                // one without an effect picture
    };
    for (const Case& c : cases) {
        const auto [presents, ms] = Play("stratagem" + std::to_string(c.skill) + "-" + std::to_string(c.damage),
                                         [&] { f->ShowSkillHurtOf(0, kSideB, c.skill, c.damage, 8); });
        EXPECT_EQ(presents, c.presents) << c.skill;
        EXPECT_EQ(ms, c.ms) << c.skill;
    }
}

TEST_F(BattlePanelsTest, LevelUpDefeatAndTheDailyLoss) {
    for (int style = 0; style <= 1; ++style) {
        kv::Config().color = style;
        Place(0, 30, 31, 800);
        // Five frames 300 ms apart, then the result panel for two seconds.
        auto [presents, ms] = Play("level-up", [&] { f->ShowLevelUp(0); });
        EXPECT_EQ(ms, 5 * 300u + 2000u);
        EXPECT_GE(presents, 5);
        std::tie(presents, ms) = Play("defeat", [&] { f->ShowDeath(0); });
        EXPECT_EQ(ms, 5 * 300u + 2000u);
        std::tie(presents, ms) = Play("daily-loss", [&] { f->ShowHurt2(0, 100); });
        EXPECT_EQ(ms, 1000u);
        EXPECT_EQ(presents, 1);
    }
}

TEST_F(BattlePanelsTest, TheComputersMoveShownSlowOrFast) {
    Place(0, 3, 3, 800);
    FightHero& u = Place(kSideB + 1, 12, 12, 800, 1);  // four points: away from everybody
    f->warType = 1;
    for (int32_t speed = 0; speed <= 1; ++speed) {
        MenuMove() = 1;
        MenuSpeed() = speed;
        u.row = 12, u.col = 12;
        f->SetArrive(12, 12, kSideB + 1);
        f->otherUnit = kSideB + 1;
        const auto [presents, ms] = Play("ai-move-speed" + std::to_string(speed), [&] { f->AIMoveHero(); });
        // Two frames, each sent once: the view with the markers, the units
        // and the bar naming the unit; the view after the move.
        EXPECT_EQ(presents, 2);
        EXPECT_EQ(ms, 2u * static_cast<uint32_t>(speed * 800 + 200));
        EXPECT_NE(u.row * 32 + u.col, 12 * 32 + 12);
    }
    // Not shown: nothing drawn, the unit simply there.
    MenuMove() = 0;
    u.row = 12, u.col = 12;
    const auto [presents, ms] = Play("ai-move-hidden", [&] { f->AIMoveHero(); });
    EXPECT_EQ(presents, 0);
    EXPECT_EQ(ms, 0u);
    EXPECT_NE(u.row * 32 + u.col, 12 * 32 + 12);
}

}  // namespace
