#include "newgame.h"

#include <cstdio>

#include "battle/fight_tables.h"
#include "data/period_info.h"
#include "data/scenario_check.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"
#include "widgets/screen_state.h"

void NewGame::Int() {
    LogBegin("NewGame::Int");
    period = 0;
    inWho = 0;
    GetPeriodInfo();
    periodCount = OfferedPeriods();
}

void NewGame::History() {
    LogBegin("NewGame::History", period);
    namespace lay = kv::layout;
    kv::ShowRestingBars();
    DrawPicture("Res\\history.sbp", 0, 0);
    char path[64];
    std::snprintf(path, sizeof path, "Res\\%s.sbp", PeriodStem(period));
    if (period >= 0 && period < 4) {
        DrawPicture(path, lay::kPeriodAt[period].x, lay::PictureY(lay::kPeriodAt[period].y));
    } else if (period >= 4) {
        // Later periods take the places two by two from the left again.
        const lay::Point first = lay::kPeriodAt[0];
        const int across = lay::kPeriodAt[2].x - first.x, down = lay::kPeriodAt[1].y - first.y;
        DrawPicture(path, ((period - 4) / 2) * across + first.x, ((period - 4) % 2) * down + lay::PictureY(first.y));
    }
    PresentNow();
}

int32_t NewGame::KeyDown(int32_t key) {
    LogBegin("NewGame::KeyDown", key);
    if (inWho == 1) {
        if (who.KeyDown(key) == -1) {
            inWho = 0;
            return -1;
        }
        return 0;
    }
    const auto& cfg = kv::Config();
    if (key == cfg.keyDown) {
        kv::PlayEffect(kv::SoundCue::MenuMove);
        period = period + 1 >= periodCount ? 0 : period + 1;
        History();
    } else if (key == cfg.keyUp) {
        kv::PlayEffect(kv::SoundCue::MenuMove);
        period = period - 1 < 0 ? periodCount - 1 : period - 1;
        History();
    } else if (key == cfg.keyLeft || key == cfg.keyRight) {
        // The first four periods stand in two columns of two (see History);
        // across goes to the same row of the other column when it is offered.
        kv::PlayEffect(kv::SoundCue::MenuMove);
        const int32_t across = period < 4 ? period ^ 2 : period;
        if (across < periodCount) period = across;
        History();
    } else if (key == cfg.keyReturn) {
        // A period whose tables are damaged is not offered as a campaign, nor
        // is any while the battle's own tables are damaged.
        if (!ScenarioReady(period) || !BattleTablesReady()) return kv::Sounding(kv::SoundCue::Refused, 0);
        kv::PlayEffect(kv::SoundCue::Confirm);
        who.InitWho(period);
        who.Show();
        inWho = 1;
        kv::ScreenStateValue() = kv::kScreenRuler;
    } else if (key == cfg.keyEsc) {
        inWho = 0;
        return kv::Sounding(kv::SoundCue::Back, -1);
    }
    return 0;
}

bool NewGame::StartForLoad(int32_t p, int32_t rulerPosition) {
    LogBegin("NewGame::StartForLoad", p);
    inWho = 0;
    who.started = 0;
    if (p < 0 || p >= periodCount || !ScenarioReady(p)) return false;
    period = p;
    who.StartLoaded(p, rulerPosition);
    inWho = 1;
    return true;
}
