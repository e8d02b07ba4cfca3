#include "dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "data/chronicle.h"
#include "data/realm_record.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxSideChars = 9;
const char* const kDone = "设置成功，请重启游戏！";

bool IsNumber(const std::string& s, int& out) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::stoi(s);
    return true;
}

std::string Limited(const std::string& s) { return s.substr(0, kMaxSideChars); }

}  // namespace

// ---- window settings ----

void WindowSettingsForm::Open(const std::string& iniFile) {
    // The radios show what the file holds, so confirming untouched keeps it;
    // a value the dialog cannot show starts at window and black-and-white.
    screen = ProfileInt(iniFile, "Startup", "Screen", 0) == 1 ? 1 : 0;
    color = ProfileInt(iniFile, "Startup", "Color", 0);
    if (color < 0 || color > 2) color = 0;
    battleAi = ProfileInt(iniFile, "Startup", "BattleAI", 0) == 1 ? 1 : 0;
    width = std::to_string(ProfileInt(iniFile, "Startup", "Width", 800));
    height = std::to_string(ProfileInt(iniFile, "Startup", "Height", 600));
}

void WindowSettingsForm::SetWidth(const std::string& text) {
    width = Limited(text);
    const int w = ParseProfileInt(width, 0);
    height = std::to_string(w / 4 * 3);
}

void WindowSettingsForm::SetHeight(const std::string& text) { height = Limited(text); }

bool WindowSettingsForm::Confirm(const std::string& iniFile) const {
    bool ok = WriteProfileString(iniFile, "Startup", "Screen", std::to_string(screen));
    ok = WriteProfileString(iniFile, "Startup", "Color", std::to_string(color)) && ok;
    ok = WriteProfileString(iniFile, "Startup", "Width", Limited(width)) && ok;
    ok = WriteProfileString(iniFile, "Startup", "Height", Limited(height)) && ok;
    ok = WriteProfileString(iniFile, "Startup", "BattleAI", std::to_string(battleAi)) && ok;
    return ok;
}

// ---- key settings ----

const std::array<const char*, KeySettingsForm::kFields> KeySettingsForm::kKeys = {"Return", "Esc",  "Space", "Home",
                                                                                  "Up",     "Down", "Left",  "Right"};
const std::array<const char*, KeySettingsForm::kFields> KeySettingsForm::kLabels = {"确认", "返回", "帮助", "查看",
                                                                                    "上",   "下",   "左",   "右"};

void KeySettingsForm::Open(const std::string& iniFile) {
    static const std::array<int, kFields> defaults = {13, 27, 32, 36, 38, 40, 37, 39};
    useMouse = ProfileInt(iniFile, "Startup", "UseMouse", 1) == 1;
    for (int i = 0; i < kFields; ++i) codes[i] = ProfileInt(iniFile, "Key", kKeys[i], defaults[i]);
    // The file's words for the buttons; one the game cannot read shows the default.
    for (int b = 0; b < plat::pad::kCount; ++b) {
        const int role = PadRoleByName(ProfileString(iniFile, "Pad", plat::pad::ButtonName(b), ""));
        pad[b] = role >= 0 ? role : DefaultPadBindings()[b];
    }
}

bool KeySettingsForm::SetPad(const std::string& button, const std::string& role) {
    const int b = plat::pad::ButtonByName(button), r = PadRoleByName(role);
    if (b < 0 || r < 0) return false;
    pad[b] = r;
    return true;
}

bool KeySettingsForm::Press(int field, int code) {
    if (field < 0 || field >= kFields || code < 0 || code >= kKeyNameCount) return false;
    codes[field] = code;
    return true;
}

int KeySettingsForm::FieldByName(const std::string& name) {
    for (int i = 0; i < kFields; ++i) {
        std::string a = kKeys[i], b = name;
        std::transform(a.begin(), a.end(), a.begin(), ::tolower);
        std::transform(b.begin(), b.end(), b.begin(), ::tolower);
        if (a == b) return i;
    }
    return -1;
}

bool KeySettingsForm::Confirm(const std::string& iniFile) const {
    bool ok = WriteProfileString(iniFile, "Startup", "UseMouse", useMouse ? "1" : "0");
    for (int i = 0; i < kFields; ++i) ok = WriteProfileString(iniFile, "Key", kKeys[i], std::to_string(codes[i])) && ok;
    for (int b = 0; b < plat::pad::kCount; ++b)
        ok = WriteProfileString(iniFile, "Pad", plat::pad::ButtonName(b), PadRoleName(pad[b])) && ok;
    return ok;
}

// ---- notices ----

std::vector<std::string>& ShellNotices() {
    static std::vector<std::string> notices;
    return notices;
}

void RememberNotice(const std::string& text) {
    std::vector<std::string>& n = ShellNotices();
    if (n.size() >= kKeptNotices) n.erase(n.begin());  // only the latest few matter
    n.push_back(text);
}

void TellPlayer(const std::string& title, const std::string& text) {
    RememberNotice(title + ": " + text);
    WriteLog(1, "TellPlayer", text.c_str(), 0);
    if (TheCanvas().platform) TheCanvas().platform->MessageBox(title, text);
}

// ---- saves ----

void ExportSaves(const std::string& folder) {
    for (int i = 0; i < 3; ++i) {
        const std::string name = "save" + std::to_string(i) + ".ssv";
        std::error_code ec;
        fs::copy_file(GamePath("Res\\Save\\" + name), fs::path(folder) / name, fs::copy_options::overwrite_existing,
                      ec);
        if (ec) WriteLog(2, "ExportSaves", name.c_str(), ec.value());
        // The slot's chronicle and realm record travel with it when it has them.
        const std::string slotPath = GamePath("Res\\Save\\" + name);
        for (const std::string& beside : {ChroniclePathBeside(slotPath), RealmPathBeside(slotPath)})
            if (fs::exists(beside, ec))
                fs::copy_file(beside, fs::path(folder) / fs::path(beside).filename(),
                              fs::copy_options::overwrite_existing, ec);
    }
    TellPlayer("提示", "导出完成");
}

void ImportSave(const std::string& file) {
    std::error_code ec;
    const std::string name = fs::path(file).filename().string();
    fs::copy_file(file, GamePath("Res\\Save\\" + name), fs::copy_options::overwrite_existing, ec);
    if (ec) WriteLog(2, "ImportSave", name.c_str(), ec.value());
    // The chronicle and the realm record beside the imported file come along;
    // without them, the slot's old ones would tell another campaign, so they go.
    const std::string slotPath = GamePath("Res\\Save\\" + name);
    const std::pair<std::string, std::string> besides[] = {{ChroniclePathBeside(file), ChroniclePathBeside(slotPath)},
                                                           {RealmPathBeside(file), RealmPathBeside(slotPath)}};
    for (const auto& [from, to] : besides) {
        std::error_code e2 = ec;
        if (!e2 && fs::exists(from, e2))
            fs::copy_file(from, to, fs::copy_options::overwrite_existing, e2);
        else if (!e2)
            fs::remove(to, e2);
    }
    TellPlayer("提示", "导入完成");
}

// ---- the open dialog ----

Dialogs& TheDialogs() {
    static Dialogs d;
    return d;
}

namespace {

void ShowOnPlatform() {
    if (TheCanvas().platform) TheCanvas().platform->ShowDialog(DialogViewOf(TheDialogs()));
}

std::string StartPath() {
    std::error_code ec;
    const fs::path home = std::getenv("HOME") ? fs::path(std::getenv("HOME")) : fs::current_path(ec);
    return home.string();
}

bool IsSaveFile(const fs::path& p) {
    std::error_code ec;
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    return ext == ".ssv" && fs::is_regular_file(p, ec);
}

}  // namespace

void OpenDialog(DialogKind kind) {
    Dialogs& d = TheDialogs();
    // Only one key-settings dialog at a time: opening it again keeps its fields.
    if (kind == DialogKind::KeySettings && d.kind == DialogKind::KeySettings) return;
    d.kind = kind;
    switch (kind) {
        case DialogKind::WindowSettings: d.window.Open(StartupIniPath()); break;
        case DialogKind::KeySettings: d.keys.Open(StartupIniPath()); break;
        case DialogKind::ExportSaves:
        case DialogKind::ImportSaves: d.path = StartPath(); break;
        default: break;
    }
    ShowOnPlatform();
}

void CloseDialog() {
    TheDialogs().kind = DialogKind::None;
    ShowOnPlatform();
}

bool ModalDialogOpen() {
    const DialogKind k = TheDialogs().kind;
    return k != DialogKind::None && k != DialogKind::KeySettings;
}

namespace {
std::string& LastError() {
    static std::string e;
    return e;
}
bool Answer(const std::vector<std::string>& words, std::string& error);
}  // namespace

const std::string& LastDialogError() { return LastError(); }

bool AnswerDialog(const std::vector<std::string>& words, std::string& error) {
    error.clear();
    const bool ok = Answer(words, error);
    LastError() = ok ? std::string() : error;
    if (ok && TheDialogs().kind != DialogKind::None) ShowOnPlatform();
    return ok;
}

namespace {
bool Answer(const std::vector<std::string>& words, std::string& error) {
    Dialogs& d = TheDialogs();
    if (words.empty()) {
        error = "an empty answer";
        return false;
    }
    const std::string& field = words[0];
    const std::string value = words.size() > 1 ? words[1] : "";
    auto needValue = [&](size_t n) {
        if (words.size() == n + 1) return true;
        error = field + " takes " + std::to_string(n) + " value(s)";
        return false;
    };
    int n = 0;
    switch (d.kind) {
        case DialogKind::None: error = "no dialog is open"; return false;
        case DialogKind::WindowSettings:
            if (field == "width" || field == "height") {
                if (!needValue(1)) return false;
                field == "width" ? d.window.SetWidth(value) : d.window.SetHeight(value);
            } else if (field == "screen" || field == "color" || field == "ai") {
                if (!needValue(1)) return false;
                const int top = field == "color" ? 2 : 1;
                if (!IsNumber(value, n) || n > top) {
                    error = field + " is 0.." + std::to_string(top);
                    return false;
                }
                (field == "screen" ? d.window.screen : field == "color" ? d.window.color : d.window.battleAi) = n;
            } else if (field == "ok") {
                d.window.Confirm(StartupIniPath());
                CloseDialog();
                TellPlayer("提示", kDone);
            } else if (field == "cancel") {
                CloseDialog();
            } else {
                error = "the window settings have no field " + field;
                return false;
            }
            break;
        case DialogKind::KeySettings:
            if (field == "mouse") {
                if (!needValue(1)) return false;
                if (value != "0" && value != "1") {
                    error = "mouse is 0 or 1";
                    return false;
                }
                d.keys.useMouse = value == "1";
            } else if (field == "key") {
                if (!needValue(2)) return false;
                const int f = KeySettingsForm::FieldByName(words[1]);
                if (f < 0) {
                    error = "no key field " + words[1];
                    return false;
                }
                if (!IsNumber(words[2], n)) {
                    error = "a key code is a number";
                    return false;
                }
                d.keys.Press(f, n);  // codes of 146 and over are not taken
            } else if (field == "pad") {
                if (!needValue(2)) return false;
                if (!d.keys.SetPad(words[1], words[2])) {
                    error = "no controller button " + words[1] + " or no role " + words[2];
                    return false;
                }
            } else if (field == "ok") {
                d.keys.Confirm(StartupIniPath());
                CloseDialog();
                TellPlayer("提示", kDone);
            } else {
                error = "the key settings have no field " + field;
                return false;
            }
            break;
        case DialogKind::About:
            if (field != "ok" && field != "cancel") {
                error = "the about box only closes";
                return false;
            }
            CloseDialog();
            break;
        case DialogKind::ExportSaves:
        case DialogKind::ImportSaves: {
            const bool exporting = d.kind == DialogKind::ExportSaves;
            if (field == "path") {
                if (!needValue(1)) return false;
                d.path = value;
                ShowOnPlatform();
            } else if (field == "ok") {
                std::error_code ec;
                if (exporting) {
                    if (!fs::is_directory(d.path, ec)) {
                        TellPlayer("错误", "请选择一个文件夹");
                        return true;
                    }
                    const std::string folder = d.path;
                    CloseDialog();
                    ExportSaves(folder);
                } else {
                    if (!IsSaveFile(d.path)) return true;  // the file must exist; the picker stays
                    const std::string file = d.path;
                    CloseDialog();
                    ImportSave(file);
                }
            } else if (field == "cancel") {
                CloseDialog();
                if (exporting) TellPlayer("错误", "请选择一个文件夹");
            } else {
                error = "the picker has no field " + field;
                return false;
            }
            break;
        }
    }
    return true;
}
}  // namespace

plat::DialogView DialogViewOf(const Dialogs& d) {
    using K = plat::DialogView::Kind;
    plat::DialogView v;
    switch (d.kind) {
        case DialogKind::None: break;
        case DialogKind::WindowSettings:
            v.kind = K::WindowSettings;
            v.title = "窗口配置";
            v.screen = d.window.screen;
            v.color = d.window.color;
            v.battleAi = d.window.battleAi;
            v.width = d.window.width;
            v.height = d.window.height;
            break;
        case DialogKind::KeySettings:
            v.kind = K::KeySettings;
            v.title = "按键配置";
            v.useMouse = d.keys.useMouse;
            for (int i = 0; i < KeySettingsForm::kFields; ++i) {
                v.keyFields.push_back(KeySettingsForm::kKeys[i]);
                v.keyLabels.push_back(KeySettingsForm::kLabels[i]);
                v.keyNames.push_back(KeyName(d.keys.codes[i]));
            }
            for (int b = 0; b < plat::pad::kCount; ++b) {
                v.padButtons.push_back(plat::pad::ButtonName(b));
                v.padKeys.push_back(PadRoleName(d.keys.pad[b]));
            }
            for (int r = 0; r < kPadRoleCount; ++r) v.padChoices.push_back(PadRoleName(r));
            break;
        case DialogKind::About: {
            v.kind = K::About;
            v.title = "关于";
            const Settings& s = Config();
            const int major = (s.version % 1000) / 100, minor = s.version % 100;
            char ver[32];
            std::snprintf(ver, sizeof ver, "ver%d.%02d", major, minor);
            v.lines = {"Kelvarin " + std::string(ver), "三国时代的回合制战略游戏",
                       ProfileString(StartupIniPath(), "Help", "Url", kDefaultHelpUrl)};
            break;
        }
        case DialogKind::ExportSaves:
        case DialogKind::ImportSaves: {
            const bool exporting = d.kind == DialogKind::ExportSaves;
            v.kind = exporting ? K::PickFolder : K::PickFile;
            v.title = exporting ? "选择一个文件夹用于导出所有存档文件" : "存档文件(*.ssv)";
            v.path = d.path;
            std::error_code ec;
            fs::path dir = d.path;
            if (!fs::is_directory(dir, ec)) dir = dir.parent_path();
            v.folder = dir.string();
            v.entries.push_back("../");
            std::vector<std::string> folders, files;
            for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
                 !ec && it != end; it.increment(ec)) {
                const std::string name = it->path().filename().string();
                if (name.empty() || name[0] == '.') continue;
                std::error_code e2;
                if (it->is_directory(e2))
                    folders.push_back(name + "/");
                else if (!exporting && IsSaveFile(it->path()))
                    files.push_back(name);
            }
            std::sort(folders.begin(), folders.end());
            std::sort(files.begin(), files.end());
            v.entries.insert(v.entries.end(), folders.begin(), folders.end());
            v.entries.insert(v.entries.end(), files.begin(), files.end());
            break;
        }
    }
    return v;
}

nlohmann::json DialogDump() {
    const Dialogs& d = TheDialogs();
    nlohmann::json j;
    static const char* const names[] = {"none", "window", "keys", "about", "export", "import"};
    j["open"] = names[static_cast<int>(d.kind)];
    switch (d.kind) {
        case DialogKind::WindowSettings:
            j["screen"] = d.window.screen;
            j["color"] = d.window.color;
            j["ai"] = d.window.battleAi;
            j["width"] = d.window.width;
            j["height"] = d.window.height;
            break;
        case DialogKind::KeySettings:
            j["mouse"] = d.keys.useMouse ? 1 : 0;
            for (int i = 0; i < KeySettingsForm::kFields; ++i)
                j["keys"][KeySettingsForm::kKeys[i]] = {{"code", d.keys.codes[i]}, {"name", KeyName(d.keys.codes[i])}};
            for (int b = 0; b < plat::pad::kCount; ++b) j["pad"][plat::pad::ButtonName(b)] = PadRoleName(d.keys.pad[b]);
            break;
        case DialogKind::ExportSaves:
        case DialogKind::ImportSaves: j["path"] = d.path; break;
        default: break;
    }
    j["notices"] = ShellNotices();
    return j;
}

}  // namespace kv
