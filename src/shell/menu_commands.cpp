/*
 * Builds the shell's menu bar and carries out what the player picks from it. MenuBar() makes a
 * fresh tree of items from the mode flags, the mute setting and the read-only state, and
 * RefreshMenuBar() hands it to the platform. MenuCommand() takes an item's id, acts on it and then
 * refreshes the bar, so checks and greyed items follow the state. The flags live in one object
 * behind Modes(); code that changes them outside MenuCommand() has to refresh the bar itself.
 */
#include "menu_commands.h"

#include "chart_export.h"
#include "chart_view.h"
#include "chronicle_view.h"
#include "dialogs.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/safe_write.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"

namespace kv {

namespace {

// The small notice on the game screen, remembered for the state dump.
void Notice(const char* first, const char* second) {
    RememberNotice(std::string(first) + " " + second);
    ShowMessage(G(first), G(second), 100, 450, 10, 1, 1000);
}

// The program comes first in argv, its arguments after it. A failed start, or having no platform,
// only reaches the log; the player is told nothing.
void Open(const std::vector<std::string>& argv) {
    plat::Platform* p = TheCanvas().platform;
    if (!p || !p->StartProgram(argv)) WriteLog(2, "MenuCommand", "cannot start the viewer", 0);
}

// Fixed text with the initial keys, whatever the key settings hold now. PadGuide() is appended to
// it, hence the blank line that part starts with.
const std::string kKeyGuide =
    "实际按键控制以使用按键配置修改后的信息为准，以下为初始按键设置\n按键操作：\n方向键——移动 \nEnter（回车）——确认 "
    "\nEsc——退出、返回或菜单 \nSpace（空格）——战争界面可查看武将信息 "
    "\nHome——地图界面显示城市连接信息，战争界面显示当前战场情况 \nTab ——地图界面设置高攻击概率 \nEnd "
    "——调用窗口配置程序\n\n鼠标操作：\n左键点击选择或在菜单外关闭活动菜单\n滚轮滚动列表及菜单"
    "\n点击武将列表的标题行：左半看前一组项目，右半看后一组"
    "\n数量面板：点击一位数字选中它，再点其上半加一、下半减一"
    "\n战场：点击状态栏中间的徽记查看战场情况";

// The guide's controller part, as the buttons are bound now.
std::string PadGuide() {
    // Indexed by role number, so the order must match the role constants. A role added without a
    // word here would leave a null pointer, which must not be appended to a string.
    static const char* const kRoleWords[kPadRoleCount] = {"（无）", "确认", "返回、菜单", "查看武将信息", "城市连接、战场情况",
                                                          "上",     "下",   "左",         "右",           "列表上一页",
                                                          "列表下一页", "高攻击概率"};
    std::string text = "\n\n手柄操作（左摇杆同方向键）：";
    const Settings& s = Config();
    for (int b = 0; b < plat::pad::kCount; ++b) {
        const int role = s.pad[b];
        // Unbound buttons get no line, and a role outside the table is skipped before it can index
        // past the end.
        if (role <= kPadNone || role >= kPadRoleCount) continue;
        text += std::string("\n") + plat::pad::ButtonName(b) + "——" + kRoleWords[role];
    }
    return text;
}

}  // namespace

ModeFlags& Modes() {
    static ModeFlags flags;
    return flags;
}

void EnableDebugItem(bool enabled) {
    Modes().debugItemEnabled = enabled;
    RefreshMenuBar();
}

std::vector<plat::MenuItem> MenuBar() {
    const ModeFlags& m = Modes();
    // A read-only run offers nothing that would write into the folder.
    const bool writes = !ReadOnlyRun();
    auto item = [](const char* text, int id, bool checked = false, bool enabled = true) {
        plat::MenuItem i;
        i.text = text;
        i.id = id;
        i.checked = checked;
        i.enabled = enabled;
        return i;
    };
    // A menu carries items instead of an id, and can itself be an item of another menu.
    auto menu = [](const char* text, std::vector<plat::MenuItem> items) {
        plat::MenuItem i;
        i.text = text;
        i.items = std::move(items);
        return i;
    };
    // Both mode items read the same flag, so at 0 or 1 exactly one of them is checked. Saves can
    // still be exported in a read-only run, since the copies go to a folder the player names.
    return {
        menu("文件", {item("战役纪事", kMenuChronicle), item("势力图表", kMenuRealmChart),
                      item("导出图表图片", kMenuExportChartPicture), item("导出图表数据", kMenuExportChartNumbers),
                      item("存档导出", kMenuExportSaves),
                      item("存档导入", kMenuImportSaves, false, writes), item("退出", kMenuExit)}),
        menu("选项", {item("窗口配置", kMenuWindowSettings), item("按键配置", kMenuKeySettings),
                      item("静音", kMenuMute, Config().mute == 1),
                      menu("其他设置", {item("实时存档", kMenuRealTimeSave, m.realTimeSave == 1, writes),
                                        item("允许自动更新", kMenuAutoUpdate, true, false)})}),
        menu("模式", {item("普通模式", kMenuNormalMode, m.highAttackMode == 0),
                      item("高攻击概率模式", kMenuHighAttack, m.highAttackMode == 1),
                      item("调试模式", kMenuDebug, false, m.debugItemEnabled)}),
        menu("帮助", {item("更新记录", kMenuUpdateLog), item("按键指南", kMenuKeyGuide),
                      item("在线帮助", kMenuOnlineHelp), item("关于", kMenuAbout)}),
    };
}

void RefreshMenuBar() {
    // Without a platform this does nothing, so flags can be set before there is one.
    if (TheCanvas().platform) TheCanvas().platform->SetMenuBar(MenuBar());
}

std::string HelpUrl() { return ProfileString(StartupIniPath(), "Help", "Url", kDefaultHelpUrl); }

void MenuCommand(int32_t id) {
    LogBegin("MenuCommand", id);
    ModeFlags& m = Modes();
    switch (id) {
        case kMenuExit:
            // What is not saved would be lost: asked first. A clean end, like
            // the start screen's exit: no day log is left for the next start
            // to file as an error.
            AskPlayer("退出", {"退出游戏？未储存的进度将会失去。"}, "退出", "取消", [](bool yes) {
                // AskPlayer() only opens the question; this runs once the player has answered, and
                // a no leaves the game as it was.
                if (!yes) return;
                CloseLog();
                PostQuit(0);
            });
            break;
        case kMenuWindowSettings: OpenWindowSettingsDialog(); break;
        case kMenuKeySettings: OpenDialog(DialogKind::KeySettings); break;
        case kMenuAbout: OpenDialog(DialogKind::About); break;
        case kMenuChronicle: OpenChronicleView(); break;
        case kMenuMute: ToggleMute(); break;
        case kMenuRealmChart: OpenChartView(); break;
        case kMenuExportChartPicture: ExportChartPicture(); break;
        case kMenuExportChartNumbers: ExportChartNumbers(); break;
        case kMenuExportSaves: OpenDialog(DialogKind::ExportSaves); break;
        case kMenuImportSaves: OpenDialog(DialogKind::ImportSaves); break;
        case kMenuKeyGuide: TellPlayer("按键说明", kKeyGuide + PadGuide()); break;
        // Read from the base folder, which in an installed game can differ from the folder the
        // game writes to.
        case kMenuUpdateLog: Open({"xdg-open", JoinPath(BaseFolder(), "Kelvarin版本更新记录.txt")}); break;
        case kMenuOnlineHelp: Open({"xdg-open", HelpUrl()}); break;
        case kMenuHighAttack:
            // Picking the mode that is already on changes nothing and shows no notice.
            if (m.highAttackMode == 0) {
                m.highAttackMode = 1;
                Notice("开启", "高攻击概率模式成功！");
            }
            break;
        case kMenuNormalMode:
            if (m.highAttackMode == 1) {
                m.highAttackMode = 0;
                Notice("开启", "普通模式成功！");
            }
            break;
        case kMenuRealTimeSave:
            // The item is greyed in a read-only run, but the id is checked here as well. Only
            // turning it on is refused; turning it off still works.
            if (ReadOnlyRun() && !m.realTimeSave) {
                TellPlayer("提示", "只读运行，不能实时存档");
                break;
            }
            m.realTimeSave = m.realTimeSave ? 0 : 1;
            // The flag has already flipped here, so the notice names the new state: from 0 it
            // becomes 1 and shows 开启.
            Notice(m.realTimeSave ? "开启" : "关闭", "实时存档成功！");
            if (m.realTimeSave) TellPlayer("提示", "实时存档默认覆盖第一存档位置");
            break;
        default: break;  // the debug and auto-update items do nothing
    }
    RefreshMenuBar();
}

}  // namespace kv
