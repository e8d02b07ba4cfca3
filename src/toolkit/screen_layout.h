// Where the screens outside the battle's own panels put things: one table
// that the drawing code, the mouse's hit tests and the picture generator all
// read, so a picture is made the size of the place it is drawn at and a click
// lands where the player sees the thing.
//
// Everything here is in units of the 800 x 600 screen. The picture calls
// (DrawPicture, DrawMaskedPicture, ShowPicture) add the 50 of the top bar to
// the y they are given: PictureY gives that y for a place on the screen.
#pragma once

#include <cstdint>

namespace kv::layout {

struct Point {
    int x, y;
};

struct Size {
    int w, h;
};

struct Rect {
    int x, y, w, h;
    constexpr int Right() const { return x + w - 1; }   // the last column inside
    constexpr int Bottom() const { return y + h - 1; }  // the last row inside
};

// --- the screen ----------------------------------------------------------
constexpr Size kScreen{800, 600};
// Between the black bars: the part of the screen the game draws in.
constexpr Rect kPlayArea{0, 50, 800, 480};
constexpr int PictureY(int screenY) { return screenY - kPlayArea.y; }

// Menus: every line is one cell high, a menu is a whole number of cells wide.
constexpr int kMenuCell = 60;

// The mark in the top right corner that closes a screen.
constexpr Rect kCloseBox{745, 50, 46, 46};

// --- the start screen, the periods and the ruler choice -------------------
constexpr Size kOption{355, 155};
constexpr Point kOptionAt[4] = {{25, 270}, {410, 270}, {25, 400}, {410, 400}};

// The first four periods; later ones take the same places again.
constexpr Size kPeriod{390, 165};
// Two columns with the same margin at either edge of the window.
constexpr Point kPeriodAt[4] = {{6, 170}, {6, 355}, {404, 170}, {404, 355}};

// The two figures over the title picture.
constexpr Size kFigure{275, 320};
constexpr Point kFigureAt[2] = {{75, 150}, {450, 150}};

// The small map of the ruler choice and the ruler menu beside it (cells).
constexpr Rect kWhoMap{300, 150, 440, 340};
constexpr Point kRulerMenuAt{80, 120};
constexpr Size kRulerMenuCells{3, 6};

// --- the campaign map -------------------------------------------------------
constexpr Size kMapPicture{1120, 750};
constexpr Size kMapCells{12, 9};
constexpr Size kCell{90, 80};
// The map's part of the screen, left of the side panel.
constexpr Rect kMapView{0, 50, 680, 480};
// A city icon and its corner inside the cell.
constexpr int kCityIcon = 40;
constexpr Point kCityIconInCell{10, 25};
// The cursor arrow: its place in the top left cell on screen, and how many
// cells it reaches across and down before the map scrolls under it.
constexpr Size kCursor{34, 40};
constexpr Point kCursorFirst{12, 85};
constexpr Size kCursorReach{8, 6};
// The scroll arrows at the map's edges.
constexpr Rect kLeftArrow{0, 274, 25, 33};
constexpr Rect kRightArrow{640, 274, 25, 33};
constexpr Rect kUpArrow{320, 50, 33, 25};
constexpr Rect kDownArrow{320, 498, 33, 25};
constexpr Rect kSidePanel{680, 50, 120, 480};
// The menu button under the side panel (the battle's back button too).
constexpr Rect kMenuButton{690, 470, 100, 50};
// The overview of the city links.
constexpr Rect kWayMap{200, 120, 560, 390};

// Portrait sheets: square heads, ten to a row.
constexpr int kHead = 120;
constexpr int kHeadColumns = 10;

// The message board behind notes.
constexpr Size kMessageBoard{760, 60};

// The battlefield's scroll arrows, and the band left of its back button
// (drawn where the map's menu button is) that takes a click for it as well.
constexpr Rect kBattleLeftArrow{0, 235, 25, 33};
constexpr Rect kBattleRightArrow{760, 235, 25, 33};
constexpr Rect kBattleUpArrow{380, 50, 33, 25};
constexpr Rect kBattleDownArrow{380, 420, 33, 25};
constexpr Rect kBattleBackClick{590, 470, 200, 50};
// The emblem in the middle of the battle's status bar: a click on it shows
// the situation of the field, as Home does.
constexpr Rect kBattleSituationClick{300, 462, 76, 56};

// --- the order chain's menus, lists and panels ------------------------------
constexpr Point kEscapeMenuAt{300, 100};
constexpr Point kCityMenuAt{300, 100};
constexpr Point kOrderMenuAt{410, 120};
// A click on an order menu's line counts this far right of its left edge,
// past the menu's two cells and its scroll bar.
constexpr int kOrderMenuReach = 240;
// The line under an order menu on what the highlighted order costs and does.
constexpr Rect kOrderHint{10, 486, 670, 40};
constexpr int kOrderHintText = 20;

// The general and goods lists: the frame, the header line and six rows.
constexpr int kListFrameTop = 55;
constexpr int kListHeaderY = 60;
constexpr Rect kListRows{10, 120, 776, 360};
constexpr int kListRowH = 60;
constexpr int kListRowInset = 5;  // the highlight's inset from the frame

// The amount panel: the two lines of a chooser, or the digits of an amount.
constexpr Rect kChooser{400, 100, 130, 130};
constexpr Rect kChooserLine[2] = {{405, 105, 120, 60}, {405, 165, 120, 60}};
constexpr Rect kAmountPanel{200, 200, 400, 200};
constexpr Rect kAmountDigit{450, 280, 26, 60};  // the first digit; the rest follow on
// Every amount the tables hold fits: a 32-bit field has at most ten digits.
constexpr int kAmountMostDigits = 10;
// The panel for an amount of that many digits: as above up to five, wider
// beyond, keeping the same margin right of the last digit.
constexpr Rect AmountPanelFor(int digits) {
    const int margin = kAmountPanel.x + kAmountPanel.w - (kAmountDigit.x + 5 * kAmountDigit.w);
    const int right = kAmountDigit.x + digits * kAmountDigit.w + margin;
    const int w = right - kAmountPanel.x;
    return Rect{kAmountPanel.x, kAmountPanel.y, w > kAmountPanel.w ? w : kAmountPanel.w, kAmountPanel.h};
}
static_assert(AmountPanelFor(5).w == kAmountPanel.w);
static_assert(AmountPanelFor(kAmountMostDigits).x + AmountPanelFor(kAmountMostDigits).w < kScreen.w);

// The defender choice: a one-line caption just under the general list's
// frame, short of the menu button; and the question whether to give the city
// up, left of the chooser that answers it.
constexpr int kDefenceCaptionGap = 8;
constexpr int kDefenceCaptionH = 40;
constexpr int kDefenceCaptionRight = 680;
constexpr Rect kGiveUpQuestion{20, 100, 360, 60};
// The escape menu's question before the campaign is left: a whole line
// under the chooser, like the retreat's.
constexpr Rect kQuitQuestion{20, 240, 720, 60};
// The battle's retreat question: a whole line under the chooser.
constexpr Rect kRetreatQuestion{20, 240, 720, 60};

// The report panel over the map.
constexpr Rect kReportPanel{20, 250, 760, 250};
// Its three lines of text, right of the portrait; a line holds this many
// double-byte characters.
// Clear of the name box that the panel picture draws under the portrait,
// which reaches x 308 beside the third line.
constexpr int kReportLineX = 320;
constexpr int kReportLineY[3] = {300, 370, 440};
constexpr int kReportLineChars = 7;

// The save slot screen: a highlight row per slot, the names ten below its top.
constexpr Rect kSlotRow{155, 210, 480, 70};
constexpr int kSlotPitch = 70;
constexpr Point kSlotNameAt{155, 220};
constexpr int kSlotYearX = 500;
// The campaign's date in the year column, the time of saving under it, and
// left of it the real-time save's mark.
constexpr int kSlotDateText = 30;
constexpr int kSlotSavedText = 18;
constexpr int kSlotSavedDy = 34;
constexpr int kSlotRealTimeX = 370;

}  // namespace kv::layout
