#include "mouse.h"

#include "campaign/war_states.h"
#include "flow/game.h"
#include "toolkit/settings.h"

namespace kv {

MouseState& Mouse() {
    static MouseState state;
    return state;
}

void ToLogical(int x, int y, int& lx, int& ly) {
    const Settings& cfg = Config();
    // Width / Height at most 4/3: the width decides the scale, else the height.
    const bool byWidth = static_cast<int64_t>(cfg.width) * 3 <= static_cast<int64_t>(cfg.height) * 4;
    const double scale = byWidth ? cfg.width / 800.0 : cfg.height / 600.0;
    lx = static_cast<int>(x / scale);
    ly = static_cast<int>(y / scale);
}

namespace {

bool In(int x, int y, int x0, int x1, int y0, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

bool InCloseBox(int x, int y) { return In(x, y, 745, 790, 50, 95); }

void Press(int key, int times = 1) {
    for (int i = 0; i < times; ++i) TheGame().KeyDown(key);
}

// Up or Down presses that bring a wrapping highlight from `from` to `to`.
void StepTo(int from, int to, int count) {
    if (count <= 0) return;
    const int down = ((to - from) % count + count) % count;
    const int up = count - down;
    if (down == 0) return;
    if (down <= up)
        Press(Config().keyDown, down);
    else
        Press(Config().keyUp, up);
}

void StartScreenClick(int x, int y) {
    struct Box {
        int x0, x1, y0, y1;
    };
    // The option boxes where the start screen draws them: the pictures go
    // 50 lower than the coordinates they are given.
    static const Box kBoxes[4] = {{25, 380, 270, 425}, {410, 765, 270, 425}, {25, 380, 400, 555}, {410, 765, 400, 555}};
    Game& game = TheGame();
    for (int i = 0; i < 4; ++i) {
        if (!In(x, y, kBoxes[i].x0, kBoxes[i].x1, kBoxes[i].y0, kBoxes[i].y1)) continue;
        if (game.choice >= 0) StepTo(game.choice, i, 4);
        Press(Config().keyReturn);
        return;
    }
}

void SlotClick(int x, int y, int current) {
    if (InCloseBox(x, y)) {
        Press(Config().keyEsc);
        return;
    }
    for (int slot = 0; slot < 3; ++slot) {
        if (In(x, y, 155, 635, 220 + 70 * slot, 290 + 70 * slot)) {
            StepTo(current, slot, 3);
            Press(Config().keyReturn);
            return;
        }
    }
}

void PeriodClick(int x, int y) {
    if (InCloseBox(x, y)) {
        Press(Config().keyEsc);
        return;
    }
    Game& game = TheGame();
    for (int p = 0; p < 4; ++p) {
        const int x0 = p < 2 ? 8 : 410, x1 = p < 2 ? 398 : 800;
        // As drawn: the period pictures sit 50 below their given places.
        const int y0 = p % 2 == 0 ? 170 : 355, y1 = p % 2 == 0 ? 335 : 520;
        if (In(x, y, x0, x1, y0, y1)) {
            StepTo(game.newGame.period, p, game.newGame.periodCount);
            Press(Config().keyReturn);
            return;
        }
    }
}

// The ruler menu: five rows of 60 from y 120 pick a ruler; the sixth band
// below them moves the list on by one.
void RulerClick(int x, int y) {
    if (InCloseBox(x, y)) {
        Press(Config().keyEsc);
        return;
    }
    if (!In(x, y, 80, 260, 120, 479)) return;
    const Menu& menu = TheGame().newGame.who.rulerMenu;
    const int band = (y - 120) / 60;
    if (band == 5) {
        Press(Config().keyDown);
        return;
    }
    if (band >= menu.lines) return;
    if (band > menu.line) Press(Config().keyDown, band - menu.line);
    if (band < menu.line) Press(Config().keyUp, menu.line - band);
    Press(Config().keyReturn);
}

// A drag of more than 50 pixels from where the button went down scrolls the
// way the hand went, a step of the arrows for every 50; true when it did.
bool DragAsKeys(int x, int y) {
    const Settings& k = Config();
    const MouseState& m = Mouse();
    const int dx = x - m.pressX, dy = y - m.pressY;
    bool dragged = false;
    if (dx > 50) Press(k.keyLeft, dx / 50), dragged = true;
    if (dx < -50) Press(k.keyRight, -dx / 50), dragged = true;
    if (dy > 50) Press(k.keyUp, dy / 50), dragged = true;
    if (dy < -50) Press(k.keyDown, -dy / 50), dragged = true;
    return dragged;
}

// The bare campaign map: a drag moves the map the way the hand went, the
// edge arrows and the back button act as their keys, a cell brings the
// cursor there.
void MapClick(int x, int y) {
    const Settings& k = Config();
    if (DragAsKeys(x, y)) return;
    if (In(x, y, 0, 24, 274, 306)) return Press(k.keyLeft);
    if (In(x, y, 640, 664, 274, 306)) return Press(k.keyRight);
    if (In(x, y, 320, 352, 50, 74)) return Press(k.keyUp);
    if (In(x, y, 320, 352, 498, 522)) return Press(k.keyDown);
    if (In(x, y, 690, 790, 470, 520)) return Press(k.keyEsc);
    // Map cells: eight columns of 90 from x 12, six rows of 80 from y 85.
    if (x < 12 || x >= 680 || y < 85 || y >= 565) return;
    const int column = (x - 12) / 90, row = (y - 85) / 80;
    const Who& map = TheGame().newGame.who;
    // A second click on the cursor's own cell confirms it, so a mouse alone
    // can open the city menu.
    if (map.column - map.scrollX / 90 == column && map.row - map.scrollY / 80 == row) return Press(k.keyReturn);
    // Each press moves the cursor one cell; a cursor that can go no further
    // ends the walk.
    for (int guard = 0; guard < 12 && map.column - map.scrollX / 90 != column; ++guard) {
        const int before = map.column;
        Press(map.column - map.scrollX / 90 < column ? k.keyRight : k.keyLeft);
        if (map.column == before) break;
    }
    for (int guard = 0; guard < 9 && map.row - map.scrollY / 80 != row; ++guard) {
        const int before = map.row;
        Press(map.row - map.scrollY / 80 < row ? k.keyDown : k.keyUp);
        if (map.row == before) break;
    }
}

// A menu of the map: rows 60 high from its top, over `x0..x1`; a click
// brings the highlight to the row and confirms it.
void MenuRowClick(const Menu& menu, int x, int y, int x0, int x1) {
    if (InCloseBox(x, y)) return Press(Config().keyEsc);
    if (!In(x, y, x0, x1, menu.top, menu.top + 60 * menu.lines - 1)) return;
    const int band = (y - menu.top) / 60;
    if (band >= menu.lines) return;
    if (band > menu.line) Press(Config().keyDown, band - menu.line);
    if (band < menu.line) Press(Config().keyUp, menu.line - band);
    Press(Config().keyReturn);
}

// A general or goods list: six rows of 60 from y 120 across the frame.
void ListRowClick(const ListPager& pager, int32_t rows, int x, int y) {
    if (InCloseBox(x, y)) return Press(Config().keyEsc);
    if (rows <= 0) return Press(Config().keyReturn);  // an empty list answers at once
    if (!In(x, y, 10, 785, 120, 479)) return;
    const int band = (y - 120) / 60;
    if (band >= rows - pager.pageTop) return;
    if (band > pager.cursorRow) Press(Config().keyDown, band - pager.cursorRow);
    if (band < pager.cursorRow) Press(Config().keyUp, pager.cursorRow - band);
    Press(Config().keyReturn);
}

// The amount panel: a chooser's two lines, or the digits of an amount
// (a click on a digit picks it, elsewhere in the panel confirms). A click
// outside the panel backs out of it.
void AmountClick(const Operate& panel, int x, int y) {
    const Settings& k = Config();
    if (panel.mode == Operate::kChooser) {
        if (!In(x, y, 400, 530, 100, 230)) return Press(k.keyEsc);
        const int line = y < 165 ? 0 : 1;
        if (line != panel.pos) Press(k.keyDown);
        return Press(k.keyReturn);
    }
    if (!In(x, y, 200, 600, 200, 400)) return Press(k.keyEsc);
    const int digits = panel.digits + 1 < 5 ? panel.digits + 1 : 5;
    if (In(x, y, 450, 450 + 26 * digits - 1, 280, 339)) {
        const int digit = (x - 450) / 26;
        if (digit > panel.pos) Press(k.keyRight, digit - panel.pos);
        if (digit < panel.pos) Press(k.keyLeft, panel.pos - digit);
        return;
    }
    Press(k.keyReturn);
}

// The order chain's open menu, list or panel takes the click.
void CommandClick(const Who& map, int x, int y) {
    if (map.saveScreenOpen) return SlotClick(x, y, map.save.cursor);
    if (map.amountOpen) return AmountClick(map.operate, x, y);
    if (map.goodsListOpen) return ListRowClick(map.goodList.pager, map.goodList.ShownRows(), x, y);
    if (map.targetListOpen || map.orderCode) return ListRowClick(map.heroList.pager, map.heroList.ShownRows(), x, y);
    switch (map.groupState) {
        case 1: return MenuRowClick(map.domesticMenu, x, y, 410, 650);
        case 2: return MenuRowClick(map.diplomacyMenu, x, y, 410, 650);
        case 3: return MenuRowClick(map.militaryMenu, x, y, 410, 650);
        default: break;
    }
    switch (map.menuState) {
        case 1: return MenuRowClick(map.escapeMenu, x, y, 300, 300 + 60 * map.escapeMenu.width);
        case 2: return MenuRowClick(map.cityMenu, x, y, 300, 300 + 60 * map.cityMenu.width);
        case 3: return Press(Config().keyReturn);  // the city panel closes
        default: break;
    }
}

bool BareMap(const Who& map) {
    return map.menuState == 0 && map.groupState == 0 && map.orderCode == 0 && map.targetListOpen == 0 &&
           map.goodsListOpen == 0 && map.amountOpen == 0 && map.battleRunning == 0 && map.saveScreenOpen == 0 &&
           map.warDisplay == kNoDefenceChoice && map.listNeedsRedraw == 0;
}

bool ChainOpen(const Who& map) {
    return map.menuState != 0 || map.groupState != 0 || map.orderCode != 0 || map.targetListOpen != 0 ||
           map.goodsListOpen != 0 || map.amountOpen != 0 || map.saveScreenOpen != 0;
}

// The battle's open menu, or null on the bare battlefield.
const Menu* BattleMenu(const Fight& f) {
    if (f.skillMenuOpen) return &f.units[f.actingUnit].skillMenu;
    if (f.showFightMenuOpen) return &f.showFightMenu;
    if (f.speedMenuOpen) return &f.speedMenu;
    if (f.showMoveMenuOpen) return &f.showMoveMenu;
    if (f.actionMenuOpen) return &f.actionMenu;
    if (f.sysMenuOpen) return &f.escMenu;
    return nullptr;
}

// Presses that bring the battle cursor to the tile under (x, y); false off
// the battlefield.
bool BattleCursorTo(const Fight& f, int x, int y, bool confirmHere) {
    if (x < 0 || y < 50 || y >= 50 + kViewRows * kTilePixels) return false;
    const int col = x / kTilePixels, row = (y - 50) / kTilePixels;
    if (col >= kViewCols) return false;
    const Settings& k = Config();
    // A click on the tile already under the cursor confirms it, so the
    // mouse alone can select, move and aim.
    if (confirmHere && f.map.cursorCol == col && f.map.cursorRow == row) {
        Press(k.keyReturn);
        return true;
    }
    for (int guard = 0; guard < kViewCols && f.map.cursorCol != col; ++guard)
        Press(f.map.cursorCol < col ? k.keyRight : k.keyLeft);
    for (int guard = 0; guard < kViewRows && f.map.cursorRow != row; ++guard)
        Press(f.map.cursorRow < row ? k.keyDown : k.keyUp);
    return true;
}

// The battlefield: a drag scrolls, the arrows and the back button act as
// their keys, a tile brings the cursor there. A battle menu takes its rows;
// a panel closes on any click.
void BattleClick(const Fight& f, int x, int y) {
    const Settings& k = Config();
    if (const Menu* menu = BattleMenu(f)) return MenuRowClick(*menu, x, y, menu->left, menu->left + 60 * menu->width);
    if (f.panelState != 0 || f.battleOver != 0) return Press(k.keyEsc);
    if (DragAsKeys(x, y)) return;
    if (In(x, y, 0, 24, 235, 267)) return Press(k.keyLeft);
    if (In(x, y, 760, 784, 235, 267)) return Press(k.keyRight);
    if (In(x, y, 380, 412, 50, 74)) return Press(k.keyUp);
    if (In(x, y, 380, 412, 420, 444)) return Press(k.keyDown);
    if (In(x, y, 590, 790, 470, 520)) return Press(k.keyEsc);
    BattleCursorTo(f, x, y, true);
}

// A right click on a tile: the cursor goes there and shows what stands on it.
void BattleRightClick(const Fight& f, int x, int y) {
    if (BattleMenu(f) || f.panelState != 0) return;
    if (BattleCursorTo(f, x, y, false)) Press(Config().keySpace);
}

bool InCampaign(const Game& game) {
    return (game.mode == Game::kNewGame || game.mode == Game::kLoaded) && game.newGame.inWho == 1 &&
           game.newGame.who.started == 1;
}

void CampaignClick(int x, int y) {
    const Who& who = TheGame().newGame.who;
    if (who.battleRunning != 0) return BattleClick(who.fight, x, y);
    // The defender choice and the heir's list are general lists of their own.
    if (who.warDisplay == kChoosingDefenders || who.successorFlag == kSuccessorChoosing)
        return ListRowClick(who.heroList.pager, who.heroList.ShownRows(), x, y);
    if (who.warDisplay != kNoDefenceChoice) return;
    // A report on screen: the first press only clears it, as a key would;
    // the click then acts on what is under it.
    if (who.listNeedsRedraw != 0) Press(Config().keySpace);
    if (BareMap(who))
        MapClick(x, y);
    else if (ChainOpen(who))
        CommandClick(who, x, y);
}

void LeftClick(int x, int y) {
    Game& game = TheGame();
    const Who& who = game.newGame.who;
    switch (game.mode) {
        case Game::kStart: StartScreenClick(x, y); break;
        case Game::kLoadScreen: SlotClick(x, y, game.loadScreen.cursor); break;
        case Game::kAbout: Press(Config().keyReturn); break;
        case Game::kNewGame:
        case Game::kLoaded:
            if (game.newGame.inWho == 0)
                PeriodClick(x, y);
            else if (who.started == 0)
                RulerClick(x, y);
            else
                CampaignClick(x, y);
            break;
        default: break;
    }
}

// Wheel turns move the highlight of the ruler menu and the map's menus.
void Wheel(int amount) {
    const Game& game = TheGame();
    if (game.mode != Game::kNewGame && game.mode != Game::kLoaded) return;
    const Who& who = game.newGame.who;
    const bool rulerMenu = game.newGame.inWho == 1 && who.started == 0;
    const bool chooser = who.warDisplay == kChoosingDefenders || who.successorFlag == kSuccessorChoosing;
    const bool mapMenu = who.started == 1 && (who.menuState >= 1 || chooser) && who.battleRunning == 0;
    const bool battleMenu = who.started == 1 && who.battleRunning != 0 && BattleMenu(who.fight) != nullptr;
    if (!rulerMenu && !mapMenu && !battleMenu) return;
    if (amount < 30000)
        Press(Config().keyUp);
    else if (amount > 30000)
        Press(Config().keyDown);
}

}  // namespace

void MouseMessage(const plat::Event& e) {
    if (Config().useMouse == 0) return;
    MouseState& m = Mouse();
    using T = plat::Event::Type;
    int lx = 0, ly = 0;
    ToLogical(e.x, e.y, lx, ly);
    switch (e.type) {
        case T::LeftDown:
        case T::RightDown:
            m.pressX = lx;
            m.pressY = ly;
            break;
        case T::LeftUp:
            m.releaseX = lx;
            m.releaseY = ly;
            LeftClick(lx, ly);
            break;
        case T::RightUp:
            m.releaseX = lx;
            m.releaseY = ly;
            if (InCampaign(TheGame()) && TheGame().newGame.who.battleRunning != 0)
                BattleRightClick(TheGame().newGame.who.fight, lx, ly);
            break;
        case T::Wheel:
            m.wheel = e.wheel;
            Wheel(e.wheel);
            break;
        default: break;
    }
}

}  // namespace kv
