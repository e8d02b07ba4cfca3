// Where the screens put the campaign pictures, and so how large each is.
// Picture operations place a picture's top-left corner at (x, y + 50).
#pragma once

namespace camp {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;
constexpr int kPlayW = 800;  // full-screen pictures: the play area
constexpr int kPlayH = 480;
constexpr int kPlayTop = 50;

// The campaign map picture and its city icons.
constexpr int kMapW = 1120;
constexpr int kMapH = 750;
constexpr int kIconSize = 40;
constexpr int kIconDX = 10;  // icon corner inside its cell
constexpr int kIconDY = 25;

// The small map of the ruler choice, drawn at (300, 100).
constexpr int kWhoScreenX = 300;
constexpr int kWhoScreenY = 100 + kPlayTop;
constexpr int kWhoW = 440;
constexpr int kWhoH = 340;

// The overview of the city links, copied whole to (200, 120).
constexpr int kWayScreenX = 200;
constexpr int kWayScreenY = 120;
constexpr int kWayW = 560;
constexpr int kWayH = 390;

// Start-screen option boxes (drawn at (25, 220), (410, 220), (25, 350), (410, 350)).
constexpr int kOptionW = 355;
constexpr int kOptionH = 155;
constexpr int kOptionX[4] = {25, 410, 25, 410};
constexpr int kOptionY[4] = {220 + kPlayTop, 220 + kPlayTop, 350 + kPlayTop, 350 + kPlayTop};

// Period pictures (drawn at (8, 120), (8, 305), (410, 120), (410, 305)).
constexpr int kPeriodW = 390;
constexpr int kPeriodH = 165;
constexpr int kPeriodX[4] = {8, 8, 410, 410};
constexpr int kPeriodY[4] = {120 + kPlayTop, 305 + kPlayTop, 120 + kPlayTop, 305 + kPlayTop};

// Intro figures on the title picture (drawn at (75, 100) and (450, 100)).
constexpr int kFigureW = 275;
constexpr int kFigureH = 320;
constexpr int kFigureX[2] = {75, 450};
constexpr int kFigureY = 100 + kPlayTop;

// Map chrome.
constexpr int kPanelX = 680;  // side panel, drawn at (680, 0)
constexpr int kPanelW = 120;
constexpr int kPanelH = 480;
constexpr int kButtonW = 100;  // menu and back buttons, drawn at (690, 420)
constexpr int kButtonH = 50;
constexpr int kSideArrowW = 25;  // left and right arrows
constexpr int kSideArrowH = 33;
constexpr int kCrossSize = 46;  // close box, drawn at (745, 0)
constexpr int kCursorW = 34;
constexpr int kCursorH = 40;
constexpr int kMessageW = 760;
constexpr int kMessageH = 60;

// Portrait sheets.
constexpr int kHeadCell = 120;
constexpr int kHeadColumns = 10;

}  // namespace camp
