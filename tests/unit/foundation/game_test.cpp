#include <gtest/gtest.h>

#include "flow/game.h"
#include "fresh_process.h"
#include "temp_root.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"
#include "widgets/screen_state.h"

namespace {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = kvtest::StartAfreshOnScreen(root);
        kv::ClearQuit();
        game = Game{};
        game.Game_Init();
        kv::ScreenStateValue() = kv::kScreenIntro;
        game.Game_Main();
    }

    kvtest::TempRoot root{false};
    std::unique_ptr<plat::Platform> platform;
    Game game;
};

TEST_F(GameTest, IntroThenNothingHighlightedUntilAKey) {
    EXPECT_EQ(kv::ScreenStateValue(), kv::kScreenStart);
    EXPECT_EQ(game.choice, -1);
    game.KeyDown('A');
    EXPECT_EQ(game.choice, 0);
}

TEST_F(GameTest, StartScreenOptionsWrap) {
    game.KeyDown(40);
    EXPECT_EQ(game.choice, 0);
    for (int i = 0; i < 4; ++i) game.KeyDown(40);
    EXPECT_EQ(game.choice, 0) << "Down four times comes back to new game";
    game.KeyDown(38);
    EXPECT_EQ(game.choice, 3) << "Up from new game goes to exit";
}

TEST_F(GameTest, ReturnOpensEachScreenAndEscBacksOut) {
    game.KeyDown(40);
    game.KeyDown(13);
    EXPECT_EQ(game.mode, Game::kNewGame);
    EXPECT_EQ(kv::ScreenStateValue(), kv::kScreenPeriod);
    game.KeyDown(27);
    EXPECT_EQ(game.mode, Game::kStart);

    game.KeyDown(40);  // load
    game.KeyDown(13);
    EXPECT_EQ(game.mode, Game::kLoadScreen);
    game.KeyDown(13);  // an empty slot: a message and the slot list again
    EXPECT_EQ(game.mode, Game::kLoadScreen);
    game.KeyDown(27);
    EXPECT_EQ(game.mode, Game::kStart);

    game.KeyDown(40);  // about
    game.KeyDown(13);
    EXPECT_EQ(game.mode, Game::kAbout);
    game.KeyDown('X');
    EXPECT_EQ(game.mode, Game::kStart);
    EXPECT_FALSE(kv::QuitPosted());
}

TEST_F(GameTest, ExitAndEscQuit) {
    game.KeyDown(38);
    EXPECT_EQ(game.choice, 3);
    game.KeyDown(13);
    EXPECT_TRUE(kv::QuitPosted());
    kv::ClearQuit();
    game.KeyDown(27);
    EXPECT_TRUE(kv::QuitPosted());
}

TEST_F(GameTest, ConfiguredKeysDriveTheStartScreen) {
    kv::Config().keyDown = 'S';
    kv::Config().keyReturn = 'J';
    game.KeyDown(40);  // the arrow is no longer Down: it only highlights new game
    EXPECT_EQ(game.choice, 0);
    game.KeyDown('S');
    EXPECT_EQ(game.choice, 1);
    game.KeyDown(13);
    EXPECT_EQ(game.mode, Game::kStart);
    game.KeyDown('J');
    EXPECT_EQ(game.mode, Game::kLoadScreen);
}

}  // namespace

// The campaign map paints its own dark bars over the top and bottom of the
// screen; the screens outside the campaign put the resting bars back.
TEST(GameScreens, StartLoadAndPeriodScreensPutTheirBarsBack) {
    kvtest::TempRoot root;
    auto platform = kvtest::StartAfreshOnScreen(root);
    const kv::Surface resting = kv::SurfaceOf(kv::SurfaceId::Back);
    auto barsKept = [&] {
        const kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
        for (int y : {0, 49, 530, 599})
            for (int x : {0, 400, 799})
                if (back.px[y * kv::kW + x] != resting.px[y * kv::kW + x]) return false;
        return true;
    };
    auto paintOver = [] { FillRect(kv::SurfaceId::Back, 0, 0, kv::kW, kv::kH, 0x000000); };
    Game game;
    game.Game_Init();
    paintOver();
    game.KeyDown(40);  // the start screen, new game lit
    EXPECT_TRUE(barsKept()) << "start screen";
    paintOver();
    game.KeyDown(40);
    game.KeyDown(13);  // the load screen
    EXPECT_TRUE(barsKept()) << "load screen";
    game.KeyDown(27);
    game.KeyDown(38);
    paintOver();
    game.KeyDown(13);  // the period screen
    EXPECT_TRUE(barsKept()) << "period screen";
    kv::ResetCanvas();
}

// The title's key legend keeps to its band: nothing of it in the left
// margin or below the band, where the title picture shows untouched.
TEST(GameScreens, TitleKeyLegendStaysOnItsBand) {
    kvtest::TempRoot root;
    auto platform = kvtest::StartAfreshOnScreen(root);
    DrawPicture("Res\\01.sbp", 0, 0);
    const kv::Surface title = kv::SurfaceOf(kv::SurfaceId::Back);
    Game game;
    game.Game_Init();
    game.GameCG();
    const kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    int changed = 0;
    for (int y = 52; y < 175; ++y)
        for (int x = 0; x < 70; ++x) {
            const bool band = y >= 50 && y <= 154 && x >= 8;  // the band and its edge
            if (!band && back.px[y * kv::kW + x] != title.px[y * kv::kW + x]) ++changed;
        }
    EXPECT_EQ(changed, 0);
    kv::ResetCanvas();
}
