/*
 * Runs the shell's dialogs: settings, questions, the about box, and the export and import of
 * saves. One shared state says which dialog is open and holds its fields; OpenDialog or AskPlayer
 * fills it and a view built from it goes to the platform. Answers come back as words through
 * AnswerDialog, which change a field or close the dialog and then do its work. The settings forms
 * read the ini file when opened and write it on confirming. Saves are checked before they are
 * imported, and results reach the player through TellPlayer, which also keeps them as notices.
 */
#include "dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "data/chronicle.h"
#include "flow/game.h"
#include "data/realm_record.h"
#include "toolkit/canvas.h"
#include "toolkit/file_check.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/safe_write.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"
#include "widgets/save.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// Nine digits at most, which still fit an int: 999999999 is below 2147483647.
constexpr size_t kMaxSideChars = 9;
const char* const kWindowDone = "设置成功：显示风格与战斗难度即刻生效，窗口大小与全屏在重启游戏后生效。";
const char* const kKeysDone = "设置成功：按键与鼠标即刻生效。";

// Takes digits only, so a sign or a blank is refused and callers need to check just the upper
// bound. The length limit keeps stoi from throwing on a number too large; out is left alone on
// failure.
bool IsNumber(const std::string& s, int& out) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::stoi(s);
    return true;
}

std::string Limited(const std::string& s) { return s.substr(0, kMaxSideChars); }

// The campaign map, drawn again in the style just chosen.
void RedrawInNewStyle() {
    Game& game = TheGame();
    // The map is drawn again only in a started campaign with the map as its top screen, so a
    // screen lying over it is not painted over.
    const bool campaign = (game.mode == Game::kNewGame || game.mode == Game::kLoaded) && game.newGame.inWho == 1 &&
                          game.newGame.who.started == 1;
    if (campaign && game.newGame.who.TopScreen() == GameMap::Screen::kMap) game.newGame.who.Show(0);
}

// After a settings dialog's OK: success only when the file took the values;
// what can change at once does.
void TellSettingsKept(bool kept, const std::string& why, const char* done) {
    if (kept) {
        // The settings have to be live before the map is drawn, or it would come out in the old
        // style.
        ApplyLiveSettings();
        RedrawInNewStyle();
        TellPlayer("提示", done);
    }
    else if (ReadOnlyRun())
        TellPlayer("错误", "只读运行，设置未保存");
    else
        TellPlayer("错误", "设置未能保存：" + why);
}

}  // namespace

// ---- window settings ----

void WindowSettingsForm::Open(const std::string& iniFile) {
    // The radios show what the file holds, so confirming untouched keeps it;
    // a value the dialog cannot show starts at window and black-and-white.
    screen = ProfileInt(iniFile, "Startup", "Screen", 0) == 1 ? 1 : 0;
    color = ProfileInt(iniFile, "Startup", "Color", 0);
    // A value such as 7 in the file shows as 0, and confirming then writes that 0.
    if (color < 0 || color > 2) color = 0;
    battleAi = ProfileInt(iniFile, "Startup", "BattleAI", 0) == 1 ? 1 : 0;
    // The volumes and the mute come from the running settings, not from the file, so the form
    // shows what is heard now.
    musicVolume = Config().musicVolume;
    effectVolume = Config().effectVolume;
    mute = Config().mute;
    // Kept as text because the player may type something that is no number; Problem judges it when
    // the dialog is confirmed.
    width = std::to_string(ProfileInt(iniFile, "Startup", "Width", 800));
    height = std::to_string(ProfileInt(iniFile, "Startup", "Height", 600));
}

void WindowSettingsForm::SetWidth(const std::string& text) {
    width = Limited(text);
    const int w = ParseProfileInt(width, 0);
    // The height follows the width at 4 to 3, dividing first: 1000 gives 750, and so does 1002.
    // SetHeight leaves the width alone, so another shape needs the width set first and the height
    // after it.
    height = std::to_string(w / 4 * 3);
}

void WindowSettingsForm::SetHeight(const std::string& text) { height = Limited(text); }

std::string WindowSettingsForm::Problem() const {
    auto side = [](const std::string& text, const char* name) -> std::string {
        int n = 0;
        if (IsNumber(text, n) && n >= kLeastWindowSide && n <= kMaxWindowSide) return "";
        return std::string(name) + "须为 " + std::to_string(kLeastWindowSide) + " 至 " +
               std::to_string(kMaxWindowSide) + " 之间的整数（现为“" + text + "”）";
    };
    // Only the first problem is told, the width before the height; an empty string means that both
    // sides are in range.
    std::string w = side(width, "窗口宽度");
    return w.empty() ? side(height, "窗口高度") : w;
}

bool WindowSettingsForm::Confirm(const std::string& iniFile, std::string& error) const {
    // All values go to the file in one call, unchecked here: the caller asks Problem first. The
    // result tells only whether the file took them.
    const bool ok = WriteProfileValues(iniFile,
                                       {{"Startup", "Screen", std::to_string(screen)},
                                        {"Startup", "Color", std::to_string(color)},
                                        {"Startup", "Width", Limited(width)},
                                        {"Startup", "Height", Limited(height)},
                                        {"Startup", "BattleAI", std::to_string(battleAi)},
                                        {"Startup", "MusicVolume", std::to_string(musicVolume)},
                                        {"Startup", "EffectVolume", std::to_string(effectVolume)},
                                        {"Startup", "Mute", std::to_string(mute)}},
                                       error);
    // The sound changes at once, kept or not; the window's size waits for
    // the next start.
    Settings& now = Config();
    // Stored before ApplySoundVolumes, which is handed no values of its own.
    now.musicVolume = musicVolume;
    now.effectVolume = effectVolume;
    now.mute = mute;
    ApplySoundVolumes();
    return ok;
}

// ---- key settings ----

const std::array<const char*, KeySettingsForm::kFields> KeySettingsForm::kKeys = {"Return", "Esc",  "Space", "Home",
                                                                                  "Up",     "Down", "Left",  "Right"};
const std::array<const char*, KeySettingsForm::kFields> KeySettingsForm::kLabels = {"确认", "返回", "帮助", "查看",
                                                                                    "上",   "下",   "左",   "右"};

void KeySettingsForm::Open(const std::string& iniFile) {
    // In the order of kKeys, which is also the order of the labels and of codes: 13 belongs to
    // Return, 37 to Left. A new field needs its place in each of them.
    static const std::array<int, kFields> defaults = {13, 27, 32, 36, 38, 40, 37, 39};
    // Only a 1 turns the mouse on; other numbers in the file turn it off.
    useMouse = ProfileInt(iniFile, "Startup", "UseMouse", 1) == 1;
    for (int i = 0; i < kFields; ++i) codes[i] = ProfileInt(iniFile, "Key", kKeys[i], defaults[i]);
    // The file's words for the buttons; one the game cannot read shows the default.
    for (int b = 0; b < plat::pad::kCount; ++b) {
        const int role = PadRoleByName(ProfileString(iniFile, "Pad", plat::pad::ButtonName(b), ""));
        // A negative role means the word was not known. Only that button falls back to its
        // default; the others keep what the file says.
        pad[b] = role >= 0 ? role : DefaultPadBindings()[b];
    }
}

bool KeySettingsForm::SetPad(const std::string& button, const std::string& role) {
    const int b = plat::pad::ButtonByName(button), r = PadRoleByName(role);
    // Both names must be known before anything changes. A role already held by another button is
    // not refused, so two buttons may do the same thing.
    if (b < 0 || r < 0) return false;
    pad[b] = r;
    return true;
}

bool KeySettingsForm::Press(int field, int code) {
    // Codes stay below kKeyNameCount because KeyName is later asked for the name of each one. A
    // refused code leaves the field with its old key.
    if (field < 0 || field >= kFields || code < 0 || code >= kKeyNameCount) return false;
    codes[field] = code;
    return true;
}

int KeySettingsForm::FieldByName(const std::string& name) {
    // Compares in lower case, so "left" and "LEFT" both give field 6. Both words are copied first,
    // which leaves the table and the caller's name as they were.
    for (int i = 0; i < kFields; ++i) {
        std::string a = kKeys[i], b = name;
        std::transform(a.begin(), a.end(), a.begin(), ::tolower);
        std::transform(b.begin(), b.end(), b.begin(), ::tolower);
        if (a == b) return i;
    }
    return -1;
}

bool KeySettingsForm::Confirm(const std::string& iniFile, std::string& error) const {
    // Gathers the mouse, the keys and the controller buttons into one write. The running settings
    // are not changed here; ApplyLiveSettings does that afterwards, and only if the file took the
    // values.
    std::vector<ProfileValue> values = {{"Startup", "UseMouse", useMouse ? "1" : "0"}};
    for (int i = 0; i < kFields; ++i) values.push_back({"Key", kKeys[i], std::to_string(codes[i])});
    for (int b = 0; b < plat::pad::kCount; ++b) values.push_back({"Pad", plat::pad::ButtonName(b), PadRoleName(pad[b])});
    return WriteProfileValues(iniFile, values, error);
}

// ---- notices ----

std::vector<std::string>& ShellNotices() {
    static std::vector<std::string> notices;
    return notices;
}

void RememberNotice(const std::string& text) {
    std::vector<std::string>& n = ShellNotices();
    // Makes room before adding, so the list does not grow past kKeptNotices and the oldest notice
    // goes first.
    if (n.size() >= kKeptNotices) n.erase(n.begin());  // only the latest few matter
    n.push_back(text);
}

void TellPlayer(const std::string& title, const std::string& text) {
    // The notice and the log come before the message box and need no platform, so a run without
    // one can still be followed in the state dump.
    RememberNotice(title + ": " + text);
    WriteLog(1, "TellPlayer", text.c_str(), 0);
    if (TheCanvas().platform) TheCanvas().platform->MessageBox(title, text);
}

// ---- saves ----

namespace {

// A whole file of a sane size into memory; false with the reason.
bool ReadWhole(const std::string& path, std::string& bytes, std::string& error) {
    // Errors name the file without its folders, as they may be shown to the player.
    const std::string name = fs::path(path).filename().string();
    // Checked before opening, so that a folder or a huge file is refused before anything is read
    // into memory.
    switch (CheckDataFile(path)) {
        case FileCheck::kOk: break;
        case FileCheck::kMissing: error = name + ": missing"; return false;
        case FileCheck::kNotRegular: error = name + ": not a regular file"; return false;
        case FileCheck::kTooLarge: error = name + ": far too large"; return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (!in || in.bad()) {
        error = name + ": cannot be read";
        return false;
    }
    // Set only once the whole file has been read; after a failure the caller's string is as it
    // was.
    bytes = s.str();
    return true;
}

bool CopyWhole(const std::string& from, const std::string& to, std::string& error) {
    std::string bytes;
    // The source is read to its end before the target is touched, so one that cannot be read
    // leaves the target as it was.
    return ReadWhole(from, bytes, error) && WriteFileSafely(to, bytes, error);
}

// The import itself, once the file has been checked and the player agreed.
void ImportChecked(const std::string& file, const std::string& target) {
    std::string error, bytes, chronicle;
    // Looked at again: the file may have changed while the question was open.
    std::string problem;
    if (CheckSaveFile(file, problem) != SaveRead::kOk || !ReadWhole(file, bytes, error)) {
        TellPlayer("错误", "存档已损坏，未导入：" + fs::path(file).filename().string());
        return;
    }
    // The chronicle beside the imported file comes with it. Without one,
    // the slot's own chronicle stays on disk: it names the save it was
    // written with, so it is not read with this one.
    const std::string from = ChroniclePathBeside(file);
    bool withChronicle = false;
    std::error_code ec;
    if (fs::exists(from, ec)) {
        // A chronicle that fails to read does not stop the import. It is logged here, and the
        // closing message says that it stayed behind.
        withChronicle = ReadWhole(from, chronicle, error);
        if (!withChronicle) WriteLog(2, "ImportSave", ("chronicle left behind: " + error).c_str(), 0);
    }
    // The save and its chronicle go out in one call, with a null pointer when there is no
    // chronicle to bring. If this fails the function ends before the slot's realm record is
    // touched.
    if (!WriteSlotFiles(target, bytes, withChronicle ? &chronicle : nullptr, error)) {
        WriteLog(2, "ImportSave", error.c_str(), 0);
        TellPlayer("错误", "导入失败：" + error);
        return;
    }
    // The realm record beside the imported file comes along; without one,
    // the slot's old record would chart another campaign, so it goes.
    const std::string realmFrom = RealmPathBeside(file), realmTo = RealmPathBeside(target);
    if (fs::exists(realmFrom, ec)) {
        // A record that cannot be copied is only logged, since the save itself is already in
        // place.
        if (!CopyWhole(realmFrom, realmTo, error)) WriteLog(2, "ImportSave", ("realm record left behind: " + error).c_str(), 0);
    } else {
        // With an error code given, a slot that has no record to remove does not throw.
        fs::remove(realmTo, ec);
    }
    // A chronicle that could not be read is said to have stayed behind.
    TellPlayer("提示",
               fs::exists(from, ec) && !withChronicle ? "导入完成（存档旁的战役纪事无法读取，未导入）" : "导入完成");
}

}  // namespace

void ExportSaves(const std::string& folder) {
    // Failures are gathered one to a line and do not stop the other slots. If save0 is copied,
    // save1 is absent and save2 cannot be read, the player gets the failure message with the line
    // for save2.
    std::string failed;
    int copied = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "save" + std::to_string(i) + ".ssv";
        const std::string slot = GamePath("Res\\Save\\" + name);
        std::error_code ec;
        if (!fs::exists(slot, ec)) continue;  // an empty slot has nothing to export
        std::string error;
        if (!CopyWhole(slot, (fs::path(folder) / name).string(), error)) {
            WriteLog(2, "ExportSaves", error.c_str(), i);
            failed += (failed.empty() ? "" : "\n") + error;
            // Skips the chronicle and the realm record as well, so they are not sent out without
            // the save they belong to.
            continue;
        }
        // Counts saves only; a companion file that fails does not take the save back out of the
        // count.
        ++copied;
        // The slot's chronicle and realm record travel with it when it has them.
        for (const std::string& beside : {ChroniclePathBeside(slot), RealmPathBeside(slot)}) {
            if (fs::exists(beside, ec) &&
                !CopyWhole(beside, (fs::path(folder) / fs::path(beside).filename()).string(), error)) {
                WriteLog(2, "ExportSaves", error.c_str(), i);
                failed += (failed.empty() ? "" : "\n") + error;
            }
        }
    }
    if (!failed.empty())
        TellPlayer("错误", "导出失败：\n" + failed);
    else if (copied == 0)
        TellPlayer("提示", "没有可导出的存档");
    else
        TellPlayer("提示", "导出完成");
}

void ImportSave(const std::string& file) {
    const std::string name = fs::path(file).filename().string();
    // Asked before the file is looked at, since nothing could be written whatever it holds.
    if (ReadOnlyRun()) {
        TellPlayer("错误", "只读运行，不能导入存档");
        return;
    }
    std::string problem;
    // Each kind of refusal has its own message and returns before the target slot is touched.
    switch (CheckSaveFile(file, problem)) {
        case SaveRead::kOk: break;
        case SaveRead::kEmpty: TellPlayer("错误", "这是一个空存档，未导入：" + name); return;
        case SaveRead::kNewerVersion: TellPlayer("错误", "存档版本错误，未导入：" + name); return;
        case SaveRead::kDamaged:
            WriteLog(2, "ImportSave", problem.c_str(), 0);
            TellPlayer("错误", "存档已损坏，未导入：" + name);
            return;
    }
    // The file's own name decides where it goes: save1.ssv becomes Res\Save\save1.ssv, whatever
    // folder it came from.
    const std::string target = GamePath("Res\\Save\\" + name);
    std::error_code ec;
    // Compares the files themselves rather than their paths, so a link to the slot is recognised
    // too. When the target does not exist this gives false and the import goes on.
    if (fs::equivalent(file, target, ec)) {
        TellPlayer("提示", "这个存档已在存档文件夹中");
        return;
    }
    // A slot that holds a save the game can load is replaced only when the
    // player says so; a damaged or empty one has nothing to lose.
    int32_t ruler = 0, year = 0, period = 0;
    // Both tests must pass before the player is asked: the header supplies the year shown in the
    // question.
    if (CheckSaveFile(target, problem) == SaveRead::kOk && ReadSaveHeader(target, ruler, year, period)) {
        // AskPlayer returns at once and the answer comes in a later call, so the two paths are
        // captured by value. A no simply leaves the slot as it is.
        AskPlayer(
            "导入存档",
            {name + " 已有" + std::to_string(year) + "年的存档。", "导入会替换它（原存档不再保留）。", "是否导入？"},
            "导入", "取消", [file, target](bool yes) {
                if (yes) ImportChecked(file, target);
            });
        return;
    }
    ImportChecked(file, target);
}

// ---- the open dialog ----

Dialogs& TheDialogs() {
    static Dialogs d;
    return d;
}

namespace {

void ShowOnPlatform() {
    // Sends the whole state each time. With no dialog open the view keeps its default values, and
    // that is how a closing reaches the platform.
    if (TheCanvas().platform) TheCanvas().platform->ShowDialog(DialogViewOf(TheDialogs()));
}

std::string StartPath() {
    std::error_code ec;
    // Without HOME the picker starts in the current folder; the error code keeps a failure there
    // from throwing.
    const fs::path home = std::getenv("HOME") ? fs::path(std::getenv("HOME")) : fs::current_path(ec);
    return home.string();
}

bool IsSaveFile(const fs::path& p) {
    std::error_code ec;
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    // SAVE0.SSV passes, a folder named old.ssv does not. The contents are not looked at here;
    // ImportSave does that.
    return ext == ".ssv" && fs::is_regular_file(p, ec);
}

}  // namespace

void OpenDialog(DialogKind kind) {
    Dialogs& d = TheDialogs();
    // Only one key-settings dialog at a time: opening it again keeps its fields.
    if (kind == DialogKind::KeySettings && d.kind == DialogKind::KeySettings) return;
    // Replaces whichever other dialog was open. The forms below are filled afresh from the file,
    // so edits that were not confirmed are gone.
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

void AskPlayer(const std::string& title, const std::vector<std::string>& lines, const std::string& yes,
               const std::string& no, std::function<void(bool yes)> answer) {
    Dialogs& d = TheDialogs();
    // The question takes the place of an open dialog. Its callback is kept here until Answer takes
    // it out and runs it.
    d.question = Question{title, lines, yes, no, std::move(answer)};
    d.kind = DialogKind::Question;
    std::string text;
    // The lines are joined with blanks, so the notice stays a single line.
    for (const std::string& l : lines) text += (text.empty() ? "" : " ") + l;
    RememberNotice(title + "? " + text);
    ShowOnPlatform();
}

void CloseDialog() {
    // Only the kind changes; the path and the form values stay until the next opening overwrites
    // them.
    TheDialogs().kind = DialogKind::None;
    ShowOnPlatform();
}

bool ModalDialogOpen() {
    const DialogKind k = TheDialogs().kind;
    // The key settings are the one dialog that does not count as modal.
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
    // Holds the reason for the latest refusal and is emptied by the next answer that is accepted.
    LastError() = ok ? std::string() : error;
    // An accepted answer may change more than the field it named, as a new width also changes the
    // height, so a dialog that is still open is shown again. A closed one has already been sent by
    // CloseDialog.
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
    // The field's own word counts too: "key Up 38" is three words and passes needValue(2). The
    // test is exact, so surplus words are refused as well.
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
                // Goes through the form's setters, because SetWidth also works out the height.
                field == "width" ? d.window.SetWidth(value) : d.window.SetHeight(value);
            } else if (field == "screen" || field == "color" || field == "ai") {
                if (!needValue(1)) return false;
                // Only the top needs a check, since IsNumber lets no minus sign through: color 3
                // is refused with "color is 0..2".
                const int top = field == "color" ? 2 : 1;
                if (!IsNumber(value, n) || n > top) {
                    error = field + " is 0.." + std::to_string(top);
                    return false;
                }
                (field == "screen" ? d.window.screen : field == "color" ? d.window.color : d.window.battleAi) = n;
            } else if (field == "music" || field == "effects" || field == "mute") {
                if (!needValue(1)) return false;
                // Volumes run from 0 to 100. They change the form alone; the sound follows when
                // the dialog is confirmed.
                const int top = field == "mute" ? 1 : 100;
                if (!IsNumber(value, n) || n > top) {
                    error = field + " is 0.." + std::to_string(top);
                    return false;
                }
                (field == "music"     ? d.window.musicVolume
                 : field == "effects" ? d.window.effectVolume
                                      : d.window.mute) = n;
            } else if (field == "ok") {
                // A size that no window can have is refused here, and the
                // dialog stays open for the player to put it right.
                const std::string bad = d.window.Problem();
                if (!bad.empty()) {
                    TellPlayer("错误", bad);
                    error = "refused: " + bad;
                    return false;
                }
                std::string why;
                const bool kept = d.window.Confirm(StartupIniPath(), why);
                // Closes even when the file did not take the values. TellSettingsKept then gives
                // the reason, and the answer itself still counts as accepted.
                CloseDialog();
                TellSettingsKept(kept, why, kWindowDone);
            } else if (field == "cancel") {
                // The edits need no undoing, as the next opening reads the file again.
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
                // SetPad does not tell which of the two names was unknown, so the message gives
                // both.
                if (!d.keys.SetPad(words[1], words[2])) {
                    error = "no controller button " + words[1] + " or no role " + words[2];
                    return false;
                }
            } else if (field == "ok") {
                std::string why;
                const bool kept = d.keys.Confirm(StartupIniPath(), why);
                CloseDialog();
                TellSettingsKept(kept, why, kKeysDone);
            } else {
                error = "the key settings have no field " + field;
                return false;
            }
            break;
        case DialogKind::Question: {
            // A plain "ok" counts as yes and "cancel" as no, so the words of the other dialogs
            // work here too.
            const bool yes = field == "yes" || field == "ok";
            if (!yes && field != "no" && field != "cancel") {
                error = "a question takes yes or no";
                return false;
            }
            // The callback is moved out, and the question cleared and closed, before it runs. It
            // may put up a question of its own, which a later CloseDialog would wipe out again.
            const std::function<void(bool)> answer = std::move(d.question.answer);
            d.question = Question{};
            CloseDialog();
            if (answer) answer(yes);
            break;
        }
        case DialogKind::About:
            if (field != "ok" && field != "cancel") {
                error = "the about box only closes";
                return false;
            }
            CloseDialog();
            break;
        case DialogKind::ExportSaves:
        case DialogKind::ImportSaves: {
            // Noted now because CloseDialog sets the kind to None, and the cancel branch still
            // needs to know afterwards which picker it was.
            const bool exporting = d.kind == DialogKind::ExportSaves;
            if (field == "path") {
                if (!needValue(1)) return false;
                // Not checked as it comes in; the ok branch does that, so the path may lead
                // anywhere while the player is browsing.
                d.path = value;
                ShowOnPlatform();
            } else if (field == "ok") {
                std::error_code ec;
                if (exporting) {
                    if (!fs::is_directory(d.path, ec)) {
                        TellPlayer("错误", "请选择一个文件夹");
                        // Accepted as an answer although nothing was exported: the player has been
                        // told, and the picker stays open for another choice.
                        return true;
                    }
                    const std::string folder = d.path;
                    CloseDialog();
                    ExportSaves(folder);
                } else {
                    if (!IsSaveFile(d.path)) return true;  // the file must exist; the picker stays
                    const std::string file = d.path;
                    // The picker has to be closed first: ImportSave may ask about replacing a
                    // save, and closing after that would take the question away.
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
    // Only the fields of the open dialog are filled in; the others keep their default values.
    plat::DialogView v;
    switch (d.kind) {
        case DialogKind::None: break;
        case DialogKind::WindowSettings:
            v.kind = K::WindowSettings;
            v.title = "窗口配置";
            v.screen = d.window.screen;
            v.color = d.window.color;
            v.battleAi = d.window.battleAi;
            v.musicVolume = d.window.musicVolume;
            v.effectVolume = d.window.effectVolume;
            v.mute = d.window.mute;
            v.width = d.window.width;
            v.height = d.window.height;
            break;
        case DialogKind::KeySettings:
            v.kind = K::KeySettings;
            v.title = "按键配置";
            v.useMouse = d.keys.useMouse;
            // The three lists are filled in step, so one index gives a key's field, its label and
            // the name of the key bound to it.
            for (int i = 0; i < KeySettingsForm::kFields; ++i) {
                v.keyFields.push_back(KeySettingsForm::kKeys[i]);
                v.keyLabels.push_back(KeySettingsForm::kLabels[i]);
                v.keyNames.push_back(KeyName(d.keys.codes[i]));
            }
            for (int b = 0; b < plat::pad::kCount; ++b) {
                v.padButtons.push_back(plat::pad::ButtonName(b));
                v.padKeys.push_back(PadRoleName(d.keys.pad[b]));
            }
            // The roles in order of their number, for the platform to offer for any button.
            for (int r = 0; r < kPadRoleCount; ++r) v.padChoices.push_back(PadRoleName(r));
            break;
        case DialogKind::Question:
            v.kind = K::Question;
            v.title = d.question.title;
            v.lines = d.question.lines;
            v.yes = d.question.yes;
            v.no = d.question.no;
            break;
        case DialogKind::About: {
            v.kind = K::About;
            v.title = "关于";
            const Settings& s = Config();
            // The last two digits are the minor part and the one before them the major: 1305 gives
            // 305 / 100 = 3 and 5, shown as ver3.05.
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
            // A path to a file, or one that does not exist, lists the folder above it:
            // saves/save0.ssv shows what is in saves.
            if (!fs::is_directory(dir, ec)) dir = dir.parent_path();
            v.folder = dir.string();
            // The way up comes first, even when the folder cannot be read and nothing else
            // follows. Folders end in a slash, which tells them from files.
            v.entries.push_back("../");
            std::vector<std::string> folders, files;
            for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
                 !ec && it != end; it.increment(ec)) {
                const std::string name = it->path().filename().string();
                // Names that begin with a dot are left out, the usual mark of a hidden file.
                if (name.empty() || name[0] == '.') continue;
                // An error code of its own, since the loop stops on ec: one entry that cannot be
                // examined must not cut the list short.
                std::error_code e2;
                if (it->is_directory(e2))
                    folders.push_back(name + "/");
                else if (!exporting && IsSaveFile(it->path()))
                    files.push_back(name);
            }
            // Directory iteration has no set order, so both lists are sorted; folders are then
            // placed before files.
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
    // Indexed by the number of the kind, so the order here must match the order of DialogKind.
    static const char* const names[] = {"none", "window", "keys", "about", "export", "import", "question"};
    j["open"] = names[static_cast<int>(d.kind)];
    switch (d.kind) {
        case DialogKind::WindowSettings:
            j["screen"] = d.window.screen;
            j["color"] = d.window.color;
            j["ai"] = d.window.battleAi;
            j["music"] = d.window.musicVolume;
            j["effects"] = d.window.effectVolume;
            j["mute"] = d.window.mute;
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
        case DialogKind::Question:
            j["title"] = d.question.title;
            j["lines"] = d.question.lines;
            break;
        default: break;
    }
    // Added whichever dialog is open, and also when none is, so messages can be read after their
    // dialog has closed.
    j["notices"] = ShellNotices();
    return j;
}

}  // namespace kv
