// Friend and foe told apart: every unit carries its side's banner on the
// field and in the scenes, and the situation panel's small map shows both
// sides and the city, in the colour style and in the plain one. The checks
// read the drawn screen; with KELVARIN_TEST_SHOTS naming a folder the
// screens are also saved there for a look.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/battle_pictures.h"
#include "fight_fixture.h"
#include "platform/platform.h"
#include "toolkit/banner_flag.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"

namespace {

// How far apart two colours are, the largest of the three channels.
int Distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
        d = std::max(d, std::abs(x - y));
    }
    return d;
}

class SideColoursTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        LoadConstStrings();
        platform = plat::MakeHeadlessPlatform();
        kv::InitCanvas(platform.get());
        MenuShow() = 1;
        f->bannerA = 0;               // red; black cloth in the plain styles
        f->bannerB = 1;               // blue; white cloth
        Place(0, 10, 10).facing = 0;  // as the sides start: A looks right, B left
        Place(kSideB, 10, 11).facing = 1;
    }
    void TearDown() override { kv::ResetCanvas(); }

    uint32_t At(int x, int y) const { return kv::SurfaceOf(kv::SurfaceId::Back).px[y * kv::kW + x] & 0xFFFFFF; }
    // The colour a banner's cloth shows in the present style.
    uint32_t Cloth(int32_t banner) const {
        if (kv::ColourStyle()) return kv::kBannerColours[banner];
        return banner == 0 ? 0x000000 : 0xFFFFFF;
    }
    void Shot(const std::string& name) const {
        const char* folder = std::getenv("KELVARIN_TEST_SHOTS");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        plat::WritePng(std::string(folder) + "/" + name + (kv::ColourStyle() ? "-c" : "-bw") + ".png",
                       kv::SurfaceOf(kv::SurfaceId::Back).px.data(), kv::kW, kv::kH);
    }

    std::unique_ptr<plat::Platform> platform;
};

TEST_F(SideColoursTest, EachSideUnderItsBannerOnTheFieldAndInTheScenes) {
    for (int style = 0; style <= 2; ++style) {
        kv::Config().color = style;
        SCOPED_TRACE(style);
        // The field around the two: view origin (8, 6), so A stands in view
        // cell (4, 2) and B in (5, 2). Each flag in the top corner its
        // figure faces (the middle of its cloth), each ring under the feet.
        CursorOn(10, 10, 8, 6);
        f->Show(0);
        Shot("side-flags-field");
        EXPECT_LE(Distance(At(386, 220), Cloth(0)), 8);
        EXPECT_LE(Distance(At(412, 220), Cloth(1)), 8);
        EXPECT_EQ(At(341, 281), Cloth(0));
        EXPECT_EQ(At(459, 281), Cloth(1));
        // The attack scene: the attacker's flag and band on the left, the
        // target's on the right, whichever side strikes.
        f->ShowAttackScene(0, kSideB);
        Shot("side-flags-scene");
        EXPECT_LE(Distance(At(96, 144), Cloth(0)), 8);
        EXPECT_LE(Distance(At(705, 144), Cloth(1)), 8);
        EXPECT_EQ(At(200, 428), Cloth(0)) << "the attacker's band";
        EXPECT_EQ(At(600, 428), Cloth(1)) << "the target's band";
        f->ShowAttackScene(kSideB, 0);
        EXPECT_EQ(At(200, 428), Cloth(1));
        EXPECT_EQ(At(600, 428), Cloth(0));
        // A stratagem's picture: the user's half and the target's half.
        f->ShowSkillHurtOf(0, kSideB, 12, 0, 0);
        EXPECT_EQ(At(250, 428), Cloth(0));
        EXPECT_EQ(At(450, 428), Cloth(1));
        EXPECT_LE(Distance(At(96, 144), Cloth(1)), 8);
        EXPECT_LE(Distance(At(705, 144), Cloth(0)), 8);
    }
}

TEST_F(SideColoursTest, TheSmallMapShowsBothSidesAndTheCity) {
    f->map.kinds[0][0] = kCityTileKind;
    f->map.kinds[0][1] = kCityTileKind;
    Place(1, 0, 0);  // a unit of side A on the city
    f->panelState = 2;
    for (int style = 0; style <= 2; ++style) {
        kv::Config().color = style;
        SCOPED_TRACE(style);
        f->Show(0);
        Shot("side-small-map");
        const bool colour = kv::ColourStyle();
        // A unit fills its 5 x 5 cell from (120 + 5 col, 300 + 5 row), a
        // dark line on its right and lower edge: side A at column 10, side B
        // at 11, row 10.
        EXPECT_EQ(At(171, 351), colour ? kv::kBannerColours[0] : 0x000000u);
        EXPECT_EQ(At(176, 351), colour ? kv::kBannerColours[1] : 0xFFFFFFu);
        EXPECT_EQ(At(174, 351), 0x000000u);
        EXPECT_NE(At(171, 351), At(176, 351)) << "the two sides look alike";
        // The city's cells are a black and white checker; a unit on the city
        // keeps to its cell's middle so the city shows round it.
        EXPECT_EQ(At(125, 300), 0x000000u);
        EXPECT_EQ(At(126, 300), 0xFFFFFFu);
        EXPECT_EQ(At(120, 300), 0x000000u);
        EXPECT_EQ(At(121, 300), 0xFFFFFFu);
        EXPECT_EQ(At(122, 302), colour ? kv::kBannerColours[0] : 0x000000u);
        EXPECT_EQ(At(136, 301), At(200, 440)) << "no mark outside the city";
    }
}

TEST_F(SideColoursTest, TheSidesDifferEvenWithoutBannersOrWithTheSameOne) {
    struct Case {
        int32_t a, b, shownA, shownB;
    };
    const Case cases[] = {
        {0, 1, 0, 1},                          // each its own
        {5, 5, 5, 0},                          // shared: B flies red instead
        {0, 0, 0, 1},                          // ... other than A's
        {kv::kNoBanner, kv::kNoBanner, 1, 0},  // none given: blue against red
        {kv::kNoBanner, 1, 1, 0},              // A has none and flies blue, so B flies red
        {kv::kBannerCount, 3, 1, 3},           // out of the set: as none
    };
    for (const Case& c : cases) {
        f->bannerA = c.a;
        f->bannerB = c.b;
        EXPECT_EQ(f->SideBanner(false), c.shownA) << c.a << " " << c.b;
        EXPECT_EQ(f->SideBanner(true), c.shownB) << c.a << " " << c.b;
    }
}

// The battle draws the flags from the pictures it holds: the very pixels of
// the flags' own drawing, for every banner, in both styles, also where the
// flag runs off the screen.
TEST_F(SideColoursTest, TheBattlesFlagsAreTheFlagsOwnDrawing) {
    const int places[][2] = {{300, 200}, {1, 30}, {795, 599}, {400, 5}};
    for (int style = 0; style <= 1; ++style) {
        kv::Config().color = style;
        for (int32_t banner = 0; banner < kv::kBannerCount; ++banner)
            for (const auto& at : places) {
                kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
                for (size_t i = 0; i < kv::PixelPlane::kCount; ++i) back.px.data()[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
                const kv::PixelPlane ground = back.px;
                kv::DrawBannerFlag(banner, at[0], at[1]);
                const kv::PixelPlane theirs = back.px;
                back.px = ground;
                DrawBattleFlag(banner, at[0], at[1]);
                EXPECT_EQ(std::memcmp(back.px.data(), theirs.data(), kv::PixelPlane::kBytes), 0)
                    << "banner " << banner << " at " << at[0] << "," << at[1] << ", style " << style;
            }
    }
}

}  // namespace
