// The map's menus: the escape menu, the city menu and the three order
// menus, the city information panel, and the general list each order opens.
#include "data/map_cells.h"
#include "data/order_codes.h"
#include "game_map.h"
#include <cstdio>

#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/screen_layout.h"
#include "toolkit/string_table.h"
#include "widgets/screen_state.h"

namespace {
namespace lay = kv::layout;
struct MenuSetUp {
    int32_t width, lines, left, top, last;
    const char* path;
    int32_t wrap, scrollBar;
};
constexpr lay::Point kEsc = lay::kEscapeMenuAt, kCity = lay::kCityMenuAt, kOrders = lay::kOrderMenuAt;
const MenuSetUp kEscapeMenu = {4, 5, kEsc.x, kEsc.y, 4, "Res//escape.sss", 1, 0};
const MenuSetUp kCityMenu = {2, 4, kCity.x, kCity.y, 3, "Res//citymu.sss", 1, 0};
// The order menus by group, and the order code of each group's first item.
const MenuSetUp kGroupMenus[3] = {
    {2, 6, kOrders.x, kOrders.y, 13, "Res//neizhen.sss", 1, 1},
    {2, 5, kOrders.x, kOrders.y, 4, "Res//waijiao.sss", 1, 0},
    {2, 5, kOrders.x, kOrders.y, 4, "Res//junbei.sss", 1, 0},
};
constexpr int32_t kFirstOrder[3] = {kOrderReclaim, kOrderAlienate, kOrderScout};
constexpr int32_t kGroupDomestic = 1;
constexpr int32_t kCityInfoItem = 3;

void SetUp(Menu& m, const MenuSetUp& s) {
    m.InitMenu(s.width, s.lines, s.left, s.top, s.last, s.path, s.wrap, s.scrollBar);
}

int32_t GroupOf(int32_t code) { return code < kFirstOrder[1] ? 1 : code < kFirstOrder[2] ? 2 : 3; }
}  // namespace

void GameMap::OpenEscapeMenu() {
    LogBegin("GameMap::OpenEscapeMenu");
    // Over the map itself, not over the city links of the overview.
    if (overviewShown) Show(0);
    SetUp(escapeMenu, kEscapeMenu);
    escapeMenu.Show(0);
    menuState = 1;
    kv::ScreenStateValue() = kv::kScreenMenu1;
}

void GameMap::OpenCityMenu() {
    LogBegin("GameMap::OpenCityMenu", commandCity);
    SetUp(cityMenu, kCityMenu);
    cityMenu.Show(0);
    menuState = 2;
    kv::ScreenStateValue() = kv::kScreenMenu2;
}

Menu* GameMap::GroupMenu() {
    switch (groupState) {
        case 1: return &domesticMenu;
        case 2: return &diplomacyMenu;
        case 3: return &militaryMenu;
        default: return nullptr;
    }
}

void GameMap::OpenGroupMenu(int32_t group) {
    LogBegin("GameMap::OpenGroupMenu", group);
    groupState = group;
    Menu* m = GroupMenu();
    if (!m) return;
    SetUp(*m, kGroupMenus[group - 1]);
    m->Show(0);
    ShowOrderHint();
    kv::ScreenStateValue() = kv::kScreenMenu2;
}

int32_t GameMap::HighlightedOrder() const {
    const Menu* m = const_cast<GameMap*>(this)->GroupMenu();
    if (!m || groupState < 1 || groupState > 3) return 0;
    return m->cursor + kFirstOrder[groupState - 1];
}

const char* GameMap::OrderHint() const {
    const int32_t code = HighlightedOrder();
    if (code < kOrderReclaim || code > kOrderExpedition) return "";
    char key[24];
    std::snprintf(key, sizeof key, "ORDER_HINT%d", static_cast<int>(code));
    return LookupString(key);
}

// Under the order menu, a line on what the highlighted order costs and what
// it does, so that nobody has to give an order to learn it.
void GameMap::ShowOrderHint() {
    const lay::Rect& r = lay::kOrderHint;
    DrawFrameRect(kv::SurfaceId::Back, r.x, r.y, r.x + r.w, r.y + r.h);
    DrawBufferText(OrderHint(), r.x + 10, r.y + 8, lay::kOrderHintText);
    RequestRepaint();
}

void GameMap::CityMenuKey(int32_t key) {
    LogBegin("GameMap::CityMenuKey", key);
    const int32_t r = cityMenu.KeyDown(key);
    if (r == -1) {
        menuState = 0;
        kv::ScreenStateValue() = kv::kScreenMap;
        Show(0);
    } else if (r == 1) {
        if (cityMenu.cursor == kCityInfoItem) {
            cityList.Init(column, row, period);
            cityList.Show();
            menuState = 3;
        } else if (cityMenu.cursor >= 0 && cityMenu.cursor < kCityInfoItem) {
            OpenGroupMenu(cityMenu.cursor + 1);
        }
    }
}

void GameMap::OrderMenuKey(int32_t key) {
    LogBegin("GameMap::OrderMenuKey", key);
    Menu* m = GroupMenu();
    if (!m) return;
    const int32_t r = m->KeyDown(key);
    if (r == 0) ShowOrderHint();
    if (r == -1) {
        groupState = 0;
        kv::ScreenStateValue() = kv::kScreenMenu2;
        Show(0);
        cityMenu.Show(0);
        return;
    }
    if (r != 1) return;
    const int32_t group = groupState;
    orderCode = m->cursor + kFirstOrder[group - 1];
    if (orderCode == kOrderAnti) {
        // Counter-espionage has a line in the menu but no rule behind it
        // yet: say so rather than open a list whose choice does nothing.
        CloseAll();
        Show(0);
        Note("STR_NOTOFFERED");
        return;
    }
    BuildOrderList();
    if (group == kGroupDomestic && heroList.ShownRows() == 0) {
        // Nobody here can take the order: back to the map with a note, once
        // for each opening of the city menu. The beheading lists captives:
        // an empty list says there are none.
        const bool captivesList = orderCode == kOrderBehead;
        CloseAll();
        Show(0);
        if (captivesList)
            Note("STR_NOCAPTIVES");
        else if (orderReportFlag == 0)
            Note("STR_NOPERSON");
        return;
    }
    heroList.Show(0);
}

void GameMap::CityInfoKey(int32_t key) {
    LogBegin("GameMap::CityInfoKey", key);
    if (cityList.KeyDown(key) != -1) return;
    menuState = 0;
    kv::ScreenStateValue() = kv::kScreenMap;
    Show(0);
}

void GameMap::CommandCell(int32_t& c, int32_t& r) {
    c = column;
    r = row;
    const int32_t city = RefIndex(commandCity);
    if (city < 0 || city >= kCityCount) return;
    const CityCells cells = ReadCityCells();
    if (city < cells.count && cells.column[city] >= 0 && cells.column[city] < kMapColumns && cells.row[city] >= 0 &&
        cells.row[city] < kMapRows) {
        c = cells.column[city];
        r = cells.row[city];
    }
}

void GameMap::BuildOrderList() {
    LogBegin("GameMap::BuildOrderList", orderCode);
    // The list is the command city's, wherever the cursor went since.
    int32_t c = 0, r = 0;
    CommandCell(c, r);
    heroList.Init(c, r, period, orderCode, playerRuler);
}

void GameMap::ShowOrderList() {
    Show(0);
    heroList.Show(0);
}

void GameMap::ReopenOrderList(int32_t code) {
    LogBegin("GameMap::ReopenOrderList", code);
    menuState = 2;
    groupState = GroupOf(code);
    orderCode = code;
    targetListOpen = goodsListOpen = amountOpen = 0;
    kv::ScreenStateValue() = kv::kScreenMenu2;
    BuildOrderList();
    ShowOrderList();
}
