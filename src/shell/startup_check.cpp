/*
 * Each check returns a message for the player, or an empty string when it finds nothing wrong. The
 * folder is tested before the table in it, so the message names the larger gap first.
 */
#include "startup_check.h"

#include <filesystem>

#include "platform/platform.h"
#include "toolkit/gbk.h"
#include "toolkit/paths.h"
#include "toolkit/style.h"

namespace kv {

std::string MissingGameData(const std::string& base) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string res = GamePath("Res");
    // With ec passed in, a filesystem error counts as a missing folder; base serves the message
    // alone.
    if (!fs::is_directory(res, ec))
        return "找不到游戏数据文件夹 Res（应在 " + (base.empty() ? std::string(".") : base) +
               " 之下）。请把游戏完整解压或安装后再启动。";
    // The string table every screen draws from: a Res/ without it is no
    // game's data.
    if (!fs::is_regular_file(GamePath("Res/const.sss"), ec))
        return "游戏数据文件夹 " + res + " 不完整：缺少 const.sss。请重新安装游戏。";
    return "";
}

std::string MissingFont() {
    const std::string face = GbkToUtf8(MakeGameFont(1).faceGbk);
    if (!plat::ResolveFontFile(face).empty()) return "";
    return "找不到可以显示中文的字体（" + face +
           " 或任何简体中文字体），游戏中的文字将无法显示。请先安装一种中文字体（例如 fonts-noto-cjk）。";
}

}  // namespace kv
