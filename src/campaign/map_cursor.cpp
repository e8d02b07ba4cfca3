// The cursor on the campaign map: the start view, the keys of the bare map
// and the arrow with the map's scrolling at the edges.
#include <algorithm>
#include <cstdio>

#include "data/map_cells.h"
#include "game_map.h"
#include "map_choices.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"
#include "toolkit/text_tables.h"

namespace {
namespace lay = kv::layout;
// The arrow's reach on screen and the map's scroll range, in steps of a cell.
// The arrow is kept in picture coordinates.
constexpr int32_t kCellW = lay::kCell.w, kCellH = lay::kCell.h;
constexpr int32_t kArrowLeft = lay::kCursorFirst.x;
constexpr int32_t kArrowRight = kArrowLeft + (lay::kCursorReach.w - 1) * kCellW;
constexpr int32_t kArrowTop = lay::PictureY(lay::kCursorFirst.y);
constexpr int32_t kArrowBottom = kArrowTop + (lay::kCursorReach.h - 1) * kCellH;
constexpr int32_t kScrollRight = (lay::kMapCells.w - lay::kCursorReach.w) * kCellW;
constexpr int32_t kScrollBottom = (lay::kMapCells.h - lay::kCursorReach.h) * kCellH;
constexpr int32_t kKeyTab = 9;
}  // namespace

void GameMap::ArrowSet() {
    LogBegin("GameMap::ArrowSet", rulerPosition);
    char path[64];
    std::snprintf(path, sizeof path, "Res\\arrowset%d.sdt", period + 1);
    kv::IntReader in(path);
    int32_t v[6];
    for (int32_t i = 0; i <= rulerPosition && in.NextRecord(v, 6); ++i) {
        arrowX = v[0];
        arrowY = v[1];
        scrollX = v[2];
        scrollY = v[3];
        column = v[4];
        row = v[5];
    }
    // A damaged start view is kept on the grid and the screen.
    column = std::clamp(column, 0, kMapColumns - 1);
    row = std::clamp(row, 0, kMapRows - 1);
    arrowX = std::clamp(arrowX, kArrowLeft, kArrowRight);
    arrowY = std::clamp(arrowY, kArrowTop, kArrowBottom);
    scrollX = std::clamp(scrollX, 0, kScrollRight);
    scrollY = std::clamp(scrollY, 0, kScrollBottom);
    atLeftEdge = atRightEdge = atTopEdge = atBottomEdge = 0;
}

void GameMap::MoveArrow(int32_t key) {
    const auto& k = kv::Config();
    if (key == k.keyRight) {
        if (atRightEdge) {
            scrollX = std::min(scrollX + kCellW, kScrollRight);
            arrowX = kArrowRight;
        } else {
            atLeftEdge = 0;
            arrowX += kCellW;
        }
    } else if (key == k.keyLeft) {
        if (atLeftEdge) {
            scrollX = std::max(scrollX - kCellW, 0);
            arrowX = kArrowLeft;
        } else {
            atRightEdge = 0;
            arrowX -= kCellW;
        }
    } else if (key == k.keyDown) {
        if (atBottomEdge) {
            scrollY = std::min(scrollY + kCellH, kScrollBottom);
            arrowY = kArrowBottom;
        } else {
            atTopEdge = 0;
            arrowY += kCellH;
        }
    } else if (key == k.keyUp) {
        if (atTopEdge) {
            scrollY = std::max(scrollY - kCellH, 0);
            arrowY = kArrowTop;
        } else {
            atBottomEdge = 0;
            arrowY -= kCellH;
        }
    } else {
        return;
    }
    kv::PlayEffect(kv::SoundCue::Cursor);
    // The arrow never leaves the map's part of the screen, even when the
    // edge flags were cleared by a new start view.
    arrowX = std::clamp(arrowX, kArrowLeft, kArrowRight);
    arrowY = std::clamp(arrowY, kArrowTop, kArrowBottom);
    if (arrowX == kArrowRight) atRightEdge = 1;
    if (arrowX == kArrowLeft) atLeftEdge = 1;
    if (arrowY == kArrowBottom) atBottomEdge = 1;
    if (arrowY == kArrowTop) atTopEdge = 1;
}

int32_t GameMap::KeyDown(int32_t key) {
    LogBegin("GameMap::KeyDown", key);
    int32_t result = 0;
    if (OrderChainKey(key, result)) return result;
    return BareMapKey(key);
}

int32_t GameMap::BareMapKey(int32_t key) {
    const auto& k = kv::Config();
    if (key == k.keyHome) {
        Show(kShowOverview);
    } else if (key == kKeyTab) {
        int32_t& mode = HighAttackMode();
        mode = mode ? 0 : 1;
        ShowMessage(kv::G("高攻击概率成功！"), kv::G(mode ? "设置" : "取消"), 100, 450, 10, 1, 1000);
    } else if (key == k.keyDown || key == k.keyUp || key == k.keyLeft || key == k.keyRight) {
        if (key == k.keyDown) row = std::min(row + 1, kMapRows - 1);
        if (key == k.keyUp) row = std::max(row - 1, 0);
        if (key == k.keyRight) column = std::min(column + 1, kMapColumns - 1);
        if (key == k.keyLeft) column = std::max(column - 1, 0);
        Show(key);
    } else if (key == k.keyReturn) {
        return MapConfirm();
    } else if (key == k.keyEsc) {
        // Esc on the overview only puts the map back; the escape menu would
        // otherwise open under the player's next Return on 结束本月.
        if (overviewShown != 0 && pendingMapChoice == kNoMapChoice) {
            Show(0);
            return 0;
        }
        return MapBack();
    }
    return 0;
}
