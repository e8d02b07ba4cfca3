// The escape menu of the bare map: end the month, save, leave the campaign,
// see the realm's chart or read its chronicle; and the save screen it opens. The month end itself lives in
// month_end.
#include "game_map.h"
#include "play_modes.h"
#include "toolkit/app_control.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/safe_write.h"
#include "toolkit/screen_layout.h"
#include "toolkit/string_table.h"
#include "war_states.h"
#include "widgets/screen_state.h"

namespace {
enum EscapeItem : int32_t { kEndMonth = 0, kSaveGame = 1, kQuitCampaign = 2, kRealmChart = 3, kChronicle = 4 };
constexpr int32_t kSlotCursorMoved = 3;
constexpr int32_t kQuitYes = 10;  // the chooser's first line
}  // namespace

int32_t GameMap::EscapeMenuKey(int32_t key) {
    LogBegin("GameMap::EscapeMenuKey", key);
    const int32_t r = escapeMenu.KeyDown(key);
    if (r == -1) {
        menuState = 0;
        kv::ScreenStateValue() = kv::kScreenMap;
        Show(0);
        return 0;
    }
    if (r != 1) return 0;
    switch (escapeMenu.cursor) {
        case kEndMonth:
            Show(0);
            ShowEnd();
            CloseAll();
            DoEndEvent();
            if (battleRunning == 0 && warDisplay == kNoDefenceChoice) Show(0);
            break;
        case kSaveGame:
            // The escape menu stays the open menu under the slot screen.
            OpenSaveScreen();
            break;
        case kQuitCampaign: AskQuit(); break;
        case kChronicle:
            // The reader opens over the bare map and gives the keys back to it.
            menuState = 0;
            kv::ScreenStateValue() = kv::kScreenMap;
            Show(0);
            kv::OpenChronicleReader();
            break;
        case kRealmChart:
            menuState = 0;
            kv::ScreenStateValue() = kv::kScreenMap;
            Show(0);
            kv::OpenRealmChart();
            break;
        default: break;
    }
    return 0;
}

// What is not saved is lost when the campaign is left, so one Return on the
// escape menu never does it: the question comes over the map, on no.
void GameMap::AskQuit() {
    LogBegin("GameMap::AskQuit");
    quitAsked = 1;
    Show(0);
    quitChooser.Init(Operate::kChooser, 1, Operate::kYesNoLines);
    const kv::layout::Rect& q = kv::layout::kQuitQuestion;
    DrawMessageBox(LookupString("STR_QUITASK"), q.x, q.y, q.w / kv::layout::kMenuCell, q.h / kv::layout::kMenuCell);
    quitChooser.Show();
}

int32_t GameMap::QuitAskKey(int32_t key) {
    LogBegin("GameMap::QuitAskKey", key);
    const int32_t r = quitChooser.KeyDown(key);
    if (r == 0) return 0;
    quitAsked = 0;
    if (r == kQuitYes) {
        CloseAll();
        return -1;
    }
    // No, or Esc: the escape menu as it was, on its leave line.
    Show(0);
    escapeMenu.Show(0);
    return 0;
}

int32_t GameMap::SaveScreenKey(int32_t key) {
    LogBegin("GameMap::SaveScreenKey", key);
    const int32_t r = save.KeyDown(key);
    if (r == kSlotCursorMoved) return 0;
    saveScreenOpen = 0;
    menuState = 0;
    kv::ScreenStateValue() = kv::kScreenMap;
    if (r != -1) {
        // A save that could not be written says so: the player must not
        // leave believing the campaign is safe.
        if (kv::ReadOnlyRun()) {
            ShowMessage(kv::G("只读运行，不能存档！"), "", 50, 280, 12, 1, 1000);
        } else if (WriteSaveSlot(r)) {
            ShowMessage(LookupString("dWriting"), "", 50, 280, 12, 1, 1000);
        } else {
            ShowMessage(kv::G("存档失败！"), "", 50, 280, 12, 1, 1000);
        }
    }
    Show(0);
    return 0;
}

void GameMap::OpenSaveScreen() {
    LogBegin("GameMap::OpenSaveScreen");
    saveScreenOpen = 1;
    kv::ScreenStateValue() = kv::kScreenMenu1;
    save.record->period = period;
    save.Init(-1, -1);
    save.realTimeSlot = RealTimeSave() ? 0 : -1;
    save.Read(-1);
    save.Show();
}

bool GameMap::WriteSaveSlot(int32_t slot) {
    LogBegin("GameMap::WriteSaveSlot", slot);
    ChangeDataToSave();
    return save.Write(slot);
}
