// What the sound generator made into Res/: every file the game asks for,
// each decoding to the length and loudness the manifest claims, the
// looping pieces joining without a click, and the same bytes on every run.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "temp_root.h"
#include "toolkit/sound.h"

namespace fs = std::filesystem;

namespace {

struct Claim {
    double seconds = 0, peakDb = 0, rmsDb = 0;
    bool loops = false;
};

std::map<std::string, Claim> Manifest(const std::string& res) {
    std::map<std::string, Claim> m;
    std::ifstream in(res + "/Sound/manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream w(line);
        std::string file;
        Claim c;
        int loops = 0;
        w >> file >> c.seconds >> c.peakDb >> c.rmsDb >> loops;
        c.loops = loops == 1;
        m[file] = c;
    }
    return m;
}

struct Decoded {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> pcm;
};

Decoded Decode(const std::string& path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return d;
    const vorbis_info* vi = ov_info(&vf, -1);
    d.channels = vi->channels;
    d.rate = vi->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return d;
        }
        if (n == 0) break;
        d.pcm.insert(d.pcm.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    d.ok = true;
    return d;
}

double Db(double v) { return v > 0 ? 20 * std::log10(v) : -120; }

TEST(GeneratedSound, EveryCueHasAFileTheManifestDescribes) {
    const auto m = Manifest(kvtest::GeneratedRes());
    for (int i = 1; i < static_cast<int>(kv::MusicCue::Count); ++i) {
        const auto cue = static_cast<kv::MusicCue>(i);
        const auto it = m.find(std::string("Music/") + kv::CueName(cue) + ".ogg");
        ASSERT_NE(it, m.end()) << kv::CueName(cue);
        EXPECT_EQ(it->second.loops, kv::CueLoops(cue)) << kv::CueName(cue);
        // A short piece is held against the next music for as long as it is.
        if (!it->second.loops) {
            EXPECT_NEAR(kv::CueHoldMs(cue) / 1000.0, it->second.seconds, 0.5) << kv::CueName(cue);
        }
    }
    for (int i = 0; i < static_cast<int>(kv::SoundCue::Count); ++i) {
        const auto cue = static_cast<kv::SoundCue>(i);
        EXPECT_EQ(m.count(std::string("Sound/") + kv::CueName(cue) + ".ogg"), 1u) << kv::CueName(cue);
    }
    // Each period's map music plays two minutes before it comes round.
    for (const char* map : {"map190", "map198", "map208", "map225"})
        EXPECT_GE(m.at(std::string("Music/") + map + ".ogg").seconds, 120.0) << map;
}

TEST(GeneratedSound, EveryFileDecodesToWhatItClaims) {
    const std::string res = kvtest::GeneratedRes();
    uintmax_t bytes = 0;
    for (const auto& [file, claim] : Manifest(res)) {
        SCOPED_TRACE(file);
        bytes += fs::file_size(res + "/" + file);
        const Decoded d = Decode(res + "/" + file);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.channels, 1);
        EXPECT_EQ(d.rate, 22050);
        EXPECT_NEAR(static_cast<double>(d.pcm.size()) / d.rate, claim.seconds, 0.002);
        double peak = 0, sum = 0;
        for (float v : d.pcm) {
            peak = std::max(peak, static_cast<double>(std::fabs(v)));
            sum += static_cast<double>(v) * v;
        }
        // The encoder moves the loudness a little, never by much, and never
        // up into clipping.
        EXPECT_NEAR(Db(peak), claim.peakDb, 2.0);
        EXPECT_LT(peak, 1.0);
        EXPECT_NEAR(Db(std::sqrt(sum / static_cast<double>(d.pcm.size()))), claim.rmsDb, 1.0);
        EXPECT_GT(claim.rmsDb, -40.0);  // nothing is made nearly silent
        if (claim.loops) {
            // The last sample runs on into the first as smoothly as the
            // piece moves almost anywhere else: no click at the joint.
            std::vector<float> steps(d.pcm.size() - 1);
            for (size_t i = 1; i < d.pcm.size(); ++i) steps[i - 1] = std::fabs(d.pcm[i] - d.pcm[i - 1]);
            const size_t at = steps.size() * 99 / 100;
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(at), steps.end());
            EXPECT_LE(std::fabs(d.pcm.front() - d.pcm.back()), steps[at]) << "the loop clicks";
        }
    }
    EXPECT_LT(bytes, 15u << 20);
}

TEST(GeneratedSound, TheGeneratorMakesTheSameBytesEveryRun) {
    kvtest::TempRoot a(false), b(false);
    const std::string pick = " --only title --only battle_won --only cursor --only arrows --quiet";
    for (const kvtest::TempRoot* r : {&a, &b}) {
        const std::string cmd =
            std::string(KELVARIN_SOUNDGEN) + " " + r->path() + "/Res --music " + KELVARIN_MUSIC_DIR + pick;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    for (const char* f : {"Music/title.ogg", "Music/battle_won.ogg", "Sound/cursor.ogg", "Sound/arrows.ogg"}) {
        const std::string first = a.Read(std::string("Res/") + f);
        EXPECT_FALSE(first.empty()) << f;
        EXPECT_EQ(first, b.Read(std::string("Res/") + f)) << f;
        // And the same as the build made.
        std::ifstream built(kvtest::GeneratedRes() + "/" + f, std::ios::binary);
        EXPECT_EQ(first, std::string(std::istreambuf_iterator<char>(built), {})) << f;
    }
}

}  // namespace
