// The crash-report program: started by the game's crash handler as
//   crashpost <product> <crash record> <report title> save
// It tells the player what happened and where the crash record, the day
// log and the emergency save are, so nothing of the campaign is lost.
#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

std::string ParentOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: crashpost <product> <crash record> <title> [save]\n");
        return 2;
    }
    const std::string product = argv[1];
    const std::string record = argv[2];
    const std::string title = argv[3];
    const bool saved = argc > 4 && std::string(argv[4]) == "save";
    const std::string logFolder = ParentOf(record);     // <base>/Res/Log
    const std::string resFolder = ParentOf(logFolder);  // <base>/Res
    std::string text = product + " 遇到了意外的错误，已经关闭。\n\n";
    if (saved) text += "正在进行的战役已自动保存到紧急存档：\n  " + resFolder + "/Save/save9.ssv\n\n";
    text += "错误记录：\n  " + record + "\n";
    text += "当日日志：\n  " + logFolder + "/\n\n";
    text += "重新启动游戏后即可继续。若问题再次出现，请把以上文件发给我们。";
    std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
        SDL_Quit();
    }
    return 0;
}
