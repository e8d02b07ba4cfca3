// The reach of a unit: straight walks, the quadrant fill, other units'
// tiles, a unit that cannot move, the map's corners and edges.
#include "fight_fixture.h"

namespace {

using MovementTest = FightTest;

TEST_F(MovementTest, MovementPointsByTroopTypeHorseAndStatus) {
    struct Case {
        int32_t troop, horse, status, points, troopAfter;
    };
    const Case cases[] = {{0, 0, 0, 5, 0}, {3, 0, 0, 5, 3}, {1, 0, 0, 4, 1}, {2, 2, 0, 6, 2}, {4, 0, 0, 8, 4},
                          {5, 3, 0, 8, 5}, {4, 0, 3, 0, 4}, {9, 0, 0, 4, 1}, {-1, 1, 0, 5, 1}};
    for (const Case& c : cases) {
        FightHero& u = Place(0, 10, 10, 100, c.troop);
        u.horseBonus = c.horse;
        u.status = c.status;
        EXPECT_EQ(f->MovePoints(u), c.points) << "troop " << c.troop;
        EXPECT_EQ(u.troopType, c.troopAfter) << "troop " << c.troop;
    }
}

TEST_F(MovementTest, EightPointsOnOpenGroundReachSevenTilesEachWay) {
    Place(0, 15, 15, 100, 4);
    f->SetArrive(15, 15, 0);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(f->reachGrid[15][15 - i], 1) << i;
        EXPECT_EQ(f->reachGrid[15][15 + i], 1) << i;
        EXPECT_EQ(f->reachGrid[15 - i][15], 1) << i;
        EXPECT_EQ(f->reachGrid[15 + i][15], 1) << i;
    }
    EXPECT_EQ(f->reachGrid[15][7], 0);
    EXPECT_EQ(f->reachGrid[15][23], 0);
    EXPECT_EQ(f->reachGrid[7][15], 0);
    EXPECT_EQ(f->reachGrid[23][15], 0);
    // Off the lines a tile needs points to spare: |dr| + |dc| < 8.
    EXPECT_EQ(f->reachGrid[18][19], 1);
    EXPECT_EQ(f->reachGrid[19][19], 0);
}

TEST_F(MovementTest, ACornerUnitFillsOnlyTheQuadrantInsideTheMap) {
    Place(0, 0, 0, 100, 0);  // five points
    f->SetArrive(0, 0, 0);
    // Every tile with r + c <= 4: the straights keep their last point, the
    // fill never enters a tile that would leave nothing.
    int32_t expected = 0;
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) {
            const int32_t want = r + c <= 4 ? 1 : 0;
            expected += want;
            EXPECT_EQ(f->reachGrid[r][c], want) << r << "," << c;
        }
    EXPECT_EQ(Count(f->reachGrid), expected);
    Place(0, 31, 31, 100, 0);
    f->SetArrive(31, 31, 0);
    EXPECT_EQ(Count(f->reachGrid), 15);
    EXPECT_EQ(f->reachGrid[27][31], 1);
    EXPECT_EQ(f->reachGrid[29][29], 1);
}

TEST_F(MovementTest, AUnitInStatusThreeReachesOnlyItsFreeNeighbours) {
    Place(0, 10, 10, 100, 4).status = 3;
    Place(1, 10, 11);  // a friend to the right
    f->SetArrive(10, 10, 0);
    EXPECT_EQ(Count(f->reachGrid), 4);
    EXPECT_EQ(f->reachGrid[10][10], 1);
    EXPECT_EQ(f->reachGrid[10][9], 1);
    EXPECT_EQ(f->reachGrid[9][10], 1);
    EXPECT_EQ(f->reachGrid[11][10], 1);
    EXPECT_EQ(f->reachGrid[10][11], 0);
}

TEST_F(MovementTest, AWalkStopsBeforeATileItCannotPayFor) {
    Place(0, 10, 10, 100, 0);    // five points
    f->terrainKind[10][13] = 3;  // costs 4, with 3 left after two steps
    f->SetArrive(10, 10, 0);
    EXPECT_EQ(f->reachGrid[10][12], 1);
    EXPECT_EQ(f->reachGrid[10][13], 0);
    EXPECT_EQ(f->reachGrid[10][14], 0);
    // The first step is taken whatever it costs.
    f->terrainKind[10][9] = 8;
    f->SetArrive(10, 10, 0);
    EXPECT_EQ(f->reachGrid[10][9], 1);
    EXPECT_EQ(f->reachGrid[10][8], 0);
}

TEST_F(MovementTest, EnemiesCostTheirKindAndFriendsArePassedButNotOffered) {
    Place(0, 10, 10, 100, 0);
    Place(1, 10, 9);           // friend to the left
    Place(kSideB, 10, 11);     // enemy to the right: kind 7 costs 5
    Place(kSideB + 1, 8, 10);  // a defeated enemy is no obstacle
    f->units[kSideB + 1].status = kDefeated;
    f->SetArrive(10, 10, 0);
    EXPECT_EQ(f->reachGrid[10][9], 0);
    EXPECT_EQ(f->reachGrid[10][8], 1);
    EXPECT_EQ(f->reachGrid[10][6], 1);
    EXPECT_EQ(f->reachGrid[10][11], 0);
    EXPECT_EQ(f->reachGrid[10][12], 0);
    EXPECT_EQ(f->reachGrid[8][10], 1);
    EXPECT_EQ(f->reachGrid[10][10], 1);
    // For side B, side A's units are the obstacles.
    f->SetArrive(10, 11, kSideB);
    EXPECT_EQ(f->reachGrid[10][10], 0);
    EXPECT_EQ(f->reachGrid[10][9], 0);
    EXPECT_EQ(f->reachGrid[10][12], 1);
}

TEST_F(MovementTest, CanArriveReadsTheCursorTile) {
    Place(0, 10, 10);
    f->SetArrive(10, 10, 0);
    CursorOn(10, 13);
    EXPECT_EQ(f->CanArrive(), 1);
    CursorOn(10, 16);
    EXPECT_EQ(f->CanArrive(), 0);
}

}  // namespace
