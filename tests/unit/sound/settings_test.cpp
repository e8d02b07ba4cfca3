// The sound settings: read from startup.ini with bad values falling back,
// written by the window settings dialog and read back the same; and the
// mixer itself under SDL's dummy driver, which nobody hears.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fresh_process.h"
#include "platform/platform.h"
#include "shell/dialogs.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"

namespace {

class SoundSettings : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::StartAfresh(root);
        kv::TheDialogs() = kv::Dialogs{};
    }
    void WriteStartup(const std::string& lines) {
        root.Write("Res/startup.ini", "[Startup]\nWidth=800\nHeight=600\n" + lines);
        kv::ProfileForgetReads();
    }

    kvtest::TempRoot root;
};

TEST_F(SoundSettings, TheFileGivesTheVolumesAndBadValuesFallBack) {
    WriteStartup("MusicVolume=35\nEffectVolume=0\nMute=1\n");
    kv::LoadSettings();
    EXPECT_EQ(kv::Config().musicVolume, 35);
    EXPECT_EQ(kv::Config().effectVolume, 0);
    EXPECT_EQ(kv::Config().mute, 1);

    struct Case {
        const char* music;
        const char* mute;
    };
    const Case bad[] = {{"101", "2"}, {"-1", "-1"}, {"loud", "yes"}, {"50x", "1.0"}, {"", ""}};
    for (const Case& c : bad) {
        WriteStartup(std::string("MusicVolume=") + c.music + "\nEffectVolume=" + c.music + "\nMute=" + c.mute + "\n");
        kv::LoadSettings();
        EXPECT_EQ(kv::Config().musicVolume, 70) << c.music;
        EXPECT_EQ(kv::Config().effectVolume, 80) << c.music;
        EXPECT_EQ(kv::Config().mute, 0) << c.mute;
    }
    // The fallback is written to the day log.
    bool logged = false;
    for (const auto& e : std::filesystem::directory_iterator(root.Res("Log")))
        if (e.is_regular_file())
            logged = logged ||
                     root.Read("Res/Log/" + e.path().filename().string()).find("MusicVolume=loud") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SoundSettings, TheDialogWritesWhatIsReadBackAndAppliesItAtOnce) {
    kv::LoadSettings();
    kv::OpenDialog(kv::DialogKind::WindowSettings);
    EXPECT_EQ(kv::TheDialogs().window.musicVolume, 70);
    std::string error;
    for (std::vector<std::string> w : {std::vector<std::string>{"music", "25"}, {"effects", "100"}, {"mute", "1"}})
        ASSERT_TRUE(kv::AnswerDialog(w, error)) << error;
    for (std::vector<std::string> w : {std::vector<std::string>{"music", "101"}, {"mute", "2"}, {"effects", "-3"}})
        EXPECT_FALSE(kv::AnswerDialog(w, error)) << w[0];
    EXPECT_EQ(kv::DialogDump()["music"], 25);
    ASSERT_TRUE(kv::AnswerDialog({"ok"}, error)) << error;
    EXPECT_EQ(kv::Config().musicVolume, 25);  // at once, before any restart
    EXPECT_EQ(kv::Config().mute, 1);

    kv::Config() = kv::Settings{};
    kv::ProfileForgetReads();
    kv::LoadSettings();
    EXPECT_EQ(kv::Config().musicVolume, 25);
    EXPECT_EQ(kv::Config().effectVolume, 100);
    EXPECT_EQ(kv::Config().mute, 1);
}

// The real mixer, on SDL's dummy driver: it opens, says nobody hears it,
// plays a good file and refuses a damaged one with a reason.
TEST(SdlMixer, TheDummyDriverOpensSilentAndRefusesADamagedFile) {
    kvtest::TempRoot root;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = plat::MakeSdlAudio();
    std::string note;
    ASSERT_TRUE(audio->Open(note)) << note;
    EXPECT_NE(note.find("dummy"), std::string::npos);
    std::string why;
    EXPECT_TRUE(audio->PlayEffect(root.Res("Sound/confirm.ogg"), why)) << why;
    EXPECT_TRUE(audio->PlayMusic(root.Res("Music/title.ogg"), true, 0, why)) << why;
    audio->SetVolumes(0, 0);
    root.Write("Res/bad.ogg", "OggS" + std::string(500, '\x01'));
    EXPECT_FALSE(audio->PlayEffect(root.Res("bad.ogg"), why));
    EXPECT_FALSE(why.empty());
    why.clear();
    EXPECT_FALSE(audio->PlayMusic(root.Res("missing.ogg"), true, 100, why));
    EXPECT_FALSE(why.empty());
    // Closing while one piece fades into the next: the waiting timer is
    // taken down before anything is freed.
    EXPECT_TRUE(audio->PlayMusic(root.Res("Music/map190.ogg"), true, 300, why)) << why;
    audio.reset();
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
