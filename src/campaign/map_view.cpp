// Drawing the campaign map: the map picture under the scroll, the city
// icons, the arrow, the frame around the map and the side panel.
#include <algorithm>
#include <cstdio>

#include "banners.h"
#include "data/map_cells.h"
#include "game_map.h"
#include "log.h"

namespace {
constexpr int kMapPictureW = 1120, kMapPictureH = 750;
constexpr int kMapViewW = 680, kMapViewH = 480;  // left of the side panel, above the bottom bar
constexpr int kIconSize = 40;
constexpr int kCountSize = 45;  // the 0.9 font

// A city's icon by its owner: the player's, another ruler's, or nobody's.
enum IconKind { kMine, kTheirs, kNobodys };

void DrawCount(int32_t n, int x, int y) {
    char t[16];
    std::snprintf(t, sizeof t, "%d", static_cast<int>(n));
    DrawBufferText(t, x, y, kCountSize);
}
}  // namespace

void GameMap::Show(int32_t key) {
    LogBegin("GameMap::Show", key);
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
        BlitRect(kv::SurfaceId::Back, 0, 50, std::min(kMapPictureW, kMapViewW), std::min(kMapPictureH, kMapViewH),
                 map.get(), scrollX, scrollY, kv::BlitMode::Copy);
    }
    ShowCityIcon(0);
    DrawMaskedPicture("Res\\arrow.sbp", "Res\\arrowmask.sbp", arrowX, arrowY);
    DrawPicture("Res\\black.sbp", 0, 480);
    DrawPicture("Res\\black.sbp", 0, -480);
    DrawPicture("Res\\right.sbp", 680, 0);
    DrawPicture("Res\\menu.sbp", 690, 420);
    DrawMaskedPicture("Res\\leftarrow.sbp", "Res\\leftarrowmask.sbp", 0, 224);
    DrawMaskedPicture("Res\\rightarrow.sbp", "Res\\rightarrowmask.sbp", 640, 224);
    DrawMaskedPicture("Res\\uparrow.sbp", "Res\\uparrowmask.sbp", 320, 0);
    DrawMaskedPicture("Res\\downarrow.sbp", "Res\\downarrowmask.sbp", 320, 448);
    ShowSidePanel();
    cityList.Init(column, row, period);
    RequestRepaint();
}

void GameMap::ShowSidePanel() {
    date.ShowYear(690, 300);
    date.ShowMonth(690, 350);
    head.Init(PortraitSheet(period), RefIndex(playerRuler));
    head.Show(688, 58);
    GetCityName();
    if (IsCity() == 1) GetCityPrefect();
    DrawCount(playerCityCount, 735, 185);
    DrawCount(playerHeroCount, 733, 235);
}

void GameMap::ShowOverview() {
    overviewShown = 1;
    DrawPicture("Res\\black.sbp", 0, 480);
    DrawPicture("Res\\black.sbp", 0, -480);
    DrawPicture("Res\\kuang.sbp", 0, 0);
    auto way = LoadPicture("Res\\way.sbp");
    if (way) BlitRect(kv::SurfaceId::Back, 200, 120, way->width(), way->height(), way.get(), 0, 0, kv::BlitMode::Copy);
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
        const int x = cells.column[i] * 90 - scrollX + 10;
        const int y = cells.row[i] * 80 - scrollY + 25;
        const int32_t owner = cityList.cities[i].owner;
        IconKind kind = kTheirs;
        if (owner < 1 || owner > kHeroCount - 1)
            kind = kNobodys;
        else if (owner == playerRuler)
            kind = kMine;
        const bool onWindow = mode == 1 && x > 250 && x < 550 && y > 20 && y < 300;
        BlitRect(onWindow ? kv::SurfaceId::Window : kv::SurfaceId::Back, x, y + 50, kIconSize, kIconSize,
                 icons[kind].get(), 0, 0, kv::BlitMode::Copy);
        // The owner's flag at the icon's top right corner (the map view only).
        if (mode == 0 && kind != kNobodys) kv::DrawBannerFlag(banners[owner], x + kIconSize - 14, y + 50 + 12);
    }
    RequestRepaint();
}
