// The settings dialogs, the about box and the save pickers. Each keeps its
// fields here; the platform only draws them and passes on what the player
// does, and scripts answer them with the same words ("width 1024", "ok").
#pragma once

#include <array>
#include <cstdint>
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
    std::string width, height;

    void Open(const std::string& iniFile);
    // Typing into the width keeps 4:3.
    void SetWidth(const std::string& text);
    void SetHeight(const std::string& text);
    bool Confirm(const std::string& iniFile) const;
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
    bool Confirm(const std::string& iniFile) const;
};

enum class DialogKind { None, WindowSettings, KeySettings, About, ExportSaves, ImportSaves };

struct Dialogs {
    DialogKind kind = DialogKind::None;
    WindowSettingsForm window;
    KeySettingsForm keys;
    std::string path;  // the pickers' path field
};
Dialogs& TheDialogs();

void OpenDialog(DialogKind kind);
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

// Copies of the save slots for export and import; both report completion
// even when a copy fails.
void ExportSaves(const std::string& folder);
void ImportSave(const std::string& file);

}  // namespace kv
