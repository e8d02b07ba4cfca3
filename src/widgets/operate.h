// The small input panel: a two-line chooser or an amount entered digit by
// digit, bounded by a maximum.
#pragma once

#include <cstdint>

class Operate {
public:
    static constexpr int32_t kChooser = -1;
    // Amount modes and their titles: 1 soldiers, 2 gold, 3 food.
    // The chooser's two lines: the trade's buy and sell, or yes and no.
    static constexpr const char* kTradeLines = "MENU_TSTR";
    static constexpr const char* kYesNoLines = "MENU_YESNO";

    // value 0; the chooser starts on line `max` (0 or 1), the amount on its
    // highest digit. An amount's maximum leaves room for the 10 of the
    // answer (see KeyDown). `lines` is the string key of the chooser's two
    // lines.
    void Init(int32_t mode, int32_t max, const char* lines = kTradeLines);
    // 0 while editing, -1 on Esc, on Return 10 + the line or 10 + the amount.
    int32_t KeyDown(int32_t key);
    void Show();

    int32_t mode = kChooser;
    int32_t max = 0;
    int32_t value = 0;
    int32_t pos = 0;     // chooser line, or the highlighted digit (0 = highest)
    int32_t digits = 0;  // digits of max, minus 1
    const char* lines = kTradeLines;

    // How many digits the amount shows (all those of the maximum).
    int32_t DigitCount() const { return digits + 1; }

private:
    int32_t ChooserKey(int32_t key);
    int32_t AmountKey(int32_t key);
    void ShowChooser();
    void ShowAmount();
};
