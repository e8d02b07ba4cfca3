/*
 * Saves the window canvas as a PNG named by the clock reading, then reports success or failure
 * through the notices and an on-screen message.
 */
#include "screenshot.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dialogs.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"

namespace kv {

namespace fs = std::filesystem;

std::string ScreenshotPath(const std::tm& when) {
    char stem[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 202401.
    std::snprintf(stem, sizeof stem, "%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900, when.tm_mon + 1, when.tm_mday,
                  when.tm_hour, when.tm_min, when.tm_sec);
    std::string path = GamePath(std::string("Res\\Shots\\") + stem + ".png");
    // The bound on n keeps the search finite.
    for (int n = 2; fs::exists(path) && n < 1000; ++n)
        path = GamePath(std::string("Res\\Shots\\") + stem + "-" + std::to_string(n) + ".png");
    return path;
}

std::string TakeScreenshot() {
    LogBegin("Shell::TakeScreenshot");
    // What the player sees: the pending repaint first, the notice after.
    ServiceRepaint();
    std::error_code ec;
    // The error code keeps a filesystem failure from throwing; whether the shot succeeded is
    // judged by WritePng alone.
    fs::create_directories(GamePath("Res\\Shots"), ec);
    const std::string path = ScreenshotPath(LogNow());
    const bool ok = plat::WritePng(path, TheCanvas().window.px, kW, kH);
    const std::string name = fs::path(path).filename().string();
    if (!ok) WriteLog(2, "Shell::TakeScreenshot", path.c_str(), 0);
    RememberNotice(ok ? "截图已保存 " + path : "截图失败 " + path);
    ShowMessage(G(ok ? "截图已保存：" : "截图失败："), name.c_str(), 100, 450, 10, 1, 1000);
    return ok ? path : std::string();
}

}  // namespace kv
