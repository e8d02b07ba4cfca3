// Drawing the campaign map: the map picture under the scroll, the city
// icons, the arrow, the frame around the map and the side panel.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "banners.h"
#include "data/map_cells.h"
#include "game_map.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/screen_layout.h"
#include "toolkit/sound.h"
#include "toolkit/style.h"

namespace {
namespace lay = kv::layout;
constexpr int kCountSize = 45;  // the 0.9 font

// A city's icon by its owner: the player's, another ruler's, or nobody's.
enum IconKind { kMine, kTheirs, kNobodys };

// The edge arrows stand over three cells of the screen (left and right in
// the third row, the bottom one in the fourth column of the last row) and
// hide the names under those cells' icons; the names are written again on
// top, where the map picture has them.
void RewriteLabelsUnderArrows(int32_t scrollX, int32_t scrollY) {
    struct ScreenCell {
        int column, row;
    };
    static const ScreenCell kCovered[] = {{0, 2}, {7, 2}, {3, 5}};
    constexpr int kLabelSize = 15, kLabelDY = 116;  // the picture's label, below the icon
    ReadCellNames();
    for (const ScreenCell& s : kCovered) {
        const int32_t column = s.column + scrollX / lay::kCell.w, row = s.row + scrollY / lay::kCell.h;
        if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) continue;
        const char* entry = NameListItem(row * kMapColumns + column);
        if (!entry || entry[0] == '0' || entry[0] == '\0') continue;
        const std::string name(entry, strnlen(entry, 10));
        const kv::GameFont font = MakeGameFont(kLabelSize / 50.0);
        // Centred under the icon, but never past the side panel.
        const int width = static_cast<int>(name.size()) * font.height / 2;
        const int x = std::min(s.column * lay::kCell.w + 30 - width / 2, lay::kMapView.w - width);
        const int y = s.row * lay::kCell.h + kLabelDY;
        // A paper-coloured rim first, so the name reads on the arrow.
        kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
        back.textColour = 0xF3EAD6;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx != 0 || dy != 0) kv::DrawText(kv::SurfaceId::Back, name.c_str(), x + dx, y + dy, font);
        back.textColour = 0x2B2118;
        kv::DrawText(kv::SurfaceId::Back, name.c_str(), x, y, font);
        back.textColour = 0;
    }
}

void DrawCount(int32_t n, int x, int y) {
    char t[16];
    std::snprintf(t, sizeof t, "%d", static_cast<int>(n));
    DrawBufferText(t, x, y, kCountSize);
}
}  // namespace

void GameMap::Show(int32_t key) {
    LogBegin("GameMap::Show", key);
    kv::PlayMusic(kv::MapMusic(period));
    if (key == kShowOverview) {
        ShowOverview();
        return;
    }
    if (key == kShowZoom) {
        ShowZoom();
        return;
    }
    overviewShown = 0;
    MoveArrow(key);
    {
        // The side panel and the bar below cover the rest of the screen
        // straight after, so only the part of the map that stays in view is
        // copied.
        auto map = LoadPicture("Res//map.sbp");
        BlitRect(kv::SurfaceId::Back, lay::kMapView.x, lay::kMapView.y, std::min(lay::kMapPicture.w, lay::kMapView.w),
                 std::min(lay::kMapPicture.h, lay::kMapView.h), map.get(), scrollX, scrollY, kv::BlitMode::Copy);
    }
    ShowCityIcon(0);
    DrawMaskedPicture("Res\\arrow.sbp", "Res\\arrowmask.sbp", arrowX, arrowY);
    DrawPicture("Res\\black.sbp", 0, 480);
    DrawPicture("Res\\black.sbp", 0, -480);
    DrawPicture("Res\\right.sbp", lay::kSidePanel.x, lay::PictureY(lay::kSidePanel.y));
    DrawPicture("Res\\menu.sbp", lay::kMenuButton.x, lay::PictureY(lay::kMenuButton.y));
    const auto arrow = [](const char* picture, const char* mask, const lay::Rect& at) {
        DrawMaskedPicture(picture, mask, at.x, lay::PictureY(at.y));
    };
    arrow("Res\\leftarrow.sbp", "Res\\leftarrowmask.sbp", lay::kLeftArrow);
    arrow("Res\\rightarrow.sbp", "Res\\rightarrowmask.sbp", lay::kRightArrow);
    arrow("Res\\uparrow.sbp", "Res\\uparrowmask.sbp", lay::kUpArrow);
    arrow("Res\\downarrow.sbp", "Res\\downarrowmask.sbp", lay::kDownArrow);
    RewriteLabelsUnderArrows(scrollX, scrollY);
    ShowSidePanel();
    FollowCursorCity();
    RequestRepaint();
}

void GameMap::FollowCursorCity() {
    // Part of every redraw besides the drawing: the city panel follows the
    // cursor. Who governs where is never decided here, wherever the cursor
    // is (prefects.cpp).
    cityList.Init(column, row, period);
}

void GameMap::ShowSidePanel() {
    date.ShowYear(690, 300);
    date.ShowMonth(690, 350);
    head.Init(PortraitSheet(period), RefIndex(playerRuler));
    head.Show(688, 58);
    GetCityName();
    DrawCount(playerCityCount, 735, 185);
    DrawCount(playerHeroCount, 733, 235);
}

void GameMap::ShowOverview() {
    overviewShown = 1;
    DrawPicture("Res\\black.sbp", 0, 480);
    DrawPicture("Res\\black.sbp", 0, -480);
    DrawPicture("Res\\kuang.sbp", 0, 0);
    auto way = LoadPicture("Res\\way.sbp");
    if (way)
        BlitRect(kv::SurfaceId::Back, lay::kWayMap.x, lay::kWayMap.y, way->width(), way->height(), way.get(), 0, 0,
                 kv::BlitMode::Copy);
    // Whose each city is: the rulers' flags and their legend.
    const kv::BannerTable banners = kv::CampaignBanners(*this);
    kv::DrawOverviewFlags(*this, banners);
    kv::DrawBannerLegend(*this, banners);
    RequestRepaint();
}

void GameMap::ShowZoom() {
    auto map = LoadPicture("Res//map.sbp");
    BlitRect(kv::SurfaceId::Window, 295, 95, 250, 190, map.get(), scrollX + 295, scrollY + 45, kv::BlitMode::Copy);
    ShowCityIcon(1);
}

void GameMap::ShowCityIcon(int32_t mode) {
    LogBegin("GameMap::ShowCityIcon", mode);
    const CityCells cells = ReadCityCells();
    // Each icon is read once for this drawing and released at its end.
    const std::unique_ptr<kv::Picture> icons[3] = {LoadPicture("Res\\City\\mycity.sbp"),
                                                   LoadPicture("Res\\City\\hiscity.sbp"),
                                                   LoadPicture("Res\\City\\emcity.sbp")};
    const kv::BannerTable banners = kv::CampaignBanners(*this);
    for (int32_t i = 0; i < cells.count; ++i) {
        // A cell off the grid is a damaged entry: that city has no icon.
        if (cells.column[i] < 0 || cells.column[i] >= kMapColumns || cells.row[i] < 0 || cells.row[i] >= kMapRows)
            continue;
        const int x = cells.column[i] * lay::kCell.w - scrollX + lay::kCityIconInCell.x;
        const int y = cells.row[i] * lay::kCell.h - scrollY + lay::kCityIconInCell.y;
        const int32_t owner = cityList.cities[i].owner;
        IconKind kind = kTheirs;
        if (owner < 1 || owner > kHeroCount - 1)
            kind = kNobodys;
        else if (owner == playerRuler)
            kind = kMine;
        const bool onWindow = mode == 1 && x > 250 && x < 550 && y > 20 && y < 300;
        BlitRect(onWindow ? kv::SurfaceId::Window : kv::SurfaceId::Back, x, y + lay::kMapView.y, lay::kCityIcon,
                 lay::kCityIcon, icons[kind].get(), 0, 0, kv::BlitMode::Copy);
        // The owner's flag at the icon's top right corner (the map view only).
        if (mode == 0 && kind != kNobodys)
            kv::DrawBannerFlag(banners[owner], x + lay::kCityIcon - 14, y + lay::kMapView.y + 12);
    }
    RequestRepaint();
}
