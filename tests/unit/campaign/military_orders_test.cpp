// The military orders over a real campaign: the bounds of conscription and
// allocation and what a confirmed amount does, the plunder's task, and the
// expedition from its picks to its three task entries.
#include "orders_fixture.h"

namespace {

class MilitaryOrdersTest : public OrdersTest {};

TEST_F(MilitaryOrdersTest, ConscriptionBoundsAndCost) {
    struct Case {
        int32_t morale, gold, population, most;
    };
    // Twenty a point of support, ten a piece of gold, and no more than the
    // people there are.
    for (const Case& c : {Case{30, 1000, 50000, 600}, Case{30, 40, 50000, 400}, Case{100, 5000, 300, 300}}) {
        SCOPED_TRACE(c.most);
        SetUp();
        Home().morale = c.morale, Home().gold = c.gold, Home().population = c.population;
        List(21);
        EXPECT_EQ(Run(21, 0), 3);
        EXPECT_EQ(map->amountPurpose, 1);
        EXPECT_EQ(map->operate.mode, 1);
        EXPECT_EQ(map->operate.max, c.most);
    }
    SetUp();
    Home().gold = 1000, Home().population = 10000, Home().garrison = 100;
    List(21);
    ASSERT_EQ(Run(21, 0), 3);
    EXPECT_EQ(map->AmountChosen(1, 595), 0);
    EXPECT_EQ(Home().gold, 1000 - 59);
    EXPECT_EQ(Home().population, 10000 - 595);
    EXPECT_EQ(Home().garrison, 695);
    EXPECT_EQ(Hero(able[0]).stamina, 88);
    EXPECT_EQ(Hero(able[0]).actionState, 0);
    // Refusals, in order.
    List(21);
    Home().gold = 0;
    Hero(map->ListedHero(0)).stamina = 11;
    EXPECT_EQ(Run(21, 0), -1);
    EXPECT_STREQ(map->lastRefusal, "NOTE_STR8");
    Home().gold = 1;
    EXPECT_EQ(Run(21, 0), -1);
    EXPECT_STREQ(map->lastRefusal, "NOTE_STR9");
}

TEST_F(MilitaryOrdersTest, AllocationByLeadership) {
    struct Case {
        int32_t soldiers, garrison, limit;
    };
    // Level 5, force 80, intellect 70: (50 + 80 + 70) x 10 = 2000.
    for (const Case& c : {Case{100, 5000, 2000}, Case{100, 900, 1000}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.limit);
        SetUp();
        HeroRecord& h = Hero(able[0]);
        h.level = 5, h.force = 80, h.intellect = 70, h.soldiers = c.soldiers;
        Home().garrison = c.garrison;
        List(22);
        if (c.limit == 0) {
            EXPECT_EQ(Run(22, 0), -1);
            EXPECT_STREQ(map->lastRefusal, "NOTE_STR6");
            continue;
        }
        EXPECT_EQ(Run(22, 0), 3);
        EXPECT_EQ(map->amountPurpose, 9);
        EXPECT_EQ(map->operate.max, c.limit);
        EXPECT_EQ(map->AmountChosen(9, c.limit), 0);
        EXPECT_EQ(h.soldiers, c.limit);
        EXPECT_EQ(Home().garrison, c.garrison + c.soldiers - c.limit);
        // Allocating 0 gives every soldier back; it costs nothing.
        EXPECT_EQ(map->AmountChosen(9, 0), 0);
        EXPECT_EQ(h.soldiers, 0);
        EXPECT_EQ(Home().garrison, c.garrison + c.soldiers);
        EXPECT_EQ(h.stamina, 100);
        EXPECT_EQ(h.actionState, 1);
    }
}

TEST_F(MilitaryOrdersTest, PlunderIsQueuedAndPaysAtTheMonthEnd) {
    HeroRecord& h = Hero(able[0]);
    h.stamina = 19;
    List(23);
    EXPECT_EQ(Run(23, 0), -1);
    EXPECT_STREQ(map->lastRefusal, "NOTE_STR9");
    h.stamina = 20, h.force = 70, h.intellect = 30;
    EXPECT_EQ(Run(23, 0), 0);
    EXPECT_EQ(h.stamina, 0);
    EXPECT_EQ(h.actionState, 0);
    ASSERT_EQ(map->taskCount, 1);
    EXPECT_EQ(Task(1).word[3], 9);
    EXPECT_EQ(Task(1).word[1], home);
    EXPECT_EQ(Task(1).word[2], able[0]);
    EXPECT_EQ(Task(1).word[9], 0);
    // A second plunder of the city this month is refused before it costs
    // anything, through the menus as by the order itself.
    OpenOrder(23);
    ASSERT_EQ(map->ListedHero(0), able[1]);
    Press(k.keyReturn);
    EXPECT_EQ(map->lastOrderResult, -1);
    EXPECT_STREQ(map->lastRefusal, "STR_PLUNDERED");
    EXPECT_EQ(map->taskCount, 1);
    EXPECT_EQ(Hero(able[1]).stamina, 100);
    EXPECT_EQ(Hero(able[1]).actionState, 1);
    const City before = Home();
    map->TaskListRun();
    EXPECT_EQ(Home().gold, before.gold + 200);
    EXPECT_EQ(Home().food, before.food + 500);
    EXPECT_EQ(Home().morale, before.morale / 2) << "halved once";
    // The next month it may be plundered again.
    map->DoEndEvent();
    List(23);
    ASSERT_GE(RowOf(able[1]), 0);
    EXPECT_EQ(Run(23, RowOf(able[1])), 0);
    EXPECT_EQ(map->taskCount, 1);
}

TEST_F(MilitaryOrdersTest, AFullTaskListRefusesBeforeAnythingIsSpent) {
    struct Case {
        int32_t code, taskCount;
    };
    // The plunder needs one entry, an army three.
    for (const Case& c : {Case{23, 254}, Case{24, 252}}) {
        SCOPED_TRACE(c.code);
        SetUp();
        map->taskCount = c.taskCount;
        List(c.code);
        EXPECT_EQ(Run(c.code, 0), -1);
        EXPECT_STREQ(map->lastRefusal, "STR_TASKFULL");
        EXPECT_EQ(map->taskCount, c.taskCount);
        EXPECT_EQ(Hero(able[0]).stamina, 100);
        EXPECT_EQ(Hero(able[0]).actionState, 1);
    }
    SetUp();
    map->taskCount = 251;
    List(24);
    EXPECT_EQ(Run(24, 0), 4) << "three entries still fit";
}

class ExpeditionTest : public OrdersTest {
protected:
    // Gathers an army of `picks` generals with the keys and gives it food.
    void Gather(int32_t picks, int32_t foodKeys) {
        OpenOrder(24);
        Press(k.keyReturn, picks);
        if (map->amountOpen == 0) Press(k.keyEsc);  // back: the picks so far march
        ASSERT_EQ(map->amountPurpose, 7);
        Press(k.keyUp, foodKeys);
        Press(k.keyReturn);
        ASSERT_EQ(map->pendingMapChoice, 4);
        Press(k.keyEsc);  // only takes the report away: the army waits for its target
        ASSERT_EQ(map->pendingMapChoice, 4);
    }
    // A city reachable from home by road, of the given kind, or -1.
    int32_t Reachable(int32_t kind, bool reachable) {
        const CityCells cells = ReadCityCells();
        for (int32_t i = 0; i < cells.count; ++i) {
            if (i == home || map->GetCityPostion(cells.column[i], cells.row[i]) != kind) continue;
            CursorTo(i);
            if ((map->ArriveEnable() == 1) == reachable) return i;
        }
        return -1;
    }
};

TEST_F(ExpeditionTest, ArmyIsWrittenAsThreeEntries) {
    const int32_t enemy = Reachable(2, true);
    const int32_t far = Reachable(2, false);
    ASSERT_GE(enemy, 0);
    ASSERT_GE(far, 0);
    const int32_t leader = able[0], companion = able[1];
    Gather(2, 1);  // 1000 food
    EXPECT_EQ(Home().food, 4000);
    EXPECT_EQ(Hero(leader).actionState, 2);
    EXPECT_EQ(Hero(companion).actionState, 2);
    // Too far: said so, and another target may be chosen.
    CursorTo(far);
    Press(k.keyReturn);
    EXPECT_STREQ(map->lastNote, "NOTE_STR4");
    EXPECT_EQ(map->pendingMapChoice, 4);
    EXPECT_EQ(map->taskCount, 0);
    Press(k.keyEsc);  // clears the note
    CursorTo(enemy);
    Press(k.keyReturn);
    EXPECT_STREQ(map->lastNote, "STR_ARMOUT");
    EXPECT_EQ(map->pendingMapChoice, 0);
    ASSERT_EQ(map->taskCount, 3);
    const int32_t* t = Task(1).word;
    EXPECT_EQ(t[3], 8);
    EXPECT_EQ(t[2], map->playerRuler - 1);
    EXPECT_EQ(t[1], Hero(leader).city);
    EXPECT_EQ(t[4], enemy + 1);
    EXPECT_EQ(t[5], 1000);
    EXPECT_EQ(t[6], 2);
    EXPECT_EQ(t[7], leader);
    EXPECT_EQ(t[8], -1);
    EXPECT_EQ(Task(2).word[4], companion);
    for (int w = 5; w <= 8; ++w) EXPECT_EQ(Task(2).word[w], -1);
    for (int w = 4; w <= 7; ++w) EXPECT_EQ(Task(3).word[w], -1);
    EXPECT_EQ(Task(3).word[8], 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Task(i).word[9], 0);
    EXPECT_EQ(Hero(leader).actionState, 0);
    EXPECT_EQ(Hero(companion).actionState, 0);
    EXPECT_EQ(Hero(leader).city, home + 1) << "nobody marches before the month end";
    EXPECT_EQ(map->expeditionLeader, -1);
    EXPECT_EQ(map->expeditionCompanions, 0);
    // The task run leaves the army to the war run: the food stays with it.
    map->TaskListRun();
    EXPECT_EQ(Home().food, 4000);
    EXPECT_EQ(Task(1).word[3], 8);
}

TEST_F(ExpeditionTest, AnArmyWithoutFoodIsRefusedBeforeAnythingIsSpent) {
    struct Case {
        int32_t cityFood, foodKeys;
    } cases[] = {{5000, 0}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cityFood);
        Home().food = c.cityFood;
        OpenOrder(24);
        Press(k.keyReturn, 2);
        if (map->amountOpen == 0) Press(k.keyEsc);  // back: the picks so far march
        ASSERT_EQ(map->amountPurpose, 7);
        Press(k.keyUp, c.foodKeys);
        Press(k.keyReturn);
        EXPECT_STREQ(map->lastRefusal, "STR_NOFOOD");
        EXPECT_STREQ(map->lastNote, "STR_NOFOOD");
        EXPECT_EQ(Home().food, c.cityFood);
        EXPECT_EQ(map->pendingMapChoice, 0);
        EXPECT_EQ(map->taskCount, 0);
        EXPECT_EQ(map->expeditionLeader, -1);
        EXPECT_EQ(Hero(able[0]).actionState, 1);
        EXPECT_EQ(Hero(able[1]).actionState, 1);
        Press(k.keyEsc);  // clears the note
    }
}

TEST_F(ExpeditionTest, PickingEndsWithTheLastAbleGeneral) {
    // One able general: the first pick is the last.
    for (HeroRecord& h : map->heroList.heroes)
        if (h.city == home + 1 && h.id != able[0]) h.actionState = 0;
    OpenOrder(24);
    Press(k.keyReturn);
    EXPECT_EQ(map->lastOrderResult, 5);
    EXPECT_EQ(map->expeditionChosen, 1);
    EXPECT_EQ(map->amountPurpose, 7);
    // Cancelling the food frees him.
    Press(k.keyEsc);
    EXPECT_EQ(Hero(able[0]).actionState, 1);
    EXPECT_EQ(map->expeditionLeader, -1);
    // A tired general cannot march.
    Hero(able[0]).stamina = 7;
    OpenOrder(24);
    Press(k.keyReturn);
    EXPECT_EQ(map->lastOrderResult, -1);
    EXPECT_STREQ(map->lastRefusal, "NOTE_STR9");
}

}  // namespace
