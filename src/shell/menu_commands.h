// The menu bar's commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kv {

enum MenuId : int32_t {
    kMenuExit = 40008,
    kMenuWindowSettings = 40009,
    kMenuKeySettings = 40010,
    kMenuKeyGuide = 40012,
    kMenuUpdateLog = 40013,
    kMenuAbout = 40014,
    kMenuHighAttack = 40015,
    kMenuDebug = 40019,
    kMenuRealTimeSave = 40024,
    kMenuExportSaves = 40026,
    kMenuImportSaves = 40028,
    kMenuOnlineHelp = 40032,
    kMenuAutoUpdate = 40033,
    kMenuNormalMode = 40035,
    kMenuChronicle = 40040,
    kMenuMute = 40041,
    kMenuRealmChart = 40042,
    kMenuExportChartPicture = 40043,
    kMenuExportChartNumbers = 40044,
};

struct ModeFlags {
    int32_t highAttackMode = 0;
    int32_t realTimeSave = 0;
    bool debugItemEnabled = false;
};
ModeFlags& Modes();

void EnableDebugItem(bool enabled);
// The bar as the flags have it now, and handing it to the window.
std::vector<plat::MenuItem> MenuBar();
void RefreshMenuBar();
// The online help's address (section Help, key Url of the settings file).
std::string HelpUrl();
void MenuCommand(int32_t id);

}  // namespace kv
