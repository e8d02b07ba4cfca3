/*
 * Builds the game's short sound effects in code by layering synthesised notes, noise bursts and
 * sweeps. Each effect starts from a silent buffer, mixes its layers in at times given in seconds,
 * and ends in Finish, which fades the edges and sets the loudness. Helpers such as Clash, Thud and
 * Whoosh return raw layers for other effects to mix. Callers reach the effects through a table of
 * names and functions at the end. Seeds are written out as constants, so no layer depends on a
 * clock or on global random state.
 */
#include "effects.h"

#include <cmath>

namespace snd {

namespace {

// Pitches of the scale used by the effects (D pentatonic around D4).
constexpr double kD4 = 293.66, kE4 = 329.63, kFs4 = 369.99, kA4 = 440.0, kB4 = 493.88;

// The length is rounded to whole samples. It is chosen by hand in each effect and must leave room
// for the last layer.
Samples Blank(double seconds) { return Samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f); }

void Put(Samples& out, const Samples& s, double at, float gain) { Mix(out, s, std::lround(at * kRate), gain, false); }

Samples Play(Instrument i, double freq, double seconds, double velocity, uint32_t seed) {
    Note n;
    n.instrument = i;
    n.freq = freq;
    n.seconds = seconds;
    n.velocity = velocity;
    n.seed = seed;
    return Render(n);
}

// A run of notes on one instrument, `step` seconds apart.
void Run(Samples& out, Instrument inst, std::initializer_list<double> freqs, double start, double step, double held,
         float gain) {
    // Each note takes the next seed, 7, 8, 9 and so on, so repeated pitches in a run do not share
    // one. Where held is longer than step, neighbouring notes overlap: Confirm starts its notes
    // 0.07 s apart and holds them 0.1 s.
    uint32_t seed = 7;
    double at = start;
    for (double f : freqs) {
        Put(out, Play(inst, f, held, 0.8, seed++), at, gain);
        at += step;
    }
}

// The fade comes before the level is set, so the peak is measured on what will be heard. Gains
// inside an effect therefore only balance its layers against each other; peak decides how loud it
// is beside other effects.
Samples Finish(Samples s, float peak) {
    FadeEdges(s, 0.001, 0.03);
    Normalise(s, peak);
    return s;
}

// ---- menus and orders ----

Samples Cursor() {
    Samples s = Blank(0.08);
    Put(s, Play(Instrument::Block, 1400, 0.05, 0.6, 1), 0, 1);
    return Finish(s, 0.35f);
}

Samples MenuMove() {
    Samples s = Blank(0.25);
    Put(s, Play(Instrument::Lute, kA4 * 2, 0.05, 0.7, 2), 0, 1);
    return Finish(s, 0.4f);
}

Samples Confirm() {
    Samples s = Blank(0.6);
    Run(s, Instrument::Zither, {kA4, kD4 * 2}, 0, 0.07, 0.1, 1);
    return Finish(s, 0.55f);
}

Samples Back() {
    Samples s = Blank(0.5);
    // The notes of Confirm in reverse order, falling instead of rising. The lowpass dulls them
    // before Finish, so the level is set on the filtered sound.
    Run(s, Instrument::Zither, {kD4 * 2, kA4}, 0, 0.07, 0.1, 1);
    Lowpass(s, 3000);
    return Finish(s, 0.45f);
}

Samples Refused() {
    Samples s = Blank(0.4);
    Put(s, Play(Instrument::Block, 320, 0.05, 0.9, 3), 0, 1);
    // The second knock is slightly lower than the first, 300 against 320 Hz, and comes 0.11 s
    // later.
    Put(s, Play(Instrument::Block, 300, 0.05, 0.9, 4), 0.11, 1);
    Put(s, Play(Instrument::Drum, 110, 0.1, 0.8, 5), 0, 0.8f);
    return Finish(s, 0.55f);
}

Samples Gold() {
    // Coins: small bright rings falling on each other.
    Samples s = Blank(0.7);
    const double at[] = {0.0, 0.05, 0.09, 0.16, 0.21, 0.3};
    const double hz[] = {2300, 2750, 2500, 3100, 2600, 2900};
    // Each ring is quieter than the one before, from a gain of 1.0 down to 0.5 for the sixth. The
    // three uses of i assume that both arrays hold six entries.
    for (int i = 0; i < 6; ++i) Put(s, Play(Instrument::Bell, hz[i], 0.05, 0.6, 10 + i), at[i], 1.0f - 0.1f * i);
    return Finish(s, 0.5f);
}

Samples Food() {
    // Grain poured into a sack: a soft hiss over a dull thump.
    Samples s = Blank(0.8);
    Samples pour = NoiseBurst(0.6, 2500, 0.25, 20);
    // Only the hiss gets these slow edges. Fading the finished mix this way would also soften the
    // start of the drum.
    FadeEdges(pour, 0.08, 0.2);
    Put(s, pour, 0, 0.6f);
    Put(s, Play(Instrument::Drum, 90, 0.1, 0.8, 21), 0.05, 1);
    return Finish(s, 0.5f);
}

Samples MonthEnd() {
    Samples s = Blank(2.5);
    Put(s, Play(Instrument::Gong, 150, 1, 0.6, 30), 0, 0.7f);
    Put(s, Play(Instrument::Bell, kA4 * 2, 0.5, 0.6, 31), 0.15, 0.5f);
    return Finish(s, 0.6f);
}

// ---- calamities and war ----

Samples Flood() {
    Samples s = Blank(2.6);
    Samples rush = NoiseBurst(2.5, 700, 0, 40);
    // Fades of 0.9 and 1.0 s leave 0.6 s of the 2.5 s at full strength, so the water swells and
    // ebbs. The deeper roar below rises faster and dies away longer.
    FadeEdges(rush, 0.9, 1.0);
    Put(s, rush, 0, 1);
    Samples roar = NoiseBurst(2.5, 180, 0, 41);
    FadeEdges(roar, 0.5, 1.2);
    Put(s, roar, 0.05, 2.0f);
    Put(s, Play(Instrument::Gong, 110, 1, 0.5, 42), 0.1, 0.3f);
    return Finish(s, 0.7f);
}

Samples Famine() {
    Samples s = Blank(2.6);
    // The notes start at 0, 0.5, 1.0 and 1.5 s and are held for 0.55 s, so each runs slightly into
    // the next, like one falling phrase.
    Run(s, Instrument::Erhu, {kA4, kFs4, kE4, kD4}, 0, 0.5, 0.55, 1);
    Put(s, Play(Instrument::Drum, 80, 0.2, 0.6, 50), 0, 0.6f);
    return Finish(s, 0.6f);
}

Samples Plague() {
    // Two fiddles a half step apart rub against each other over a low hum.
    Samples s = Blank(2.6);
    Put(s, Play(Instrument::Erhu, kD4, 2.2, 0.7, 60), 0, 1);
    // A half step multiplies the pitch by about 1.0595, giving 311.1 Hz against 293.66 Hz. The
    // difference of some 17 Hz is heard as roughness.
    Put(s, Play(Instrument::Erhu, kD4 * std::pow(2.0, 1 / 12.0), 2.0, 0.6, 61), 0.25, 0.8f);
    Samples hum = NoiseBurst(2.4, 150, 0, 62);
    FadeEdges(hum, 0.5, 0.8);
    Put(s, hum, 0, 1.5f);
    return Finish(s, 0.6f);
}

Samples Unrest() {
    // Shouts of a crowd (bursts of noise) and drums beaten out of time.
    Samples s = Blank(2.2);
    // The gaps vary between 0.12 and 0.35 s so that no steady beat forms.
    const double hits[] = {0.0, 0.21, 0.5, 0.62, 0.97, 1.2, 1.33, 1.6};
    for (int i = 0; i < 8; ++i) {
        Put(s, Play(Instrument::Drum, 120 + 15 * (i % 3), 0.1, 0.8, 70 + i), hits[i], 1);
        // The drum pitch cycles through three values and the shout through four, so no pairing
        // comes back within the eight hits.
        Samples shout = NoiseBurst(0.35, 1200 + 200 * (i % 4), 0.12, 80 + i);
        Put(s, shout, hits[i] + 0.05, 0.4f);
    }
    return Finish(s, 0.65f);
}

Samples WarDeclared() {
    Samples s = Blank(3.0);
    // The first five beats are held back and the sixth, at 0.65 s, is struck at full force; the
    // gong answers at 0.8 s.
    for (int i = 0; i < 6; ++i) Put(s, Play(Instrument::WarDrum, 70, 0.2, i == 5 ? 1.0 : 0.7, 90 + i), 0.13 * i, 1);
    Put(s, Play(Instrument::Gong, 120, 1, 0.9, 97), 0.8, 1);
    return Finish(s, 0.8f);
}

// ---- battle ----

Samples March() {
    Samples s = Blank(1.3);
    for (int i = 0; i < 4; ++i) {
        Put(s, Play(Instrument::Drum, 95, 0.1, 0.7, 100 + i), 0.3 * i, 1);
        // The noise lands 0.01 s after each drum beat, so the two are heard as one footfall.
        Samples tread = NoiseBurst(0.12, 900, 0.04, 110 + i);
        Put(s, tread, 0.3 * i + 0.01, 0.5f);
    }
    return Finish(s, 0.55f);
}

// Returned without Finish, because callers mix it into a larger effect and set the level there. It
// uses seed, seed + 1 and seed + 2, so a caller should keep the next two numbers free. The second
// bell, at 1.31 times the pitch, is not in tune with the first and makes the ring harsh.
Samples Clash(uint32_t seed, double pitch) {
    Samples s = Blank(0.6);
    Put(s, Play(Instrument::Bell, pitch, 0.05, 1, seed), 0, 0.6f);
    Put(s, Play(Instrument::Bell, pitch * 1.31, 0.05, 1, seed + 1), 0.004, 0.5f);
    Put(s, NoiseBurst(0.15, 5000, 0.03, seed + 2), 0, 0.8f);
    return s;
}

Samples Thud(uint32_t seed) {
    Samples s = Blank(0.4);
    Put(s, Play(Instrument::Drum, 85, 0.1, 1, seed), 0, 1);
    return s;
}

Samples Whoosh(double seconds, double fromHz, double toHz, uint32_t seed) {
    // A lowpass that sweeps gives the rush of something passing.
    const Samples raw = NoiseBurst(seconds, 8000, 0, seed);
    Samples w(raw.size());
    double y = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(raw.size());
        // The cutoff moves by equal ratios, as the ear hears pitch: from 600 to 3000 Hz it stands
        // at about 1342 Hz halfway, not 1800. Both frequencies must be above zero.
        const double hz = fromHz * std::pow(toHz / fromHz, t);
        // Coefficient of a one-pole lowpass for the current cutoff, worked out again for each
        // sample. It stays between 0 and 1, so y moves towards the input without overshooting.
        const double a = 1.0 - std::exp(-6.2831853 * hz / kRate);
        y += a * (raw[i] - y);
        // Half a sine wave shapes the loudness: silent at the start, full in the middle and almost
        // silent at the end, so no other fade is needed.
        w[i] = static_cast<float>(y * std::sin(3.14159265 * t));
    }
    return w;
}

Samples BlowInfantry() {
    Samples s = Clash(120, 1900);
    Put(s, Thud(125), 0.02, 0.6f);
    return Finish(s, 0.7f);
}

Samples BlowSpear() {
    Samples s = Blank(0.6);
    Put(s, Whoosh(0.18, 600, 3000, 130), 0, 1.5f);
    // The blow lands just before the 0.18 s rush ends, so the thrust runs into the hit without a
    // gap.
    Put(s, Thud(131), 0.16, 1);
    Put(s, Clash(132, 2400), 0.17, 0.4f);
    return Finish(s, 0.7f);
}

Samples BlowArcher() {
    Samples s = Blank(0.6);
    Put(s, Play(Instrument::Lute, 110, 0.1, 1, 140), 0, 1);  // the bowstring
    Put(s, Whoosh(0.2, 2000, 5000, 141), 0.03, 1.2f);
    Put(s, Thud(142), 0.25, 0.6f);
    return Finish(s, 0.7f);
}

Samples BlowNavy() {
    Samples s = Blank(0.8);
    Put(s, NoiseBurst(0.5, 1800, 0.15, 150), 0, 1);  // the splash
    Put(s, Thud(151), 0.02, 0.8f);
    Put(s, Clash(152, 1600), 0.05, 0.4f);
    return Finish(s, 0.7f);
}

Samples BlowCavalry() {
    Samples s = Blank(0.8);
    // Two pairs of hoofbeats, 0.07 s apart within a pair, with a longer gap between the pairs; the
    // clash follows at 0.33 s.
    const double hooves[] = {0, 0.07, 0.18, 0.25};
    for (int i = 0; i < 4; ++i)
        Put(s, Play(Instrument::Block, 260 + 30 * (i % 2), 0.05, 0.9, 160 + i), hooves[i], 0.8f);
    Put(s, Clash(165, 2100), 0.33, 1);
    return Finish(s, 0.7f);
}

Samples BlowStrategist() {
    Samples s = Blank(0.9);
    Put(s, Play(Instrument::Bell, kB4 * 2, 0.2, 0.8, 170), 0, 0.6f);
    Put(s, Whoosh(0.4, 300, 2500, 171), 0.05, 1.3f);
    Put(s, Thud(172), 0.4, 0.7f);
    return Finish(s, 0.65f);
}

Samples Arrows() {
    Samples s = Blank(1.1);
    for (int i = 0; i < 5; ++i) {
        Put(s, Whoosh(0.35, 4000, 1500, 180 + i), 0.09 * i, 1);
        // A faint whistle under each rush. Every arrow starts lower than the last, from 2600 down
        // to 2000 for the fifth, so the volley does not sound like one arrow repeated.
        Put(s, Sweep(2600 - 150 * i, 1500 - 80 * i, 0.3, 0), 0.09 * i, 0.08f);
    }
    return Finish(s, 0.65f);
}

Samples Fire() {
    Samples s = Blank(2.0);
    Samples roar = NoiseBurst(2.0, 400, 0, 190);
    FadeEdges(roar, 0.3, 0.6);
    Put(s, roar, 0, 2);
    Noise pops(191);
    for (int i = 0; i < 24; ++i) {
        // A draw in -1..1 becomes 0..1, which puts the crackles between 0.05 and 1.75 s, inside
        // the two-second buffer.
        const double at = 0.05 + 1.7 * (0.5 + 0.5 * pops.Next());
        Put(s, NoiseBurst(0.02, 6000, 0.004, 200 + i), at, 0.9f);
    }
    return Finish(s, 0.65f);
}

Samples Water() {
    Samples s = Blank(2.0);
    for (int wave = 0; wave < 2; ++wave) {
        Samples w = NoiseBurst(1.1, 900, 0, 230 + wave);
        FadeEdges(w, 0.5, 0.5);
        // The second wave starts at 0.8 s while the first, 1.1 s long, is still fading, so the
        // sound never drops out between them.
        Put(s, w, 0.8 * wave, 1);
    }
    return Finish(s, 0.6f);
}

Samples Rockfall() {
    Samples s = Blank(2.0);
    Samples rumble = NoiseBurst(1.8, 120, 0, 240);
    FadeEdges(rumble, 0.1, 0.9);
    Put(s, rumble, 0, 3);
    Noise when(241);
    for (int i = 0; i < 12; ++i) {
        // Drum and block share the same moment, so each rock is heard as a thump with a knock on
        // top. The last can fall at 1.3 s, which leaves time for it to ring out.
        const double at = 0.1 + 1.2 * (0.5 + 0.5 * when.Next());
        Put(s, Play(Instrument::Drum, 60 + 10 * (i % 4), 0.1, 0.9, 250 + i), at, 0.7f);
        Put(s, Play(Instrument::Block, 180 + 40 * (i % 3), 0.05, 0.7, 270 + i), at, 0.3f);
    }
    return Finish(s, 0.75f);
}

Samples Chime() {
    Samples s = Blank(1.6);
    Run(s, Instrument::Bell, {kD4 * 2, kE4 * 2, kA4 * 2, kB4 * 2}, 0, 0.09, 0.3, 1);
    return Finish(s, 0.55f);
}

Samples UnitBeaten() {
    Samples s = Blank(1.4);
    Put(s, Play(Instrument::WarDrum, 65, 0.3, 1, 280), 0, 1);
    Put(s, Sweep(300, 120, 0.7, 0.5), 0.05, 0.25f);
    // Halving the pitches drops the notes an octave, to 220, 185 and about 147 Hz.
    Run(s, Instrument::Zither, {kA4 / 2, kFs4 / 2, kD4 / 2}, 0.2, 0.16, 0.2, 0.7f);
    return Finish(s, 0.65f);
}

Samples LeaderFalls() {
    Samples s = Blank(3.0);
    Put(s, Play(Instrument::Gong, 95, 1, 1, 290), 0, 1);
    Run(s, Instrument::Erhu, {kA4, kE4, kD4}, 0.3, 0.55, 0.6, 0.7f);
    return Finish(s, 0.75f);
}

Samples Victory() {
    Samples s = Blank(2.2);
    for (int i = 0; i < 3; ++i) Put(s, Play(Instrument::WarDrum, 80, 0.1, 0.9, 300 + i), 0.14 * i, 0.9f);
    // The bells begin at 0.42 s, exactly where a fourth drum beat would fall, and keep the same
    // 0.14 s spacing.
    Run(s, Instrument::Bell, {kD4 * 2, kA4 * 2, kD4 * 4}, 0.42, 0.14, 0.4, 0.8f);
    Put(s, Play(Instrument::Gong, 160, 1, 0.7, 310), 0.42, 0.4f);
    return Finish(s, 0.75f);
}

Samples Defeat() {
    Samples s = Blank(2.8);
    Put(s, Play(Instrument::Gong, 80, 1, 0.9, 320), 0, 0.8f);
    Run(s, Instrument::Zither, {kB4 / 2, kA4 / 2, kFs4 / 2, kE4 / 2, kD4 / 2}, 0.2, 0.22, 0.3, 0.8f);
    return Finish(s, 0.7f);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. It holds functions, not samples: nothing is rendered until a caller runs an entry.
// A new effect needs a line here to be found.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> kAll = {
        {"cursor", Cursor},
        {"menu_move", MenuMove},
        {"confirm", Confirm},
        {"back", Back},
        {"refused", Refused},
        {"gold", Gold},
        {"food", Food},
        {"month_end", MonthEnd},
        {"flood", Flood},
        {"famine", Famine},
        {"plague", Plague},
        {"unrest", Unrest},
        {"war_declared", WarDeclared},
        {"march", March},
        {"blow_infantry", BlowInfantry},
        {"blow_spear", BlowSpear},
        {"blow_archer", BlowArcher},
        {"blow_navy", BlowNavy},
        {"blow_cavalry", BlowCavalry},
        {"blow_strategist", BlowStrategist},
        {"arrows", Arrows},
        {"fire", Fire},
        {"water", Water},
        {"rockfall", Rockfall},
        {"chime", Chime},
        {"unit_beaten", UnitBeaten},
        {"leader_falls", LeaderFalls},
        {"victory", Victory},
        {"defeat", Defeat},
    };
    return kAll;
}

}  // namespace snd
