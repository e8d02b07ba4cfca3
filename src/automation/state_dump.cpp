#include "state_dump.h"

#include <map>

#include "canvas.h"
#include "flow/game.h"
#include "flow/screen_state.h"
#include "settings.h"
#include "shell/dialogs.h"
#include "shell/menu_commands.h"

namespace kv {

namespace {
std::map<std::string, std::function<nlohmann::json()>>& Sections() {
    static std::map<std::string, std::function<nlohmann::json()>> sections;
    return sections;
}
}  // namespace

void AddDumpSection(const std::string& name, std::function<nlohmann::json()> build) {
    Sections()[name] = std::move(build);
}

nlohmann::json BuildStateDump() {
    nlohmann::json j;
    const Canvas& c = TheCanvas();
    int w = Config().width, h = Config().height;
    std::string title;
    bool fullscreen = false;
    if (c.platform) {
        c.platform->ClientSize(w, h);
        title = c.platform->Title();
        fullscreen = c.platform->Fullscreen();
    }
    j["window"] = {
        {"title", title}, {"width", w}, {"height", h}, {"fullscreen", fullscreen}, {"color", Config().color}};
    const Game& g = TheGame();
    j["game"] = {{"mode", g.mode},
                 {"choice", g.choice},
                 {"screenState", ScreenStateValue()},
                 {"loadCursor", g.loadScreen.cursor}};
    j["newGame"] = {{"period", g.newGame.period}, {"inWho", g.newGame.inWho}};
    j["dialog"] = DialogDump();
    for (const auto& [name, build] : Sections()) j[name] = build();
    return j;
}

}  // namespace kv
