#include "mouse.h"

#include "campaign/amount_purposes.h"
#include "campaign/war_states.h"
#include "flow/game.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"

namespace kv {

namespace lay = kv::layout;

MouseState& Mouse() {
    static MouseState state;
    return state;
}

void ToLogical(int x, int y, int& lx, int& ly) {
    const Settings& cfg = Config();
    // Width / Height at most 4/3: the width decides the scale, else the height.
    const bool byWidth = static_cast<int64_t>(cfg.width) * 3 <= static_cast<int64_t>(cfg.height) * 4;
    const double scale =
        byWidth ? cfg.width / static_cast<double>(lay::kScreen.w) : cfg.height / static_cast<double>(lay::kScreen.h);
    lx = static_cast<int>(x / scale);
    ly = static_cast<int>(y / scale);
}

namespace {

bool In(int x, int y, int x0, int x1, int y0, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// Inside the rectangle's own pixels.
bool In(int x, int y, const lay::Rect& r) { return In(x, y, r.x, r.Right(), r.y, r.Bottom()); }

// The rectangle and the line just past its right and bottom edges: the boxes
// drawn as frames from corner to corner, and the pictures that always took a
// click on that line as well.
bool InWithEdge(int x, int y, const lay::Rect& r) { return In(x, y, r.x, r.x + r.w, r.y, r.y + r.h); }

bool InCloseBox(int x, int y) { return In(x, y, lay::kCloseBox); }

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
    // The option boxes where the start screen draws them.
    Game& game = TheGame();
    // The intro asks for any key: any click will do as well, wherever it
    // falls, and only shows the options.
    if (game.choice < 0) return Press(Config().keySpace);
    for (int i = 0; i < 4; ++i) {
        const lay::Rect box{lay::kOptionAt[i].x, lay::kOptionAt[i].y, lay::kOption.w, lay::kOption.h};
        if (!InWithEdge(x, y, box)) continue;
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
        // A slot's click row starts at its name, below the top of its highlight.
        const lay::Rect row{lay::kSlotRow.x, lay::kSlotNameAt.y + lay::kSlotPitch * slot, lay::kSlotRow.w,
                            lay::kSlotRow.h};
        if (InWithEdge(x, y, row)) {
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
        const lay::Rect place{lay::kPeriodAt[p].x, lay::kPeriodAt[p].y, lay::kPeriod.w, lay::kPeriod.h};
        if (InWithEdge(x, y, place)) {
            StepTo(game.newGame.period, p, game.newGame.periodCount);
            Press(Config().keyReturn);
            return;
        }
    }
}

// The ruler menu: its first five lines pick a ruler; the sixth moves the
// list on by one.
void RulerClick(int x, int y) {
    if (InCloseBox(x, y)) {
        Press(Config().keyEsc);
        return;
    }
    const lay::Point at = lay::kRulerMenuAt;
    const lay::Size cells = lay::kRulerMenuCells;
    if (!In(x, y, at.x, at.x + lay::kMenuCell * cells.w, at.y, at.y + lay::kMenuCell * cells.h - 1)) return;
    const Menu& menu = TheGame().newGame.who.rulerMenu;
    const int band = (y - at.y) / lay::kMenuCell;
    if (band == cells.h - 1) {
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
    if (In(x, y, lay::kLeftArrow)) return Press(k.keyLeft);
    if (In(x, y, lay::kRightArrow)) return Press(k.keyRight);
    if (In(x, y, lay::kUpArrow)) return Press(k.keyUp);
    if (In(x, y, lay::kDownArrow)) return Press(k.keyDown);
    if (InWithEdge(x, y, lay::kMenuButton)) return Press(k.keyEsc);
    // Map cells: the cells on screen, on the grid the cursor arrow stands on,
    // as far right as the map view goes.
    const lay::Point first = lay::kCursorFirst;
    const lay::Size cell = lay::kCell;
    if (x < first.x || x >= lay::kMapView.w || y < first.y || y >= first.y + cell.h * lay::kCursorReach.h) return;
    const int column = (x - first.x) / cell.w, row = (y - first.y) / cell.h;
    const Who& map = TheGame().newGame.who;
    // A second click on the cursor's own cell confirms it, so a mouse alone
    // can open the city menu.
    if (map.column - map.scrollX / cell.w == column && map.row - map.scrollY / cell.h == row) return Press(k.keyReturn);
    // Each press moves the cursor one cell; a cursor that can go no further
    // ends the walk.
    for (int guard = 0; guard < lay::kMapCells.w && map.column - map.scrollX / cell.w != column; ++guard) {
        const int before = map.column;
        Press(map.column - map.scrollX / cell.w < column ? k.keyRight : k.keyLeft);
        if (map.column == before) break;
    }
    for (int guard = 0; guard < lay::kMapCells.h && map.row - map.scrollY / cell.h != row; ++guard) {
        const int before = map.row;
        Press(map.row - map.scrollY / cell.h < row ? k.keyDown : k.keyUp);
        if (map.row == before) break;
    }
}

// A menu of the map: a cell high a line from its top, over `x0..x1`; a
// click brings the highlight to the line and confirms it.
void MenuRowClick(const Menu& menu, int x, int y, int x0, int x1) {
    if (InCloseBox(x, y)) return Press(Config().keyEsc);
    if (!In(x, y, x0, x1, menu.top, menu.top + lay::kMenuCell * menu.lines - 1)) return;
    const int band = (y - menu.top) / lay::kMenuCell;
    if (band >= menu.lines) return;
    if (band > menu.line) Press(Config().keyDown, band - menu.line);
    if (band < menu.line) Press(Config().keyUp, menu.line - band);
    Press(Config().keyReturn);
}

// A menu over the map: its lines as above; a click beside it closes it as
// Esc would, as the key guide tells the player.
void MapMenuClick(const Menu& menu, int x, int y, int x0, int x1) {
    if (!InCloseBox(x, y) && !In(x, y, x0, x1, menu.top, menu.top + lay::kMenuCell * menu.lines))
        return Press(Config().keyEsc);
    MenuRowClick(menu, x, y, x0, x1);
}

// A general or goods list: a page of rows across the frame, as far as the
// rows' text goes (`textRight`). A list with sets of columns changes them
// by a click on its header line: left of the middle the set before, right
// of it the next, as the Left and Right keys do.
void ListRowClick(const ListPager& pager, int32_t rows, int x, int y, int textRight, bool columnSets) {
    if (InCloseBox(x, y)) return Press(Config().keyEsc);
    if (rows <= 0) return Press(Config().keyReturn);  // an empty list answers at once
    const lay::Rect& r = lay::kListRows;
    if (columnSets && In(x, y, r.x, r.Right(), lay::kListHeaderY, r.y - 1))
        return Press(x < r.x + r.w / 2 ? Config().keyLeft : Config().keyRight);
    if (!In(x, y, r) || x > textRight) return;
    const int band = (y - lay::kListRows.y) / lay::kListRowH;
    if (band >= rows - pager.pageTop) return;
    if (band > pager.cursorRow) Press(Config().keyDown, band - pager.cursorRow);
    if (band < pager.cursorRow) Press(Config().keyUp, pager.cursorRow - band);
    Press(Config().keyReturn);
}

// The amount panel: a chooser's two lines, or the digits of an amount (a
// click on a digit picks it; on the picked digit, its upper half raises it
// and its lower half lowers it; elsewhere in the panel confirms). A click
// outside the panel backs out of it, unless backing out would drop what
// the player has gathered (`keepOutside`): then only the close box does.
void AmountClick(const Operate& panel, int x, int y, bool keepOutside = false) {
    const Settings& k = Config();
    if (panel.mode == Operate::kChooser) {
        if (!InWithEdge(x, y, lay::kChooser)) return Press(k.keyEsc);
        const int line = y < lay::kChooserLine[1].y ? 0 : 1;
        if (line != panel.pos) Press(k.keyDown);
        return Press(k.keyReturn);
    }
    const int digits = panel.DigitCount();
    if (!InWithEdge(x, y, lay::AmountPanelFor(digits))) {
        if (!keepOutside || InCloseBox(x, y)) Press(k.keyEsc);
        return;
    }
    const lay::Rect cell = lay::kAmountDigit;
    if (In(x, y, lay::Rect{cell.x, cell.y, cell.w * digits, cell.h})) {
        const int digit = (x - cell.x) / cell.w;
        if (digit == panel.pos) return Press(y < cell.y + cell.h / 2 ? k.keyUp : k.keyDown);
        if (digit > panel.pos) Press(k.keyRight, digit - panel.pos);
        if (digit < panel.pos) Press(k.keyLeft, panel.pos - digit);
        return;
    }
    Press(k.keyReturn);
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
    const int top = lay::kPlayArea.y;
    if (x < 0 || y < top || y >= top + kViewRows * kTilePixels) return false;
    const int col = x / kTilePixels, row = (y - top) / kTilePixels;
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
    if (f.retreatAsked) return AmountClick(f.retreatChooser, x, y);
    if (const Menu* menu = BattleMenu(f))
        return MenuRowClick(*menu, x, y, menu->left, menu->left + lay::kMenuCell * menu->width);
    // The situation's first page turns to its second; any other panel closes.
    if (f.panelState == 1 && f.battleOver == 0) return Press(k.keyRight);
    if (f.panelState != 0 || f.battleOver != 0) return Press(k.keyEsc);
    if (DragAsKeys(x, y)) return;
    if (In(x, y, lay::kBattleSituationClick)) return Press(k.keyHome);
    if (In(x, y, lay::kBattleLeftArrow)) return Press(k.keyLeft);
    if (In(x, y, lay::kBattleRightArrow)) return Press(k.keyRight);
    if (In(x, y, lay::kBattleUpArrow)) return Press(k.keyUp);
    if (In(x, y, lay::kBattleDownArrow)) return Press(k.keyDown);
    if (InWithEdge(x, y, lay::kBattleBackClick)) return Press(k.keyEsc);
    BattleCursorTo(f, x, y, true);
}

// A right click on a tile: the cursor goes there and shows what stands on it.
void BattleRightClick(const Fight& f, int x, int y) {
    if (BattleMenu(f) || f.panelState != 0 || f.retreatAsked) return;
    if (BattleCursorTo(f, x, y, false)) Press(Config().keySpace);
}

bool InCampaign(const Game& game) {
    return (game.mode == Game::kNewGame || game.mode == Game::kLoaded) && game.newGame.inWho == 1 &&
           game.newGame.who.started == 1;
}

// The screen the campaign says is on top takes the click.
void CampaignClick(int x, int y) {
    using Screen = GameMap::Screen;
    Who& who = TheGame().newGame.who;
    Screen screen = who.TopScreen();
    if (screen == Screen::kReport) {
        // A report on screen: the click only takes it away. What lies under
        // it (a list row hidden by the report) must not act on the same
        // click, or an order would run again unseen.
        Press(Config().keySpace);
        return;
    }
    const int escapeRight = lay::kEscapeMenuAt.x + lay::kMenuCell * who.escapeMenu.width;
    const int cityRight = lay::kCityMenuAt.x + lay::kMenuCell * who.cityMenu.width;
    switch (screen) {
        case Screen::kBattle: return BattleClick(who.fight, x, y);
        // Whether to give the city up: a line of the chooser answers, a click
        // elsewhere is a no.
        case Screen::kGiveUp: return AmountClick(who.giveUpChooser, x, y);
        case Screen::kQuitAsk: return AmountClick(who.quitChooser, x, y);
        // The defender choice and the heir's list are general lists of their own.
        case Screen::kDefenders:
        case Screen::kHeirs:
        case Screen::kTargetList:
        case Screen::kGeneralList:
            return ListRowClick(who.heroList.pager, who.heroList.ShownRows(), x, y, who.heroList.RowTextRight(), true);
        case Screen::kMap: return MapClick(x, y);
        case Screen::kSlotScreen: return SlotClick(x, y, who.save.cursor);
        case Screen::kAmount:
            // Backing out of the expedition's food drops the whole army.
            return AmountClick(who.operate, x, y, who.amountPurpose == kAmountExpeditionFood);
        case Screen::kGoodsList:
            return ListRowClick(who.goodList.pager, who.goodList.ShownRows(), x, y, lay::kListRows.Right(), true);
        case Screen::kOrderMenu:
            return MapMenuClick(*who.GroupMenu(), x, y, lay::kOrderMenuAt.x,
                                lay::kOrderMenuAt.x + lay::kOrderMenuReach);
        case Screen::kEscapeMenu: return MapMenuClick(who.escapeMenu, x, y, lay::kEscapeMenuAt.x, escapeRight);
        case Screen::kCityMenu: return MapMenuClick(who.cityMenu, x, y, lay::kCityMenuAt.x, cityRight);
        case Screen::kCityPanel: return Press(Config().keyReturn);  // the city panel closes
        case Screen::kReport: return;
    }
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
    bool campaignMenu = false;
    if (who.started == 1) {
        // A report over a menu or a list leaves the wheel to what it covers.
        GameMap::Screen screen = who.TopScreen();
        if (screen == GameMap::Screen::kReport) screen = who.ChainScreen();
        if (screen == GameMap::Screen::kBattle)
            campaignMenu = BattleMenu(who.fight) != nullptr || who.fight.retreatAsked != 0;
        else
            campaignMenu = screen != GameMap::Screen::kMap;
    }
    if (!rulerMenu && !campaignMenu) return;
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
            if (InCampaign(TheGame()) && TheGame().newGame.who.TopScreen() == GameMap::Screen::kBattle)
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
