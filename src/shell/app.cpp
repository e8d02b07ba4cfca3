#include "app.h"

#include <cstdio>
#include <ctime>

#include "campaign/game_map.h"
#include "chart_view.h"
#include "chronicle_view.h"
#include "closing_view.h"
#include "dialogs.h"
#include "flow/game.h"
#include "game_folders.h"
#include "menu_commands.h"
#include "mouse.h"
#include "screenshot.h"
#include "startup_check.h"
#include "timer_tick.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"
#include "toolkit/crash.h"
#include "toolkit/gbk.h"
#include "toolkit/key_names.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/random.h"
#include "toolkit/safe_write.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"
#include "widgets/screen_state.h"

namespace kv {

namespace {

// The folder is another game's: run without writing, or leave.
void OfferReadOnlyRun(const FolderLock& lock) {
    const std::string who = lock.holder > 0 ? "（进程 " + std::to_string(lock.holder) + "）" : std::string();
    AskPlayer("Kelvarin",
              {"另一个游戏" + who + "正在使用这个游戏文件夹：", WriteFolder().empty() ? BaseFolder() : WriteFolder(),
               "只读运行时不能存档、实时存档，也不能保存设置。", "以只读方式运行，还是退出？"},
              "只读运行", "退出", [](bool readOnly) {
                  if (readOnly) {
                      RefreshMenuBar();
                      return;
                  }
                  CloseLog();
                  PostQuit(0);
              });
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
    platform_ = options_.headless ? plat::MakeHeadlessPlatform() : plat::MakeSdlPlatform();
}

App::~App() {
    UseAudio(nullptr);
    if (record_) std::fclose(record_);
    // The glyphs drawn this run make the next start quicker.
    if (!plat::SaveGlyphStore()) WriteLog(2, "App", "the glyph store could not be written", 0);
}

bool App::Start() {
    // The base folder comes first so that even the first log line lands in
    // this game's own Res/Log.
    SetUpGameFolders(options_.root);
    // A second game on the same folder writes nothing until the player has
    // chosen (and nothing at all if he runs it read-only).
    const FolderLock lock = LockGameFolder();
    SetReadOnlyRun(lock.state == FolderLockState::kInUse);
    ProfileNewTurn();  // the start is one turn
    plat::UseGlyphStore(GamePath("Res/Cache/glyphs.bin"));
    WriteLog(5, "WinMain", kLogBegin, 0);
    LoadSettings();
    Settings& cfg = Config();
    // Told before any window: without its data or a Chinese font the game
    // would show only a black or a textless screen.
    const std::string noData = MissingGameData(BaseFolder());
    const std::string noFont = noData.empty() ? MissingFont() : std::string();
    if (!noData.empty() || (!noFont.empty() && !options_.headless)) {
        const std::string& why = noData.empty() ? noFont : noData;
        WriteLog(2, "App::Start", Utf8ToGbk(why).c_str(), 0);
        if (!options_.headless) std::fprintf(stderr, "kelvarin: %s\n", why.c_str());
        platform_->MessageBox("Kelvarin", why);
        return false;
    }
    // A scripted run goes on without the font: its screens are for tests.
    if (!noFont.empty()) std::fprintf(stderr, "kelvarin: %s\n", noFont.c_str());

    plat::WindowSpec window;
    // The title is GBK like every text of the game; the window takes UTF-8.
    window.title = GbkToUtf8(WindowTitle(cfg));
    window.width = cfg.width;
    window.height = cfg.height;
    window.fullscreen = cfg.screen == 1;
    window.quitAfterFirstFrame = options_.quitAfterFirstFrame;
    bool opened = platform_->Open(window);
    if (!opened && (window.width != 800 || window.height != 600 || window.fullscreen)) {
        // A size the display cannot give: the default window still lets the
        // player in (and into the settings to mend it).
        WriteLog(2, "App::Start", "window size refused, using 800 x 600", window.width);
        window.width = cfg.width = 800;
        window.height = cfg.height = 600;
        window.fullscreen = false;
        cfg.screen = 0;
        opened = platform_->Open(window);
    }
    if (!opened) {
        std::fprintf(stderr, "kelvarin: the window could not be opened\n");
        return false;
    }
    InitCanvas(platform_.get());
    audio_ = options_.headless ? plat::MakeHeadlessAudio() : plat::MakeSdlAudio();
    UseAudio(audio_.get());
    SetWindowSettingsDialog([] { OpenDialog(DialogKind::WindowSettings); });
    SetChronicleReader(OpenChronicleView);
    SetRealmChart(OpenChartView);
    SetCampaignEnd(RequestClosingView);
    RefreshMenuBar();
    SeedGameRand(options_.seeded ? options_.seed : static_cast<uint32_t>(std::time(nullptr)));
    if (!options_.recordPath.empty()) {
        record_ = std::fopen(options_.recordPath.c_str(), "w");
        if (record_) std::fprintf(record_, "seed %u\n", GameRandState());
    }
    Modes().debugItemEnabled = cfg.debugEnable == 1;
    RefreshMenuBar();
    if (cfg.screen == 1) {
        // Full-screen: the window covers the screen; the sides follow it.
        int w = 0, h = 0;
        platform_->ClientSize(w, h);
        cfg.width = w;
        cfg.height = h;
    }
    // A crash first stores the running campaign in the emergency slot.
    SetEmergencySave([] {
        Who& map = TheGame().newGame.who;
        if (map.started != 1) return false;
        map.ChangeDataToSave();
        return map.save.Write(kEmergencySlot);
    });
    InstallCrashHandler(options_.headless ? std::string() : JoinPath(plat::ProgramFolder(), "crashpost"));
    if (lock.state == FolderLockState::kInUse) OfferReadOnlyRun(lock);
    // The window menu and the map switch the same two play modes.
    ConnectPlayModes(&Modes().highAttackMode, &Modes().realTimeSave);
    TheGame().Game_Init();
    TheGame().Game_Main();
    return true;
}

void App::Record(const plat::Event& e) {
    if (!record_) return;
    using T = plat::Event::Type;
    switch (e.type) {
        case T::KeyDown: {
            // By name: a bare number of one digit would read back as that digit.
            const std::string name = ScriptKeyName(e.key);
            if (name.empty())
                std::fprintf(record_, "# key %d has no name and is not replayed\n", e.key);
            else
                std::fprintf(record_, "key %s\n", name.c_str());
            break;
        }
        case T::LeftDown: std::fprintf(record_, "ldown %d %d\n", e.x, e.y); break;
        case T::LeftUp: std::fprintf(record_, "lup %d %d\n", e.x, e.y); break;
        case T::RightDown: std::fprintf(record_, "rdown %d %d\n", e.x, e.y); break;
        case T::RightUp: std::fprintf(record_, "rup %d %d\n", e.x, e.y); break;
        case T::Wheel: std::fprintf(record_, "wheel %s\n", e.wheel < 30000 ? "up" : "down"); break;
        case T::Timer: std::fprintf(record_, "tick\n"); break;
        case T::MenuCommand: std::fprintf(record_, "menu %d\n", e.command); break;
        case T::PadButton: std::fprintf(record_, "pad %s\n", plat::pad::ButtonName(e.key)); break;
        case T::DialogInput: {
            std::string line = "dialog";
            for (const std::string& w : e.words) line += " " + w;
            std::fprintf(record_, "%s\n", line.c_str());
            break;
        }
        default: return;
    }
    std::fflush(record_);
}

void App::RecordLine(const std::string& line) {
    if (!record_) return;
    std::fprintf(record_, "%s\n", line.c_str());
    std::fflush(record_);
}

void App::HandleEvent(const plat::Event& event) {
    if (destroyed_) return;
    ProfileNewTurn();
    Record(event);
    // A controller button is the key it is bound to, from here on.
    plat::Event fromPad;
    if (event.type == plat::Event::Type::PadButton) {
        fromPad.type = plat::Event::Type::KeyDown;
        fromPad.key = PadKeyCode(Config(), event.key);
        if (fromPad.key <= 0) return;  // a button left unbound
    }
    const plat::Event& e = event.type == plat::Event::Type::PadButton ? fromPad : event;
    // The chronicle reader, while open, keeps the game's input to itself.
    if (!ModalDialogOpen() && !(e.type == plat::Event::Type::KeyDown && e.key == kKeyScreenshot) &&
        (ClosingViewEvent(e) || ChronicleViewEvent(e) || ChartViewEvent(e)))
        return;
    using T = plat::Event::Type;
    // A modal dialog keeps the game's input (and the menu) to itself.
    const bool modal = ModalDialogOpen();
    const ModeFlags before = Modes();
    const int32_t screenBefore = ScreenStateValue(), gameBefore = TheGame().mode;
    BeginPictureTurn();
    switch (e.type) {
        case T::DialogInput: {
            std::string why;
            if (!AnswerDialog(e.words, why)) WriteLog(2, "App::HandleEvent", why.c_str(), 0);
            break;
        }
        case T::KeyDown:
            if (e.key == kKeyScreenshot)
                TakeScreenshot();
            else if (!modal)
                TheGame().KeyDown(e.key);
            break;
        case T::Timer: CampaignTimerTick(); break;
        case T::LeftDown:
        case T::LeftUp:
        case T::RightDown:
        case T::RightUp:
        case T::Wheel:
            if (!modal) MouseMessage(e);
            break;
        case T::MenuCommand:
            if (!modal) MenuCommand(e.command);
            break;
        case T::Expose: ShowWindowSurface(); break;
        case T::Quit: Destroy(); break;
        default: break;
    }
    // The Tab key on the map switches the mode too: the check marks follow.
    const ModeFlags& after = Modes();
    if (!Config().screen &&
        (before.highAttackMode != after.highAttackMode || before.realTimeSave != after.realTimeSave))
        RefreshMenuBar();
    // A campaign that ended in this input tells its story now, over
    // whatever the input left on screen.
    OpenClosingViewIfDue();
    // Another screen: the pictures of those left behind are let go.
    if (ScreenStateValue() != screenBefore || TheGame().mode != gameBefore) LetGoOfEarlierScreens();
    // A close request that came during a wait is honoured now.
    if (TheCanvas().quitPending) {
        TheCanvas().quitPending = false;
        Destroy();
    }
}

void App::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    CloseLog();
    PostQuit(0);
}

bool App::QuitRequested() const { return destroyed_ || QuitPosted(); }

void App::AfterMessage() {
    ServiceRepaint();
    ServiceAudio();
}

int App::Run() {
    ServiceRepaint();
    while (!QuitRequested()) {
        // The platform sleeps on its queue: an idle game costs no processor.
        plat::Event e;
        if (platform_->NextEvent(e, 1000)) HandleEvent(e);
        AfterMessage();
    }
    // Every way out of the loop is a clean end; lines written after the
    // quit was asked for (the last repaint) go with the day log.
    CloseLog();
    return 0;
}

}  // namespace kv
