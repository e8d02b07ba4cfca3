// The period screen and the ruler screen, and the keys' way through them.
#include <filesystem>
#include <string>

#include "campaign_fixture.h"
#include "flow/newgame.h"
#include "widgets/screen_state.h"

namespace {

// Each test writes its small tables and pictures into the test root, calls Int() and then drives
// NewGame by keys alone, reading the outcome from its fields, the screen state and the back
// buffer.
class NewCampaignTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // A campaign is only made of sound record and battle tables: the
        // generated ones.
        for (const char* dir : {"Hero", "City", "Good", "Fight"})
            std::filesystem::create_symlink(kvtest::GeneratedRes() + "/" + dir, root.Res(dir));
        // Int() is left to the tests, because the tables they write have to be in place before it
        // runs.
        game = std::make_unique<NewGame>();
    }
    std::unique_ptr<NewGame> game;
};

TEST_F(NewCampaignTest, PeriodChoiceWrapsOverThePeriodsOffered) {
    Write("Res/period.sdt", "4\n190 1\n198 1\n208 1\n225 1\n");
    game->Int();
    EXPECT_EQ(game->periodCount, 4);
    game->KeyDown(k.keyUp);
    EXPECT_EQ(game->period, 3);
    game->KeyDown(k.keyDown);
    EXPECT_EQ(game->period, 0);
    // The same object is set up again over a longer table, so the count must come from the file:
    // up from period 0 now lands on 5, not 3.
    Write("Res/period.sdt", "6\n190 1\n198 1\n208 1\n225 1\n230 1\n240 1\n");
    game->Int();
    game->KeyDown(k.keyUp);
    EXPECT_EQ(game->period, 5);
    EXPECT_EQ(game->KeyDown(k.keyEsc), -1);
}

TEST_F(NewCampaignTest, LaterPeriodsTakeTheirPicturesPlace) {
    Write("Res/period.sdt", "6\n190 1\n198 1\n208 1\n225 1\n230 1\n240 1\n");
    Write("Res/period6.sbp", SolidBmp(20, 20, 0x00AA00));
    Write("Res/period5.sbp", SolidBmp(20, 20, 0x0000AA));
    game->Int();
    // Periods count from 0 but the picture files from 1: four steps down reach period 4, which
    // shows period5.sbp, and one more reaches period 5 with period6.sbp.
    for (int i = 0; i < 4; ++i) game->KeyDown(k.keyDown);
    EXPECT_EQ(Back(10, 172), 0x0000AAu) << "period 4 at (8, 120)";
    game->KeyDown(k.keyDown);
    EXPECT_EQ(Back(10, 357), 0x00AA00u) << "period 5 at (8, 305)";
}

TEST_F(NewCampaignTest, RulerScreenMarksTheHighlightedRulersCities) {
    Write("Res/1dznq_em.sss", "A\nB\n");
    Write("Res/citytowho1.sdt", "1 1\n2 3 7\n");
    // who[] alternates x, y: city c's marker is (who[2c-2], who[2c-1]).
    std::string store;
    // Even entries are x and odd ones y. City 3 reads who[4] = 316 and who[5] = 170, and city 7
    // reads who[12] = 348 and who[13] = 186.
    for (int i = 0; i < 255; ++i) store += std::to_string(i % 2 == 0 ? 300 + 4 * i : 160 + 2 * i) + " ";
    Write("Res/who.sdt", store);
    // The square starts 2 right of and 2 above the table's point, so city 3 is probed from (318,
    // 168) and city 7 from (350, 184).
    auto marker = [](int c) { return std::pair<int, int>{300 + 4 * (2 * c - 2) + 2, 160 + 2 * (2 * c - 1) - 2}; };
    game->Int();
    game->KeyDown(k.keyReturn);
    EXPECT_EQ(kv::ScreenStateValue(), kv::kScreenRuler);
    EXPECT_EQ(game->inWho, 1);
    // A missing picture would copy the resting picture over the markers.
    Write("Res/kuang.sbp", SolidBmp(800, 480, 0xFFFFFF));
    // Both white pictures arrive after the ruler screen has opened, so the repaint on the next key
    // is what puts white around the black markers.
    Write("Res/who.sbp", SolidBmp(440, 340, 0xFFFFFF));
    game->KeyDown(k.keyDown);  // the second ruler
    for (int c : {3, 7}) {
        const auto [x, y] = marker(c);
        EXPECT_EQ(Back(x, y), 0u) << "city " << c;
        EXPECT_EQ(Back(x + 9, y + 9), 0u) << "city " << c;
        EXPECT_EQ(Back(x + 10, y + 10), 0xFFFFFFu) << "a 10 x 10 square, city " << c;
    }
    EXPECT_EQ(game->who.rulerMenu.cursor, 1);
    EXPECT_EQ(game->KeyDown(k.keyEsc), -1) << "Esc on the ruler screen leaves the new game";
    EXPECT_EQ(game->inWho, 0);
    EXPECT_EQ(game->who.started, 0);
}

TEST_F(NewCampaignTest, ConfirmingARulerHandsTheKeysToTheMap) {
    Write("Res/2ccjq_em.sss", "A\nB\nC\n");
    Write("Res/period.sdt", "4\n190 1\n198 1\n208 1\n225 1\n");
    // Each row is period, ruler position, ruler. One step down on the period screen and two on the
    // ruler screen select 1 and 2, hence ruler 33.
    Write("Res/emperorid.sdt", "1 0 11\n1 1 22\n1 2 33\n");
    // The chosen ruler's row also places the map cursor: position 2 takes the third row, whose
    // fifth number gives column 2.
    Write("Res/arrowset2.sdt", "12 35 0 0 0 0\n102 35 0 0 1 0\n192 115 0 0 2 1\n");
    game->Int();
    game->KeyDown(k.keyDown);
    game->KeyDown(k.keyReturn);
    game->KeyDown(k.keyDown);
    game->KeyDown(k.keyDown);
    EXPECT_EQ(game->KeyDown(k.keyReturn), 0);
    EXPECT_EQ(game->who.started, 1);
    EXPECT_EQ(kv::ScreenStateValue(), kv::kScreenMap);
    EXPECT_EQ(game->who.period, 1);
    EXPECT_EQ(game->who.rulerPosition, 2);
    EXPECT_EQ(game->who.playerRuler, 33) << "the triple (1, 2, r)";
    EXPECT_EQ(game->who.column, 2);
    // Right must move the map's column from 2 to 3 while the ruler menu's cursor stays on 2, which
    // shows that only the map took the key.
    game->KeyDown(k.keyRight);
    EXPECT_EQ(game->who.column, 3) << "the map has the keys now";
    EXPECT_EQ(game->who.rulerMenu.cursor, 2);
}

}  // namespace
