// The ruler choice of a new campaign. It is the campaign map object itself:
// once a ruler is confirmed the same object runs the campaign.
#pragma once

#include <cstdint>
#include <string>

#include "campaign/game_map.h"
#include "widgets/menu.h"

class Who : public GameMap {
public:
    void InitWho(int32_t period);
    void Show();
    using GameMap::Show;
    // 0, or -1 when the player backs out (of the choice or the campaign).
    int32_t KeyDown(int32_t key);
    // The campaign of a period begun without the choice, for a save to
    // replace; the ruler position is the saved one.
    void StartLoaded(int32_t period, int32_t position);
    // Shows on the small map which cities the ruler under the highlight holds.
    void GameWorldRevlcd();
    // The caption of the period being chosen in, down the left margin.
    void ShowPeriodCaption();
    // Under the small map: the cities, generals and soldiers the ruler under
    // the highlight starts with (GBK).
    std::string StrengthLine() const;
    void ShowStrength();

    Menu rulerMenu;
    int32_t started = 0;
    int32_t choicePeriod = 0;
    int32_t menuResult = 0;

private:
    // The campaign of the chosen period begins, for the ruler at the position.
    void Begin(int32_t position);
};

// The ruler choice's caption for a period (GBK); a period without its own
// takes the first period's.
const char* PeriodCaption(int32_t period);
// The ruler list of a period: Res/<stem>_em.sss.
const char* RulerListPath(int32_t period);
