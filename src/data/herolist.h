// The general table and the general list that every order picks from.
#pragma once

#include <cstdint>

#include "list_paging.h"
#include "records.h"

// Numbers on each general's line of a period's table (Res/Hero/hero<N>.sdt);
// the second is the ruler he serves at the opening.
constexpr int32_t kHeroFileFields = 16;

class HeroList {
public:
    // The groups of the filtered list, in the order they are built.
    enum Group : int32_t {
        kAbleHere = 0,    // serving generals of the city who may act
        kCaptivesHere,    // captives held in the city
        kFreeHere,        // unaffiliated generals in the city
        kOtherRulersMen,  // other rulers' generals anywhere
        kOtherRulers,     // the other rulers themselves
        kPlayersMen,      // the player's generals anywhere
        kGroupCount
    };

    // Loads Res/Hero/hero<period+1>.sdt with the clamps of the table.
    void PubInit(int32_t period);

    void Init(int32_t column, int32_t row, int32_t period, int32_t orderCode, int32_t playerRuler);
    void GetCityNum();
    void GetHeroNum();
    const char* GetHeroName(int32_t i);
    const char* GetHeroBelongTo(int32_t r);
    const char* GetHeroCity(int32_t i);
    const char* GetStyle(int32_t t);
    void GetGoods(int32_t n, int32_t slot);
    void DeleteHero(int32_t i);
    void GetListStyle(int32_t order);
    void ClearInListFlag();

    void Show(int32_t key);
    int32_t KeyDown(int32_t key);  // 1 confirm, -1 back, 0 handled

    // The shown part of the filtered list: its row count and first entry.
    int32_t ShownRows() const { return shownRows; }
    // The general (id) on row `position` of the shown part, or -1.
    int32_t ShownHero(int32_t position) const;
    // The row the cursor is on, within the shown part.
    int32_t Position() const { return pager.Position(); }
    // Where the text of the shown set of columns ends on a row: past it a
    // row is empty.
    int32_t RowTextRight() const;

    HeroRecord heroes[kHeroCount];

    // List-view state.
    int32_t column = 0, row = 0, period = 0;
    int32_t currentCity = 0;  // city index
    int32_t playerRuler = 0;
    int32_t listStyle = 0;
    ListPager pager;
    int32_t listed[kHeroCount] = {};
    int32_t listedCount = 0;
    int32_t groupCount[kGroupCount] = {};
    int32_t shownRows = 0, shownFirst = 0;
    int32_t drawnRows = 0;  // rows the last Show drew
    // Steps of the persuasion orders: which part of the list a step shows.
    int32_t surrenderStep = 0, generalTargetStep = 0, rulerTargetStep = 0;
    // Texts of the row being drawn.
    const char* nameText = "";
    const char* goods1Text = "";
    const char* goods2Text = "";

private:
    void ChooseShownPart();
    void Append(int32_t id);
    void DrawRow(int32_t k, int32_t id);
};

// Mount bonus of a treasure number: 23 gives 3, 24 and 25 give 2, 26..30
// give 1; -1 for any other number (the bonus is left as it is).
int32_t MountBonus(int32_t goodsNumber);
