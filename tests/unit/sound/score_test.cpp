/*
 * Puts short scores, written as text, through ParseScore and checks the notes, the form and the
 * error messages that come out. Parsed scores then go on to Vary, for ornaments, and to
 * RenderScore, for samples. Nearly all the texts begin with the same four header lines, which fix
 * the pitch of degree 1 at 440 Hz and make one beat last one second, so beats can be read as
 * seconds. The tests share no state beyond that text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "score.h"

namespace {

snd::Score Parse(const std::string& text) {
    snd::Score s;
    std::string error;
    // EXPECT and not ASSERT, as ASSERT can't be used in a function that returns a value. After a
    // failed parse the caller goes on with whatever the score holds.
    EXPECT_TRUE(snd::ParseScore(text, s, error)) << error;
    return s;
}

const char* const kHead = "piece t\nloop yes\ntempo 60\ntonic A4\n";

TEST(ScoreText, NotesLandOnTheirBeatsAndPitches) {
    const snd::Score s = Parse(std::string(kHead) +
                               "section A\n"
                               "  flute: 1 - 5_ 6_. | 1'+3' 0 #4, >2__ 0*2 # a comment\n"
                               "form A\n");
    ASSERT_EQ(s.sections.size(), 1u);
    const snd::Part& p = s.sections[0].parts[0];
    // Rests take up time but make no note, and the chord makes two notes on one beat.
    ASSERT_EQ(p.notes.size(), 7u);
    struct Expect {
        double beat, beats, hz;
    };
    const Expect want[] = {
        {0, 2, 440.0},         // 1 held by -
        {2, 0.5, 659.26},      // 5_
        {2.5, 0.75, 739.99},   // 6_.
        {3.25, 1, 880.0},      // 1' ...
        {3.25, 1, 1108.73},    // ... with 3'
        {5.25, 1, 311.13},     // #4, after a rest
        {6.25, 0.25, 493.88},  // >2__
    };
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_DOUBLE_EQ(p.notes[i].beat, want[i].beat) << i;
        EXPECT_DOUBLE_EQ(p.notes[i].beats, want[i].beats) << i;
        EXPECT_NEAR(p.notes[i].freq, want[i].hz, 0.01) << i;
    }
    EXPECT_DOUBLE_EQ(p.notes[6].velocity, 1.0);
    // The last note ends at 6.5, and the closing rest 0*2 adds two beats to the part's length.
    EXPECT_DOUBLE_EQ(p.beats, 8.5);
}

TEST(ScoreText, FormRepeatsShortPartsAndSwapsInstruments) {
    const snd::Score s = Parse(std::string(kHead) +
                               "section A\n  flute: 1 2 3 5\n  drum: 1 0\nsection B\n  erhu: 6 - - -\n"
                               "form A B/erhu=zither A\n");
    // Each section lasts 4 beats and the form plays three of them. In A the drum has only 2 beats,
    // so it is played twice to fill the flute's 4.
    EXPECT_DOUBLE_EQ(snd::FormBeats(s), 12);
    ASSERT_EQ(s.form.size(), 3u);
    ASSERT_EQ(s.form[1].swaps.size(), 1u);
    EXPECT_EQ(s.form[1].swaps[0].second, snd::Instrument::Zither);
    // A loop is exactly its form long: 12 beats at 60 a minute.
    EXPECT_EQ(snd::RenderScore(s).size(), static_cast<size_t>(12 * snd::kRate));
}

TEST(ScoreText, MistakesNameTheirLine) {
    struct Case {
        const char* body;
        const char* says;
    };
    // In the first case the drum's 2 beats don't go evenly into the flute's 3, so it can't be
    // repeated to fit.
    const Case cases[] = {
        {"section A\n  flute: 1 2 3\n  drum: 1 0\nform A\n", "section A: the drum part"},
        {"section A\n  harp: 1\nform A\n", "line 6: no instrument 'harp'"},
        {"section A\n  flute: - 1\nform A\n", "line 6: a - holds nothing"},
        {"section A\n  flute: 8\nform A\n", "line 6: not a note: '8'"},
        {"section A\n  flute: 1\nform A C\n", "line 7: no section 'C'"},
        {"section A\n  flute: 1\nform A/flute=harp\n", "line 7: not a swap"},
        {"  flute: 1\n", "line 5: a part before any section"},
        {"section A\n  flute: 1\n", "the piece has no form"},
        {"tonic H4\nsection A\n  flute: 1\nform A\n", "line 5: not a pitch"},
    };
    for (const Case& c : cases) {
        snd::Score s;
        std::string error;
        EXPECT_FALSE(snd::ParseScore(std::string(kHead) + c.body, s, error)) << c.body;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// A tune that comes back with /vary is ornamented, stays in the five-tone
// scale and in its length, and is ornamented the same way on every run.
TEST(ScoreText, AVariedTuneKeepsItsScaleAndLength) {
    const snd::Score s = Parse(std::string(kHead) +
                               "section A\n  flute: 1 - 3 5 | 6 - 5 3 | 2 3 5 6 | 1' - - - |\n"
                               "  drum: 1, 0\nform A A/vary\n");
    EXPECT_TRUE(s.form[1].vary);
    const snd::Part& tune = s.sections[0].parts[0];
    // A seed may leave the number of notes as it was, so it is enough that one of the eight
    // changes it.
    bool changed = false;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        const snd::Part v = snd::Vary(tune, s.tonic, seed);
        changed = changed || v.notes.size() != tune.notes.size();
        double end = 0, held = 0;
        for (const snd::ScoreNote& n : v.notes) {
            const int semis = static_cast<int>(std::lround(12 * std::log2(n.freq / s.tonic)));
            // The second +12 and % bring notes below the tonic into 0 to 11: -3 semitones becomes
            // 9, the sixth degree an octave down.
            const int in = ((semis % 12) + 12) % 12;
            EXPECT_TRUE(in == 0 || in == 2 || in == 4 || in == 7 || in == 9) << "out of the scale: " << semis;
            end = std::max(end, n.beat + n.beats);
            held += n.beats;
        }
        EXPECT_DOUBLE_EQ(end, 16) << seed;
        EXPECT_DOUBLE_EQ(held, 16) << seed;  // no gap, no overlap
        EXPECT_EQ(snd::Vary(tune, s.tonic, seed).notes.size(), v.notes.size());
    }
    EXPECT_TRUE(changed);
}

// A note that rings past the end of a looping piece comes round to its
// start, so the piece joins itself without a gap; a piece that ends keeps
// the ring and fades out to silence.
TEST(ScoreText, RingsWrapInALoopAndFadeInAPieceThatEnds) {
    const std::string body = "section A\n  gong: 0 0 0 1,\nform A\n";
    snd::Score loop = Parse(std::string(kHead) + body);
    const snd::Samples l = snd::RenderScore(loop);
    float startLoop = 0;
    // The gong is struck on the fourth beat, three seconds in, and rests come before it. Sound in
    // the first half second can therefore only be its ring, carried round from the end.
    for (int i = 0; i < snd::kRate / 2; ++i) startLoop = std::max(startLoop, std::fabs(l[static_cast<size_t>(i)]));
    EXPECT_GT(startLoop, 0.05f);

    snd::Score once = Parse("piece t\nloop no\ntempo 60\ntonic A4\n" + body);
    const snd::Samples o = snd::RenderScore(once);
    // The piece that ends is longer by the ring kept after its last beat, and it opens on true
    // silence because nothing is carried round.
    EXPECT_GT(o.size(), l.size());
    EXPECT_FLOAT_EQ(o[0], 0.0f);
    EXPECT_LT(std::fabs(o.back()), 1e-4f);
}

}  // namespace
