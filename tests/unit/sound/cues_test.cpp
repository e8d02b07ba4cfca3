// The cue table on a mixer that only records what it is asked: which file
// each cue plays, a piece not restarted, a missing or damaged file logged
// once and that cue left silent, and a device that will not open.
#include <gtest/gtest.h>

#include <filesystem>

#include "fresh_process.h"
#include "platform/platform.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"

namespace fs = std::filesystem;

namespace {

class RecordingAudio final : public plat::Audio {
public:
    bool Open(std::string& note) override {
        ++opened;
        if (!device) note = "no device here";
        return device;
    }
    bool PlayMusic(const std::string& path, bool loop, int, std::string& why) override {
        music.push_back(path + (loop ? " loop" : " once"));
        if (!decodes) why = "cannot decode";
        return decodes;
    }
    void StopMusic(int) override { ++stops; }
    bool PlayEffect(const std::string& path, std::string& why) override {
        effects.push_back(path);
        if (!decodes) why = "cannot decode";
        return decodes;
    }
    void SetVolumes(int m, int e) override { volumes = {m, e}; }

    bool device = true, decodes = true;
    int opened = 0, stops = 0;
    std::vector<std::string> music, effects;
    // Starts at a pair no test sets, so volumes that were never passed on can't be mistaken for
    // the 0, 0 of a mute.
    std::pair<int, int> volumes{-1, -1};
};

class SoundCues : public ::testing::Test {
protected:
    void SetUp() override { kvtest::StartAfresh(root); }
    // The mixer is a member of the fixture while the game holds a plain pointer to it, so it is
    // detached here, before the fixture and the mixer are destroyed.
    void TearDown() override { kv::UseAudio(nullptr); }

    // Res/Sound and Res/Music of this root's own, holding copies of the
    // generated files, so a case can break one of them.
    void OwnSoundFolders() {
        for (const char* dir : {"Sound", "Music"}) {
            const fs::path mine = root.Res(dir);
            // This is remove and not remove_all: if the path is a link, only the link goes and the
            // files behind it stay whole. It throws on a folder that still has files in it, so
            // call this helper once per root, before a case breaks anything.
            fs::remove(mine);
            fs::create_directories(mine);
            for (const auto& e : fs::directory_iterator(kvtest::GeneratedRes() + "/" + dir))
                fs::copy_file(e.path(), mine / e.path().filename());
        }
    }
    static bool EndsWith(const std::string& s, const std::string& tail) {
        // The size test has to come first: with a tail longer than s the subtraction would wrap
        // round and compare would throw.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    kvtest::TempRoot root;
    RecordingAudio audio;
};

TEST_F(SoundCues, CuesPlayTheirFilesAndAPieceOnIsNotRestarted) {
    kv::UseAudio(&audio);
    kv::PlayMusic(kv::MusicCue::Title);
    kv::PlayMusic(kv::MusicCue::Title);
    kv::PlayMusic(kv::MusicCue::BattleWon);
    kv::PlayEffect(kv::SoundCue::Confirm);
    // Three requests make two starts, since the second Title asks for the piece already on.
    // BattleWon takes over at once because a looping piece is not held to its end.
    ASSERT_EQ(audio.music.size(), 2u);
    EXPECT_TRUE(EndsWith(audio.music[0], "/Res/Music/title.ogg loop")) << audio.music[0];
    EXPECT_TRUE(EndsWith(audio.music[1], "/Res/Music/battle_won.ogg once")) << audio.music[1];
    ASSERT_EQ(audio.effects.size(), 1u);
    EXPECT_TRUE(EndsWith(audio.effects[0], "/Res/Sound/confirm.ogg"));
    EXPECT_EQ(audio.opened, 1);
    EXPECT_EQ(kv::AudioHeard().music, kv::MusicCue::BattleWon);
    EXPECT_TRUE(kv::AudioHeard().notes.empty());
}

TEST_F(SoundCues, TheRecordKeepsTheLastEffectsInOrder) {
    kv::UseAudio(nullptr);  // silent: still recorded for the dump
    // Odd steps play Cursor and even ones Gold, so step 19 leaves Cursor last with Gold from step
    // 18 before it. The count covers all 20 requests while the list is capped, and the size check
    // below needs kRecentEffects to be no more than 20.
    for (int i = 0; i < 20; ++i) kv::PlayEffect(i % 2 ? kv::SoundCue::Cursor : kv::SoundCue::Gold);
    const kv::AudioRecord& r = kv::AudioHeard();
    EXPECT_EQ(r.effectCount, 20u);
    ASSERT_EQ(r.recent.size(), kv::kRecentEffects);
    EXPECT_EQ(r.recent.back(), kv::SoundCue::Cursor);
    EXPECT_EQ(r.recent[r.recent.size() - 2], kv::SoundCue::Gold);
}

TEST_F(SoundCues, AMissingOrDamagedFileIsLoggedOnceAndItsCueStaysSilent) {
    OwnSoundFolders();
    fs::remove(root.Res("Sound/cursor.ogg"));
    root.Write("Res/Sound/gold.ogg", std::string(200, 'x'));  // not an Ogg stream
    root.Write("Res/Music/map190.ogg", "OggS");               // cut short
    kv::UseAudio(&audio);
    // Three rounds show that a fault is logged once: a note for each failure would make seven with
    // the music below, not three. The notes come in the order the faults are met, so cursor stands
    // before gold and map190 is last.
    for (int i = 0; i < 3; ++i) {
        kv::PlayEffect(kv::SoundCue::Cursor);
        kv::PlayEffect(kv::SoundCue::Gold);
        kv::PlayEffect(kv::SoundCue::Confirm);
    }
    kv::PlayMusic(kv::MusicCue::Map190);
    const auto& notes = kv::AudioHeard().notes;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_NE(notes[0].find("cursor missing"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("gold damaged"), std::string::npos) << notes[1];
    EXPECT_NE(notes[2].find("map190 damaged"), std::string::npos) << notes[2];
    // Only the good file went to the mixer; the broken piece stops the music.
    EXPECT_EQ(audio.effects.size(), 3u);
    EXPECT_TRUE(audio.music.empty());
    EXPECT_EQ(audio.stops, 1);
    // The dump still says what was asked for.
    EXPECT_EQ(kv::AudioHeard().effectCount, 9u);
    EXPECT_EQ(kv::AudioHeard().music, kv::MusicCue::Map190);
}

TEST_F(SoundCues, AFileTheDecoderRefusesIsLoggedAndNotTriedAgain) {
    // The file on disk is whole here, so it gets as far as the mixer, and the refusal comes from
    // there. The recorder counts refused attempts too, so a single entry after two requests shows
    // that the second was stopped before the mixer.
    audio.decodes = false;
    kv::UseAudio(&audio);
    kv::PlayEffect(kv::SoundCue::Fire);
    kv::PlayEffect(kv::SoundCue::Fire);
    EXPECT_EQ(audio.effects.size(), 1u);
    ASSERT_EQ(kv::AudioHeard().notes.size(), 1u);
    EXPECT_NE(kv::AudioHeard().notes[0].find("fire did not play (cannot decode)"), std::string::npos);
}

TEST_F(SoundCues, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
    audio.device = false;
    kv::UseAudio(&audio);
    kv::PlayMusic(kv::MusicCue::Title);
    kv::PlayEffect(kv::SoundCue::Confirm);
    EXPECT_TRUE(audio.music.empty());
    EXPECT_TRUE(audio.effects.empty());
    ASSERT_EQ(kv::AudioHeard().notes.size(), 1u);
    // The mixer's own words from Open become the note. Two requests leave just one, and the music
    // asked for is still recorded.
    EXPECT_EQ(kv::AudioHeard().notes[0], "no device here");
    EXPECT_FALSE(kv::AudioHeard().device);
    EXPECT_EQ(kv::AudioHeard().music, kv::MusicCue::Title);
}

TEST_F(SoundCues, MuteSilencesBothAndIsKeptInTheSettings) {
    // These two are changed in memory only. UseAudio hands them to the mixer at once, and
    // LoadSettings below replaces them, which is why the last check sees other numbers than 40 and
    // 60.
    kv::Config().musicVolume = 40;
    kv::Config().effectVolume = 60;
    kv::UseAudio(&audio);
    EXPECT_EQ(audio.volumes, std::make_pair(40, 60));
    kv::ToggleMute();
    EXPECT_EQ(audio.volumes, std::make_pair(0, 0));
    kv::PlayEffect(kv::SoundCue::Confirm);
    EXPECT_TRUE(audio.effects.empty());
    kv::LoadSettings();
    EXPECT_EQ(kv::Config().mute, 1);
    kv::ToggleMute();
    EXPECT_EQ(audio.volumes, std::make_pair(70, 80));  // the defaults, read back above
}

TEST_F(SoundCues, AShortPieceIsHeardOutBeforeTheMapMusicComesBack) {
    // Holding a piece depends on time, so the test brings a headless platform whose clock it moves
    // with Sleep. The canvas has to be given it before any music is played.
    auto clock = plat::MakeHeadlessPlatform();
    kv::InitCanvas(clock.get());
    kv::UseAudio(&audio);
    kv::PlayMusic(kv::MusicCue::BattleWon);
    kv::PlayMusic(kv::MusicCue::Map198);  // the map is drawn again at once
    EXPECT_EQ(kv::AudioHeard().music, kv::MusicCue::BattleWon);
    EXPECT_EQ(kv::AudioHeard().queued, kv::MusicCue::Map198);
    // The two sleeps bracket the end of the hold: the first stops 100 ms short of it, the second
    // lands 100 ms past it. The queued piece is started from ServiceAudio, so each sleep is
    // followed by a call to it.
    clock->Sleep(static_cast<int>(kv::CueHoldMs(kv::MusicCue::BattleWon)) - 100);
    kv::ServiceAudio();
    EXPECT_EQ(audio.music.size(), 1u);
    clock->Sleep(200);
    kv::ServiceAudio();
    EXPECT_EQ(kv::AudioHeard().music, kv::MusicCue::Map198);
    ASSERT_EQ(audio.music.size(), 2u);
    EXPECT_TRUE(EndsWith(audio.music[1], "map198.ogg loop"));
    // A battle does not wait for the piece before it.
    kv::PlayMusic(kv::MusicCue::CityTaken);
    kv::PlayMusic(kv::MusicCue::Battle);
    EXPECT_EQ(kv::AudioHeard().music, kv::MusicCue::Battle);
    // The canvas was given a plain pointer to the local clock, so it is reset before clock goes
    // out of scope.
    kv::ResetCanvas();
}

TEST(SoundTables, IndexesOutOfRangeFallBack) {
    struct Case {
        kv::SoundCue got, want;
    };
    const Case cases[] = {
        {kv::BlowSound(0), kv::SoundCue::BlowInfantry}, {kv::BlowSound(4), kv::SoundCue::BlowCavalry},
        {kv::BlowSound(6), kv::SoundCue::BlowInfantry}, {kv::BlowSound(-1), kv::SoundCue::BlowInfantry},
        {kv::CalamitySound(2), kv::SoundCue::Flood},    {kv::CalamitySound(4), kv::SoundCue::Unrest},
        {kv::CalamitySound(0), kv::SoundCue::Famine},   {kv::StratagemSound(0), kv::SoundCue::Fire},
        {kv::StratagemSound(17), kv::SoundCue::Water},  {kv::StratagemSound(25), kv::SoundCue::Chime},
    };
    // The wanted cue's name is added to the message because the enum values alone would not say
    // which row failed.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << kv::CueName(c.want);
    EXPECT_EQ(kv::MapMusic(3), kv::MusicCue::Map225);
    EXPECT_EQ(kv::MapMusic(4), kv::MusicCue::Map190);
}

}  // namespace
