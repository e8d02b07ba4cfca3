// The battle's animations send the window only the part of a frame that
// changed. Played once that way and once with every frame sent whole, each
// animation must put the very same frames on screen, one after the other:
// those a window shows while the game waits.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fight_fixture.h"
#include "platform/platform.h"
#include "test_platform.h"
#include "toolkit/name_tables.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"

namespace {

using kvtest::FrameKeeper;

class PartialFramesTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        LoadConstStrings();
        InitSSS(0);
    }
    void TearDown() override { kv::ResetCanvas(); }

    // The battle a case plays: two units side by side, one more of side B
    // further off, the view around them.
    void Battle() {
        f = std::make_unique<Fight>();
        f->InitData(0, 0, 0, 1000);
        Field();
        Place(0, 10, 10, 800, 3);
        Place(kSideB, 10, 11, 800, 0);
        Place(kSideB + 1, 12, 12, 800, 1);
        f->warType = 1;
        CursorOn(10, 10);
    }

    // The frames a window shows while the animation plays, from the same
    // start each time.
    struct Played {
        std::vector<uint64_t> shown;
        int parts = 0;
    };
    Played Play(const std::function<void()>& animation, bool whole) {
        kv::ResetCanvas();
        FrameKeeper keeper;
        kv::InitCanvas(&keeper);
        kv::TheCanvas().wholeFrames = whole;
        SeedGameRand(3);
        Battle();
        f->Show(0);
        PresentNow();
        animation();
        Wait(1);  // the last frame is seen too
        Played out{keeper.shown, keeper.parts};
        kv::ResetCanvas();
        return out;
    }
};

TEST_F(PartialFramesTest, EveryAnimationShowsTheFramesOfAWholeRedraw) {
    struct Case {
        const char* name;
        int32_t show, move;  // scenes shown, moves shown
        std::function<void(Fight&)> animation;
    };
    const Case cases[] = {
        {"the computer's move", 0, 1,
         [](Fight& fight) {
             fight.SetArrive(12, 12, kSideB + 1);
             fight.otherUnit = kSideB + 1;
             fight.AIMoveHero();
         }},
        {"the computer's move inside one view", 0, 1,
         [](Fight& fight) {
             // Near the corner both places of the unit have the corner's view.
             fight.units[kSideB + 1].row = 0, fight.units[kSideB + 1].col = 0;
             fight.units[0].row = 2, fight.units[0].col = 5;
             fight.SetArrive(0, 0, kSideB + 1);
             fight.otherUnit = kSideB + 1;
             fight.AIMoveHero();
             EXPECT_LE(fight.units[kSideB + 1].row, 2);
             EXPECT_LE(fight.units[kSideB + 1].col, 4);
             EXPECT_NE(fight.units[kSideB + 1].row * 32 + fight.units[kSideB + 1].col, 0) << "it moved";
         }},
        {"an attack scene", 1, 0, [](Fight& fight) { fight.ShowHurtOf(0, kSideB, 5, 3, 2, 4); }},
        {"the archers' scene, its arrows flying", 1, 0,
         [](Fight& fight) {
             fight.units[0].troopType = 2;
             fight.ShowHurtOf(0, kSideB, 5, 3, 2, 4);
         }},
        {"the computer's blow with its arrow", 1, 0,
         [](Fight& fight) {
             fight.AIShowArrowAt(0);
             fight.ShowHurtOf(kSideB, 0, 123, 4, 2, 4);
         }},
        {"the computer's blow in the field's corner, the arrow off the scene's panel", 1, 0,
         [](Fight& fight) {
             fight.units[0].row = 0, fight.units[0].col = 0;
             fight.units[kSideB].row = 0, fight.units[kSideB].col = 1;
             fight.AIShowArrowAt(0);
             fight.ShowHurtOf(kSideB, 0, 123, 4, 0, 0);
         }},
        {"the computer's stratagem with its arrow", 1, 0,
         [](Fight& fight) {
             fight.AIShowArrowAt(0);
             fight.ShowSkillHurtOf(kSideB, 0, 0, 40, 8);
         }},
        {"a stratagem's effect", 1, 0, [](Fight& fight) { fight.ShowSkillHurtOf(0, kSideB, 0, 40, 8); }},
        {"a stratagem played as an attack", 1, 0, [](Fight& fight) { fight.ShowSkillHurtOf(0, kSideB, 4, 30, 8); }},
        {"a level-up", 0, 0, [](Fight& fight) { fight.ShowLevelUp(0); }},
    };
    for (int style = 0; style <= 2; ++style) {
        kv::Config().color = style;
        for (const Case& c : cases) {
            MenuShow() = c.show;
            MenuMove() = c.move;
            const auto run = [&] { c.animation(*f); };
            const Played parts = Play(run, false);
            const Played whole = Play(run, true);
            const std::string what = std::string(c.name) + ", style " + std::to_string(style);
            EXPECT_GT(parts.parts, 0) << what << ": no frame was sent in part";
            EXPECT_EQ(whole.parts, 0) << what;
            ASSERT_EQ(parts.shown.size(), whole.shown.size()) << what;
            for (size_t i = 0; i < parts.shown.size(); ++i)
                EXPECT_EQ(parts.shown[i], whole.shown[i]) << what << ": frame " << i;
        }
    }
}

// A part is shown only when nothing else waits: a message drawn straight
// onto the window and still unseen makes the whole back buffer go out, as
// a full present would.
TEST_F(PartialFramesTest, APartWithUnseenWindowDrawingShowsTheWholeFrame) {
    FrameKeeper keeper;
    kv::InitCanvas(&keeper);
    FillRect(kv::SurfaceId::Back, 0, 0, 800, 600, 0x102030);
    PresentNow();
    FillRect(kv::SurfaceId::Window, 600, 500, 700, 560, 0xFFFFFF);  // not shown yet
    FillRect(kv::SurfaceId::Back, 10, 10, 20, 20, 0xFF0000);
    PresentPartNow(plat::Box{10, 10, 10, 10});
    Wait(1);
    EXPECT_EQ(keeper.parts, 0);
    EXPECT_EQ(std::memcmp(keeper.frames.shown(), kv::SurfaceOf(kv::SurfaceId::Back).px.data(), kv::PixelPlane::kBytes),
              0);
    // With nothing waiting, only the part is read: a change elsewhere on
    // the back buffer stays off the screen until a whole present.
    FillRect(kv::SurfaceId::Back, 300, 300, 310, 310, 0x00FF00);
    FillRect(kv::SurfaceId::Back, 40, 40, 50, 50, 0x0000FF);
    PresentPartNow(plat::Box{40, 40, 10, 10});
    Wait(1);
    EXPECT_EQ(keeper.parts, 1);
    EXPECT_EQ(keeper.frames.shown()[45 * 800 + 45], 0x0000FFu);
    EXPECT_EQ(keeper.frames.shown()[305 * 800 + 305], 0x102030u);
    // A part off the screen is clipped to nothing.
    PresentPartNow(plat::Box{900, 700, 10, 10});
    EXPECT_EQ(keeper.parts, 1);
    kv::ResetCanvas();
}

// A shown move keeps the cells both of its views show and draws only the
// others again: the field it leaves on the back buffer is the one a fresh
// drawing of the new view and its units gives, tile for tile.
TEST_F(PartialFramesTest, AShownMoveLeavesTheFieldAFreshDrawingGives) {
    struct Case {
        const char* name;
        int32_t fromRow, fromCol;  // of side B's moving unit
        int32_t bareRow, bareCol;  // a cell without a picture, or -1
    };
    const Case cases[] = {
        {"a step, the view moving with it", 12, 12, -1, -1},
        {"a long march, the views sharing little", 14, 20, -1, -1},
        {"inside the corner's view", 1, 1, -1, -1},
        {"by ground without a picture", 12, 12, 11, 10},
    };
    MenuShow() = 0;
    MenuMove() = 1;
    for (const Case& c : cases) {
        kv::ResetCanvas();
        FrameKeeper keeper;
        kv::InitCanvas(&keeper);
        SeedGameRand(3);
        Battle();
        // Every cell's ground differs from its neighbours', so that a cell
        // in the wrong place shows.
        for (int r = 0; r < kGridSize; ++r)
            for (int col = 0; col < kGridSize; ++col) f->map.tiles[r][col] = 1 + (r * 7 + col * 3) % 9;
        if (c.bareRow >= 0) f->map.tiles[c.bareRow][c.bareCol] = 0;
        FightHero& mover = f->units[kSideB + 1];
        mover.row = c.fromRow, mover.col = c.fromCol;
        mover.troopType = 1;  // the horsemen go far
        f->units[0].row = c.fromRow - 1, f->units[0].col = c.fromCol + 1;
        f->Show(0);
        PresentNow();
        f->SetArrive(c.fromRow, c.fromCol, kSideB + 1);
        f->otherUnit = kSideB + 1;
        f->AIMoveHero();
        EXPECT_FALSE(mover.row == c.fromRow && mover.col == c.fromCol) << c.name << ": it moved";
        const kv::PixelPlane after = kv::SurfaceOf(kv::SurfaceId::Back).px;
        // The new view drawn afresh over the same back buffer.
        f->map.viewTop = std::clamp(mover.row - 2, 0, kViewTopMax);
        f->map.viewLeft = std::clamp(mover.col - 4, 0, kViewLeftMax);
        f->map.ShowMove(f->map.viewTop, f->map.viewLeft, FightMap::Shown::ByCaller);
        for (int32_t s = 0; s < kUnitSlots; ++s) {
            const int32_t x = f->units[s].col - f->map.viewLeft, y = f->units[s].row - f->map.viewTop;
            if (f->Living(s) && x >= 0 && x < kViewCols && y >= 0 && y < kViewRows) f->ShowUnit(s, x, y, 0);
        }
        const kv::PixelPlane& fresh = kv::SurfaceOf(kv::SurfaceId::Back).px;
        int wrong = 0;
        for (int y = 50; y < 50 + kViewRows * kTilePixels; ++y)
            for (int x = 0; x < kViewCols * kTilePixels; ++x) wrong += after.data()[y * 800 + x] != fresh.data()[y * 800 + x];
        EXPECT_EQ(wrong, 0) << c.name;
    }
    kv::ResetCanvas();
}

// The damage number on the field, light-rimmed: what the window first shows
// is the number drawn light at every offset up to two pixels and dark on
// top, over any ground, up to the screen's edge.
TEST_F(PartialFramesTest, TheRimmedDamageNumberIsTheTextDrawnAtEveryOffset) {
    struct FirstFrame final : kvtest::TestPlatform {
        std::vector<uint32_t> frame;
        void Present(const uint32_t* px) override {
            if (frame.empty()) frame.assign(px, px + kv::PixelPlane::kCount);
        }
    };
    struct Case {
        int32_t damage, row, col;
    };
    const Case cases[] = {{7, 2, 4}, {123, 0, 0}, {4096, 4, 9}, {88, 3, 8}};
    MenuShow() = 0;
    for (int style = 0; style <= 1; ++style) {
        kv::Config().color = style;
        for (const Case& c : cases) {
            kv::ResetCanvas();
            FirstFrame window;
            kv::InitCanvas(&window);
            // Ground of every shade, so that each copy's blending shows.
            kv::Surface& screen = kv::SurfaceOf(kv::SurfaceId::Window);
            SeedGameRand(5);
            for (uint32_t& px : screen.px) px = static_cast<uint32_t>(GameRand()) * 2654435761u & 0xFFFFFFu;
            const kv::PixelPlane ground = screen.px;
            const kv::PixelPlane scratch = kv::SurfaceOf(kv::SurfaceId::Scratch).px;
            f->ShowHurtOf(kSideB, 0, c.damage, 1, c.row, c.col);
            // The same number drawn copy by copy over the same ground.
            screen.px = ground;
            const std::string text = "-" + std::to_string(c.damage);
            const kv::GameFont font = MakeGameFont(1.0);
            screen.transparentText = true;
            screen.textColour = 0xFFFFFF;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (dx != 0 || dy != 0)
                        kv::DrawText(kv::SurfaceId::Window, text.c_str(), c.col * 80 + dx, c.row * 80 + 50 + dy, font);
            screen.textColour = 0xB00000;
            kv::DrawText(kv::SurfaceId::Window, text.c_str(), c.col * 80, c.row * 80 + 50, font);
            ASSERT_EQ(window.frame.size(), kv::PixelPlane::kCount);
            int wrong = 0;
            for (size_t i = 0; i < kv::PixelPlane::kCount; ++i) wrong += window.frame[i] != screen.px.data()[i];
            EXPECT_EQ(wrong, 0) << text << " at " << c.row << "," << c.col << ", style " << style;
            EXPECT_EQ(std::memcmp(kv::SurfaceOf(kv::SurfaceId::Scratch).px.data(), scratch.data(), kv::PixelPlane::kBytes),
                      0)
                << "the scratch surface is put back";
        }
    }
    kv::ResetCanvas();
}

}  // namespace
