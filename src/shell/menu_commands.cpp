#include "menu_commands.h"

#include "app_control.h"
#include "canvas.h"
#include "gbk.h"
#include "log.h"

namespace kv {

ModeFlags& Modes() {
    static ModeFlags flags;
    return flags;
}

void EnableDebugItem(bool enabled) { Modes().debugItemEnabled = enabled; }

void MenuCommand(int32_t id) {
    LogBegin("MenuCommand", id);
    ModeFlags& m = Modes();
    switch (id) {
        case kMenuExit: PostQuit(0); break;
        case kMenuWindowSettings: OpenWindowSettingsDialog(); break;
        case kMenuHighAttack:
            if (m.highAttackMode == 0) {
                m.highAttackMode = 1;
                ShowMessage(G("开启"), G("高攻击概率模式成功！"), 100, 450, 10, 1, 1000);
            }
            break;
        case kMenuNormalMode:
            if (m.highAttackMode == 1) {
                m.highAttackMode = 0;
                ShowMessage(G("开启"), G("普通模式成功！"), 100, 450, 10, 1, 1000);
            }
            break;
        case kMenuRealTimeSave:
            m.realTimeSave = m.realTimeSave ? 0 : 1;
            ShowMessage(G(m.realTimeSave ? "开启" : "关闭"), G("实时存档成功！"), 100, 450, 10, 1, 1000);
            if (m.realTimeSave && TheCanvas().platform)
                TheCanvas().platform->MessageBox("提示", "实时存档默认覆盖第一存档位置");
            break;
        default: break;  // the remaining commands arrive with the dialogs
    }
}

}  // namespace kv
