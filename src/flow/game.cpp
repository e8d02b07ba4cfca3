/*
 * Runs the title sequence, the start menu and the way into a campaign, new or loaded. KeyDown
 * hands each key to a handler chosen by `mode`, and the handlers change `mode` to decide who gets
 * the next one. `choice` is the highlighted menu option, with -1 for none, and ChoiceShow draws
 * from it, so both are set before the menu is redrawn. A load passes from the slot list through a
 * freshly started campaign, which the saved state then overwrites.
 */
#include "game.h"

#include <sys/utsname.h>

#include <string>

#include "campaign/play_modes.h"
#include "data/chronicle.h"
#include "data/realm_record.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"
#include "toolkit/string_table.h"
#include "widgets/screen_state.h"

using kv::G;

// Never deleted, so references to it stay good until the process ends.
Game& TheGame() {
    static Game* game = new Game();  // lives for the whole run
    return *game;
}

// The string is static because callers get a pointer into it; it is filled on the first call and
// reused afterwards.
const char* SystemName() {
    static std::string name;
    if (name.empty()) {
        struct utsname u {};
        name = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Unknown System";
    }
    return name.c_str();
}

void Game::Game_Init() {
    WriteLog(1, "Game::Game_Init", "version = ", kv::Config().version);
    WriteLog(1, "Game::Game_Init", SystemName(), 0);
    // Nothing is highlighted until the first key, so ChoiceShow would draw no option yet.
    choice = -1;
    mode = kStart;
    GetData();
    LoadConstStrings();
}

void Game::GetData() { LogBegin("Game::GetData"); }

// Moving the screen state on to the start screen keeps a second call from playing the intro again.
void Game::Game_Main() {
    LogBegin("Game::Game_Main");
    if (kv::ScreenStateValue() == kv::kScreenIntro) {
        GameCG();
        kv::ScreenStateValue() = kv::kScreenStart;
    }
}

void Game::GameCG() {
    LogBegin("Game::GameCG");
    kv::PlayMusic(kv::MusicCue::Title);
    ShowPicture("Res\\black.sbp", 0, 0, 1);
    for (const char* frame : {"Res\\05.sbp", "Res\\06.sbp", "Res\\07.sbp", "Res\\08.sbp", "Res\\08.sbp"})
        FlashPicture(frame, 0, 0, 300);
    FlashPicture("Res\\01.sbp", 0, 0, 0);
    ShowPicture("Res\\01.sbp", 0, 0, 0);
    using kv::layout::kFigureAt, kv::layout::PictureY;
    DrawMaskedPicture("Res\\ba.sbp", "Res\\ba1.sbp", kFigureAt[0].x, PictureY(kFigureAt[0].y));
    DrawMaskedPicture("Res\\ye.sbp", "Res\\ye1.sbp", kFigureAt[1].x, PictureY(kFigureAt[1].y));
    FlashPicture("Res\\01.sbp", 0, 0, 100);
    DrawBufferText(G("请按任意键继续"), 250, 480, 40);
    // The key legend sits on a band of its own above the figures, with a
    // margin all round, in two columns.
    constexpr int kBandTop = 54, kBandBottom = 150, kLeftColumn = 26, kRightColumn = 410;
    constexpr int kSize = 17, kPitch = 18;
    DrawFrameRect(kv::SurfaceId::Back, 12, kBandTop, kv::kW - 12, kBandBottom);
    DrawBufferText(G("基本按键如下："), kLeftColumn, kBandTop + 5, kSize);
    static const char* const kHelp[][2] = {
        {"方向键——移动", "Enter（回车）——确认"},
        {"Esc——退出、返回或菜单", "Space（空格）——战争界面可查看武将信息"},
        {"Home——地图界面显示城市连接信息，战争界面显示当前战场情况", nullptr},
        {"Tab ——地图界面设置高攻击概率", "End ——调用窗口配置程序"},
    };
    // The heading stands at 59, so the rows fall at 77, 95, 113 and 131; at size 17 the last ends
    // at 148, just inside the band's bottom of 150. Another row would need a taller band.
    int y = kBandTop + 5 + kPitch;
    for (const auto& line : kHelp) {
        DrawBufferText(G(line[0]), kLeftColumn, y, kSize);
        // A null right half marks a text long enough to need both columns.
        if (line[1]) DrawBufferText(G(line[1]), kRightColumn, y, kSize);
        y += kPitch;
    }
    Wait(100);
}

// Draws the menu for the current `choice` without changing it or `mode`. With -1 nothing is drawn,
// but a repaint is still requested.
void Game::ChoiceShow() {
    LogBegin("Game::ChoiceShow");
    kv::PlayMusic(kv::MusicCue::Title);
    static const char* const kOptions[4] = {"Res\\gmnew.sbp", "Res\\gmback.sbp", "Res\\gmwork.sbp", "Res\\gmend.sbp"};
    if (choice >= 0 && choice <= 3) {
        kv::ShowRestingBars();
        DrawPicture("Res\\gmstart.sbp", 0, 0);
        const kv::layout::Point at = kv::layout::kOptionAt[choice];
        DrawPicture(kOptions[choice], at.x, kv::layout::PictureY(at.y));
    }
    RequestRepaint();
}

void Game::About() {
    LogBegin("Game::About");
    ShowPicture("Res\\black.sbp", 0, -50, 0);
    ShowPicture("Res\\black.sbp", 0, 50, 0);
    ShowPicture("Res\\maker.sbp", 0, 0, 200);
}

// Draws the slot list anew, both on entry from the menu and after a load that failed. It leaves
// `mode` alone, so the caller must set kLoadScreen or the next key goes to another handler.
void Game::Load() {
    LogBegin("Game::Load");
    kv::ShowRestingBars();
    DrawPicture("Res\\save.sbp", 0, 0);
    loadScreen.Init(-1, -1);
    loadScreen.realTimeSlot = RealTimeSave() ? 0 : -1;
    loadScreen.Read(-1);
    loadScreen.Show();
}

// Puts both the mode and the shared screen state back to the start screen, then highlights the
// first option; ChoiceShow comes last because it draws from `choice`.
void Game::LeaveCampaign() {
    LogBegin("Game::LeaveCampaign");
    newGame.who.started = 0;
    newGame.inWho = 0;
    mode = kStart;
    choice = 0;
    kv::ScreenStateValue() = kv::kScreenStart;
    ChoiceShow();
}

void Game::ReleaseObjs() { LogBegin("Game::ReleaseObjs"); }

// A new and a loaded campaign share one handler, and -1 from it means the player has left.
// `choice` is not touched on the way back, so the menu shows the option it was on.
void Game::KeyDown(int32_t key) {
    LogBegin("Game::KeyDown", key);
    switch (mode) {
        case kNewGame:
        case kLoaded:
            if (newGame.KeyDown(key) == -1) {
                mode = kStart;
                ChoiceShow();
            }
            break;
        case kLoadScreen: LoadScreenKey(key); break;
        // Any key closes the credits picture.
        case kAbout:
            mode = kStart;
            ChoiceShow();
            break;
        case kStart: StartScreenKey(key); break;
        default: break;
    }
}

// The slot list answers -1 to go back and 3 to stay where it is; any other answer is taken as the
// slot to load.
void Game::LoadScreenKey(int32_t key) {
    const int32_t r = loadScreen.KeyDown(key);
    if (r == -1) {
        mode = kStart;
        ChoiceShow();
        return;
    }
    if (r == 3) return;
    mode = kLoaded;
    const int32_t read = loadScreen.Read(r);
    // The mode was already moved to kLoaded, so each failure must put it back, or the next key
    // would reach a campaign that was never set up. The list is redrawn after the message.
    if (read == -1 || read == -2 || read == kSaveDamaged) {
        mode = kLoadScreen;
        if (read == kSaveDamaged)
            ShowMessage(DamagedSaveText(), SlotWords(r).c_str(), 50, 280, 12, 1, 1000);
        else if (read == -2)
            ShowMessage(G("存档版本错误！"), NewerSaveWords(loadScreen.newerVersion).c_str(), 50, 280, 12, 1, 1000);
        else
            ShowMessage(G("无法读取空存档！"), "", 50, 280, 12, 1, 1000);
        Load();
        return;
    }
    // A fresh campaign of the saved period receives the record, then the
    // saved state replaces it. It is set up directly, not through the period
    // and ruler screens, so nothing on the way can begin another campaign,
    // and only the saved period's own tables are read. When those are
    // damaged the player has been told which, and the slot list stays.
    newGame.Int();
    const SaveRecord& saved = *loadScreen.record;
    // Takes the period and the ruler's position from the saved campaign words, and must succeed
    // before ChangeSaveToData has a campaign to overwrite.
    if (!newGame.StartForLoad(saved.campaign[kWordPeriod], saved.campaign[kWordRulerPosition])) {
        mode = kLoadScreen;
        Load();
        return;
    }
    ShowMessage(LookupString("dReading"), "", 50, 280, 12, 1, 1000);
    ChangeSaveToData();
    LoadSlotChronicle(r, loadScreen.record->year, loadScreen.record->month);
    // A damaged record only costs the chart its past: the campaign loads.
    std::string why;
    // Only a damaged record is reported; every other outcome passes without a message.
    if (kv::ReadRealmRecord(kv::RealmPathBeside(SaveSlotPath(r)), why) == kv::RealmRead::kDamaged)
        ShowMessage(LookupString("REALM_DAMAGED"), "", 50, 280, 12, 1, 1000);
    GameMap& map = newGame.who;
    map.Show(0);
    map.ArrowSet();
    map.Show(0);
}

// Keys are compared in this order, so a configured key that equals the fixed End code keeps its
// configured meaning.
void Game::StartScreenKey(int32_t key) {
    const auto& cfg = kv::Config();
    constexpr int32_t kEnd = 35;  // fixed, not configurable
    if (key == cfg.keyDown) {
        kv::PlayEffect(kv::SoundCue::MenuMove);
        // From 3 it wraps to 0, and from -1 it lands on 0 as well.
        choice = choice + 1 == 4 ? 0 : choice + 1;
        ChoiceShow();
    } else if (key == cfg.keyUp) {
        kv::PlayEffect(kv::SoundCue::MenuMove);
        // From "nothing highlighted" Up lands on exit, as it does from new game.
        choice = choice <= 0 ? 3 : choice - 1;
        ChoiceShow();
    } else if (key == cfg.keyLeft || key == cfg.keyRight) {
        // The options stand two by two: across a row is the other column.
        kv::PlayEffect(kv::SoundCue::MenuMove);
        // Flipping the lowest bit swaps 0 with 1 and 2 with 3.
        choice = choice < 0 ? 0 : choice ^ 1;
        ChoiceShow();
    } else if (key == cfg.keyReturn) {
        kv::PlayEffect(kv::SoundCue::Confirm);
        switch (choice) {
            case 0:
                mode = kNewGame;
                kv::ScreenStateValue() = kv::kScreenPeriod;
                newGame.Int();
                // The period screens start here; a load calls Int too but goes on to StartForLoad
                // instead.
                newGame.History();
                break;
            case 1:
                Load();
                mode = kLoadScreen;
                break;
            case 2:
                About();
                mode = kAbout;
                break;
            case 3:
                CloseLog();
                kv::PostQuit(0);
                break;
            // Reached when nothing is highlighted yet: confirming then picks out the first option
            // instead of starting it.
            default:
                choice = 0;
                ChoiceShow();
                break;
        }
    } else if (key == cfg.keyEsc) {
        // ReleaseObjs writes to the log, so it has to run before the log is closed.
        ReleaseObjs();
        CloseLog();
        kv::PostQuit(0);
    } else if (key == kEnd) {
        kv::OpenWindowSettingsDialog();
    } else if (choice == -1) {
        // Any other key wakes the menu by highlighting the first option; once something is
        // highlighted, such keys do nothing.
        choice = 0;
        ChoiceShow();
    }
}
