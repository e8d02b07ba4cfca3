// The settings dialogs, the about box and the save pickers. Each keeps its
// fields here; the platform only draws them and passes on what the player
// does, and scripts answer them with the same words ("width 1024", "ok").
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "toolkit/settings.h"

namespace kv {

constexpr const char* kDefaultHelpUrl = "https://kelvarin.example.org/help";

struct WindowSettingsForm {
    int screen = 0;    // 0 window, 1 full screen
    int color = 0;     // 0 black-and-white, 1 colour, 2 grey
    int battleAi = 0;  // 0 the standard opponent in battle, 1 the harder one
    // The sound: both volumes 0..100, and the mute 0/1.
    int musicVolume = 70, effectVolume = 80;
    int mute = 0;
    std::string width, height;

    void Open(const std::string& iniFile);
    // Typing into the width keeps 4:3.
    void SetWidth(const std::string& text);
    void SetHeight(const std::string& text);
    // Why the sizes cannot be kept (UTF-8), or empty when they can.
    std::string Problem() const;
    // Writes the fields in one go; false with the reason when the file did
    // not take them.
    bool Confirm(const std::string& iniFile, std::string& error) const;
};

struct KeySettingsForm {
    static constexpr int kFields = 8;
    static const std::array<const char*, kFields> kKeys;    // the Key section's names
    static const std::array<const char*, kFields> kLabels;  // as the dialog shows them
    bool useMouse = true;
    std::array<int, kFields> codes{};
    PadBindings pad = DefaultPadBindings();  // the controller part: a role for each button

    void Open(const std::string& iniFile);
    // A key pressed in a field: taken when its code is below 146.
    bool Press(int field, int code);
    static int FieldByName(const std::string& name);  // -1 when unknown
    // A controller button given a role (by their names); false when either is unknown.
    bool SetPad(const std::string& button, const std::string& role);
    bool Confirm(const std::string& iniFile, std::string& error) const;
};

enum class DialogKind { None, WindowSettings, KeySettings, About, ExportSaves, ImportSaves, Question };

// A yes-or-no question and what the answer does (texts in UTF-8).
struct Question {
    std::string title;
    std::vector<std::string> lines;
    std::string yes, no;  // the two buttons
    std::function<void(bool yes)> answer;
};

struct Dialogs {
    DialogKind kind = DialogKind::None;
    WindowSettingsForm window;
    KeySettingsForm keys;
    std::string path;  // the pickers' path field
    Question question;
};
Dialogs& TheDialogs();

void OpenDialog(DialogKind kind);
// Opens the question; "yes" / "ok" or "no" / "cancel" answers it (Esc is no).
// The dialog is closed before the answer runs.
void AskPlayer(const std::string& title, const std::vector<std::string>& lines, const std::string& yes,
               const std::string& no, std::function<void(bool yes)> answer);
void CloseDialog();
// True while a dialog that keeps input from the game is open (all but the
// key settings).
bool ModalDialogOpen();

// One answer: a field and its value, or "ok" / "cancel". False with the
// reason when the words make no sense for the open dialog.
bool AnswerDialog(const std::vector<std::string>& words, std::string& error);
// The reason the last answer was refused; empty when it was taken.
const std::string& LastDialogError();

nlohmann::json DialogDump();
plat::DialogView DialogViewOf(const Dialogs& d);

// Message boxes and on-screen notices the shell has shown, oldest first
// (for the state dump and tests).
std::vector<std::string>& ShellNotices();
constexpr size_t kKeptNotices = 32;
void RememberNotice(const std::string& text);
void TellPlayer(const std::string& titleUtf8, const std::string& textUtf8);

// Copies of the save slots, each with its chronicle, into a folder; every
// copy is written whole, and the player hears of any that failed.
void ExportSaves(const std::string& folder);
// Brings one save file into Res/Save under its own name: it must load as a
// slot would, a loadable save in its place is replaced only when the player
// agrees, and the chronicle beside it comes along (else the slot's own
// chronicle stays). Done or not, the player is told which.
void ImportSave(const std::string& file);

}  // namespace kv
