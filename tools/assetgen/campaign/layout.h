// Where the screens put the campaign pictures, and so how large each is: the
// game's own screen table, under the names the generator uses. Picture
// operations place a picture's top-left corner at (x, y + 50), so the screen
// places below are those of the game's screen, top bar included.
#pragma once

#include "toolkit/screen_layout.h"

namespace camp {

namespace lay = kv::layout;

constexpr int kScreenW = lay::kScreen.w;
constexpr int kScreenH = lay::kScreen.h;
constexpr int kPlayW = lay::kPlayArea.w;  // full-screen pictures: the play area
constexpr int kPlayH = lay::kPlayArea.h;
constexpr int kPlayTop = lay::kPlayArea.y;

// The campaign map picture and its city icons.
constexpr int kMapW = lay::kMapPicture.w;
constexpr int kMapH = lay::kMapPicture.h;
constexpr int kIconSize = lay::kCityIcon;
constexpr int kIconDX = lay::kCityIconInCell.x;  // icon corner inside its cell
constexpr int kIconDY = lay::kCityIconInCell.y;

// The small map of the ruler choice.
constexpr int kWhoScreenX = lay::kWhoMap.x;
constexpr int kWhoScreenY = lay::kWhoMap.y;
constexpr int kWhoW = lay::kWhoMap.w;
constexpr int kWhoH = lay::kWhoMap.h;

// The overview of the city links, copied whole to its place.
constexpr int kWayScreenX = lay::kWayMap.x;
constexpr int kWayScreenY = lay::kWayMap.y;
constexpr int kWayW = lay::kWayMap.w;
constexpr int kWayH = lay::kWayMap.h;

// Start-screen option boxes.
constexpr int kOptionW = lay::kOption.w;
constexpr int kOptionH = lay::kOption.h;
constexpr int kOptionX[4] = {lay::kOptionAt[0].x, lay::kOptionAt[1].x, lay::kOptionAt[2].x, lay::kOptionAt[3].x};
constexpr int kOptionY[4] = {lay::kOptionAt[0].y, lay::kOptionAt[1].y, lay::kOptionAt[2].y, lay::kOptionAt[3].y};

// Period pictures.
constexpr int kPeriodW = lay::kPeriod.w;
constexpr int kPeriodH = lay::kPeriod.h;
constexpr int kPeriodX[4] = {lay::kPeriodAt[0].x, lay::kPeriodAt[1].x, lay::kPeriodAt[2].x, lay::kPeriodAt[3].x};
constexpr int kPeriodY[4] = {lay::kPeriodAt[0].y, lay::kPeriodAt[1].y, lay::kPeriodAt[2].y, lay::kPeriodAt[3].y};

// Intro figures on the title picture.
constexpr int kFigureW = lay::kFigure.w;
constexpr int kFigureH = lay::kFigure.h;
constexpr int kFigureX[2] = {lay::kFigureAt[0].x, lay::kFigureAt[1].x};
constexpr int kFigureY = lay::kFigureAt[0].y;

// Map chrome.
constexpr int kPanelX = lay::kSidePanel.x;  // side panel
constexpr int kPanelW = lay::kSidePanel.w;
constexpr int kPanelH = lay::kSidePanel.h;
constexpr int kButtonW = lay::kMenuButton.w;  // menu and back buttons
constexpr int kButtonH = lay::kMenuButton.h;
constexpr int kSideArrowW = lay::kLeftArrow.w;  // left and right arrows
constexpr int kSideArrowH = lay::kLeftArrow.h;
constexpr int kCrossSize = lay::kCloseBox.w;  // close box
constexpr int kCursorW = lay::kCursor.w;
constexpr int kCursorH = lay::kCursor.h;
constexpr int kMessageW = lay::kMessageBoard.w;
constexpr int kMessageH = lay::kMessageBoard.h;

// Portrait sheets.
constexpr int kHeadCell = lay::kHead;
constexpr int kHeadColumns = lay::kHeadColumns;

}  // namespace camp
