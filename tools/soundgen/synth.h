// The instruments of the sound generator: each renders one note (or one
// stroke) into a buffer of mono samples at kRate. Everything is computed
// from the note's own numbers, so the same score always gives the same
// samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 22050;

using Samples = std::vector<float>;

// A small generator of our own for noise, seeded per note so that a note's
// sound does not depend on what was drawn before it.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() {  // -1 .. 1
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>((state_ >> 8) & 0xFFFF) / 32767.5f - 1.0f;
    }

private:
    uint32_t state_;
};

enum class Instrument { Zither, Lute, Flute, Erhu, Drum, WarDrum, Gong, Bell, Block, Count };

// "zither", "lute", "flute", "erhu", "drum", "wardrum", "gong", "bell",
// "block"; false when the name is none of these.
bool InstrumentByName(const std::string& name, Instrument& out);
const char* InstrumentName(Instrument i);

struct Note {
    Instrument instrument = Instrument::Zither;
    double freq = 440.0;    // Hz
    double seconds = 0.5;   // how long it is held (plucked and struck ones ring on past it)
    double velocity = 0.8;  // 0..1
    uint32_t seed = 1;      // for its noise
};

// The samples of one note, from its attack to the end of its ring.
Samples Render(const Note& note);

// Adds `src` times `gain` into `dst` from `offset`; with `wrap`, samples
// past the end come round to the start (a piece that loops), else they are
// dropped.
void Mix(Samples& dst, const Samples& src, long offset, float gain, bool wrap);

// Pieces of the effects: filtered noise, a falling or rising tone.
Samples NoiseBurst(double seconds, double lowpassHz, double decay, uint32_t seed);
Samples Sweep(double fromHz, double toHz, double seconds, double decay);
void Lowpass(Samples& s, double hz);
void FadeEdges(Samples& s, double inSeconds, double outSeconds);

// Scales so that the loudest sample is `peak` (nothing when silent).
void Normalise(Samples& s, float peak);
float Peak(const Samples& s);
float Rms(const Samples& s);

}  // namespace snd
