/*
 * Gathers window, game, dialog and audio state into one JSON object, then runs the registered
 * section builders and stores each result under its name. The builders live in one shared map that
 * AddDumpSection fills, and the campaign's are connected on the first dump. A final pass rewrites
 * the strings, so bytes that are not UTF-8 cannot make serialization throw.
 */
#include "state_dump.h"

#include <cstdio>
#include <map>

#include "audio_dump.h"
#include "campaign_dump.h"

#include "flow/game.h"
#include "shell/dialogs.h"
#include "shell/menu_commands.h"
#include "toolkit/canvas.h"
#include "toolkit/settings.h"
#include "widgets/screen_state.h"

namespace kv {

namespace {

// Length of the valid UTF-8 sequence at text[at], or 0.
size_t Utf8Length(const std::string& text, size_t at) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = b(at);
    size_t n = 0;
    uint32_t min = 0;
    if (c < 0x80) return 1;
    // C0 and C1 could only start overlong forms, so they are refused here with the stray
    // continuation bytes.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, min = 0x10000;
    else
        return 0;
    if (at + n > text.size()) return 0;
    // Keeps the lead byte's payload bits: for n = 3 the mask is 0x0F, so E2 gives 2.
    uint32_t cp = c & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if ((b(at + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(at + i) & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and values past the
    // Unicode range.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

void MakeSafe(nlohmann::json& j) {
    if (j.is_string()) {
        j = SafeText(j.get_ref<const std::string&>());
    } else if (j.is_structured()) {
        for (auto& item : j) MakeSafe(item);
    }
}

// A function-local static is built on first use, so sections can be added even during static
// initialization.
std::map<std::string, std::function<nlohmann::json()>>& Sections() {
    static std::map<std::string, std::function<nlohmann::json()>> sections;
    return sections;
}

// The campaign's and the battle's sections, added once before the first dump.
void ConnectGameSections() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    ConnectCampaignDump();
}
}  // namespace

std::string SafeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t n = Utf8Length(text, at);
        if (n > 0) {
            out.append(text, at, n);
            at += n;
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[at])));
        out += hex;
        // Advances one byte only, so a valid sequence right after a bad byte is still kept.
        ++at;
    }
    return out;
}

void AddDumpSection(const std::string& name, std::function<nlohmann::json()> build) {
    // Adding a name again replaces its earlier builder.
    Sections()[name] = std::move(build);
}

nlohmann::json BuildStateDump() {
    nlohmann::json j;
    const Canvas& c = TheCanvas();
    // The configured size stands when there is no platform to ask.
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
    j["audio"] = AudioDump();
    ConnectGameSections();
    // Runs in name order; a section named like a key set above replaces it.
    for (const auto& [name, build] : Sections()) j[name] = build();
    MakeSafe(j);
    return j;
}

}  // namespace kv
