#include "synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

struct NamedInstrument {
    const char* name;
    Instrument instrument;
};
const NamedInstrument kInstruments[] = {
    {"zither", Instrument::Zither}, {"lute", Instrument::Lute}, {"flute", Instrument::Flute},
    {"erhu", Instrument::Erhu},     {"drum", Instrument::Drum}, {"wardrum", Instrument::WarDrum},
    {"gong", Instrument::Gong},     {"bell", Instrument::Bell}, {"block", Instrument::Block},
};

long Count(double seconds) { return std::max(1L, static_cast<long>(std::lround(seconds * kRate))); }

// A short rise and a fall at the ends of an envelope, so no note starts or
// stops on a step.
double Edge(long i, long n, double attack, double release) {
    const double t = static_cast<double>(i) / kRate;
    const double left = static_cast<double>(n - i) / kRate;
    double e = 1.0;
    if (attack > 0 && t < attack) e *= t / attack;
    if (release > 0 && left < release) e *= std::max(0.0, left / release);
    return e;
}

// Plucked strings: a delay line of one period, filled with a burst of
// noise and averaged on every pass, loses its highs as it rings. `damping`
// sets how fast the whole string dies, `bright` how much of the pick's
// edge is left in the first burst.
Samples Pluck(const Note& n, double ringSeconds, double damping, double bright) {
    const long total = Count(n.seconds + ringSeconds);
    Samples out(static_cast<size_t>(total));
    const double period = kRate / n.freq;
    const int len = std::max(2, static_cast<int>(period) + 2);
    std::vector<double> line(static_cast<size_t>(len));
    Noise noise(n.seed);
    double prev = 0;
    for (int i = 0; i < len; ++i) {
        const double r = noise.Next();
        prev = bright * r + (1.0 - bright) * prev;  // a softer pick is a smoother burst
        line[static_cast<size_t>(i)] = prev;
    }
    // Reading one period behind the write head, by linear interpolation,
    // keeps high notes in tune.
    const double frac = period - std::floor(period);
    const int whole = static_cast<int>(std::floor(period));
    const double loss = std::pow(0.5, 1.0 / (damping * n.freq));  // half the level every `damping` seconds
    int write = 0;
    double last = 0;
    for (long i = 0; i < total; ++i) {
        const int a = (write - whole + len) % len;
        const int b = (a - 1 + len) % len;
        const double delayed = (1.0 - frac) * line[static_cast<size_t>(a)] + frac * line[static_cast<size_t>(b)];
        const double filtered = loss * 0.5 * (delayed + last);
        last = delayed;
        line[static_cast<size_t>(write)] = filtered;
        write = (write + 1) % len;
        out[static_cast<size_t>(i)] = static_cast<float>(filtered * Edge(i, total, 0.001, 0.05));
    }
    // The noise burst has no mean of zero; take the offset out.
    double mean = 0;
    for (float v : out) mean += v;
    mean /= static_cast<double>(total);
    for (long i = 0; i < total; ++i)
        out[static_cast<size_t>(i)] -= static_cast<float>(mean * Edge(i, total, 0.01, 0.05));
    return out;
}

// A bamboo flute: a nearly pure tone with a little of its octave and
// twelfth, breath noise around the tone, and vibrato that grows as the
// note is held.
Samples Flute(const Note& n) {
    const long total = Count(n.seconds + 0.08);
    Samples out(static_cast<size_t>(total));
    Noise noise(n.seed);
    double phase = 0, breath = 0;
    for (long i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double vib = std::min(1.0, std::max(0.0, (t - 0.25) / 0.4)) * 0.006;
        phase += kTwoPi * n.freq * (1.0 + vib * std::sin(kTwoPi * 5.2 * t)) / kRate;
        breath = 0.92 * breath + 0.08 * noise.Next();
        const double tone = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        const double chiff = std::exp(-t * 30.0) * 0.5;  // the puff of the attack
        out[static_cast<size_t>(i)] =
            static_cast<float>((tone * 0.8 + breath * (0.6 + chiff * 4.0)) * Edge(i, total, 0.05, 0.09));
    }
    return out;
}

// A bowed two-string fiddle: a bright, sawtooth-like tone that slides up
// into its pitch, swells under the bow and has a quick, narrow vibrato.
Samples Erhu(const Note& n) {
    const long total = Count(n.seconds + 0.12);
    Samples out(static_cast<size_t>(total));
    Noise noise(n.seed);
    double phase = 0, rasp = 0;
    for (long i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double slide = 1.0 - 0.03 * std::exp(-t * 25.0);
        const double vib = 1.0 + 0.008 * std::min(1.0, t / 0.3) * std::sin(kTwoPi * 6.3 * t);
        phase += kTwoPi * n.freq * slide * vib / kRate;
        double tone = 0;
        for (int k = 1; k <= 9; ++k) {
            if (n.freq * k > kRate * 0.45) break;
            // A body resonance near 1 kHz lifts the middle harmonics.
            const double body = 1.0 + 1.2 * std::exp(-std::pow((n.freq * k - 1000.0) / 500.0, 2));
            tone += std::sin(k * phase) * body / k;
        }
        rasp = 0.7 * rasp + 0.3 * noise.Next();
        const double swell = 0.7 + 0.3 * std::sin(kPi * std::min(1.0, t / std::max(0.1, n.seconds)));
        out[static_cast<size_t>(i)] =
            static_cast<float>((tone * 0.45 * swell + rasp * 0.05) * Edge(i, total, 0.08, 0.12));
    }
    return out;
}

// A skin drum: a tone that drops quickly to its pitch and dies, over a
// slap of noise. The war drum is the same, bigger and longer.
Samples Skin(const Note& n, double decay, double slap) {
    const long total = Count(decay * 6.0);
    Samples out(static_cast<size_t>(total));
    Noise noise(n.seed);
    double phase = 0, hiss = 0;
    for (long i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = n.freq * (1.0 + 0.6 * std::exp(-t * 40.0));
        phase += kTwoPi * f / kRate;
        hiss = 0.6 * hiss + 0.4 * noise.Next();
        const double body =
            std::sin(phase) * std::exp(-t / decay) + 0.3 * std::sin(1.6 * phase) * std::exp(-t / (decay * 0.5));
        out[static_cast<size_t>(i)] =
            static_cast<float>((body + hiss * slap * std::exp(-t * 45.0)) * Edge(i, total, 0.0015, 0.05));
    }
    return out;
}

// Struck metal: partials that are not whole multiples of the lowest, each
// dying at its own pace. The gong's upper partials bloom after the stroke.
Samples Metal(const Note& n, const double* ratios, const double* levels, int count, double decay, bool bloom) {
    const long total = Count(decay * 5.0);
    Samples out(static_cast<size_t>(total));
    Noise noise(n.seed);
    for (long i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (int k = 0; k < count; ++k) {
            const double f = n.freq * ratios[k];
            if (f > kRate * 0.45) continue;
            const double d = decay / (1.0 + 0.5 * k);
            const double grow = bloom && k > 0 ? std::min(1.0, t / (0.15 * k)) : 1.0;
            // A gong wobbles a little as it settles.
            const double wob = bloom ? 1.0 + 0.002 * std::sin(kTwoPi * 3.0 * t) : 1.0;
            v += levels[k] * grow * std::exp(-t / d) * std::sin(kTwoPi * f * wob * t + k);
        }
        v += 0.3 * noise.Next() * std::exp(-t * 120.0);
        out[static_cast<size_t>(i)] = static_cast<float>(v * Edge(i, total, 0.001, 0.2));
    }
    return out;
}

// A hollow wooden knock: two damped resonances and a click.
Samples Block(const Note& n) {
    const long total = Count(0.12);
    Samples out(static_cast<size_t>(total));
    Noise noise(n.seed);
    for (long i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double v = std::sin(kTwoPi * n.freq * t) * std::exp(-t * 45.0) +
                         0.4 * std::sin(kTwoPi * n.freq * 2.7 * t) * std::exp(-t * 70.0) +
                         0.3 * noise.Next() * std::exp(-t * 400.0);
        out[static_cast<size_t>(i)] = static_cast<float>(v * Edge(i, total, 0.0005, 0.02));
    }
    return out;
}

}  // namespace

bool InstrumentByName(const std::string& name, Instrument& out) {
    for (const NamedInstrument& e : kInstruments)
        if (name == e.name) {
            out = e.instrument;
            return true;
        }
    return false;
}

const char* InstrumentName(Instrument i) {
    for (const NamedInstrument& e : kInstruments)
        if (e.instrument == i) return e.name;
    return "?";
}

Samples Render(const Note& n) {
    static const double kGongRatios[] = {1.0, 1.47, 1.93, 2.51, 3.12, 4.23};
    static const double kGongLevels[] = {1.0, 0.7, 0.55, 0.4, 0.3, 0.2};
    static const double kBellRatios[] = {1.0, 2.76, 5.40, 8.93};
    static const double kBellLevels[] = {1.0, 0.55, 0.3, 0.15};
    Samples s;
    switch (n.instrument) {
        case Instrument::Zither: s = Pluck(n, 1.6, 0.9, 0.8); break;
        case Instrument::Lute: s = Pluck(n, 0.5, 0.25, 1.0); break;
        case Instrument::Flute: s = Flute(n); break;
        case Instrument::Erhu: s = Erhu(n); break;
        case Instrument::Drum: s = Skin(n, 0.18, 0.8); break;
        case Instrument::WarDrum: s = Skin(n, 0.35, 1.0); break;
        case Instrument::Gong: s = Metal(n, kGongRatios, kGongLevels, 6, 2.2, true); break;
        case Instrument::Bell: s = Metal(n, kBellRatios, kBellLevels, 4, 0.9, false); break;
        case Instrument::Block: s = Block(n); break;
        case Instrument::Count: break;
    }
    const float v = static_cast<float>(n.velocity);
    for (float& x : s) x *= v;
    return s;
}

void Mix(Samples& dst, const Samples& src, long offset, float gain, bool wrap) {
    const long n = static_cast<long>(dst.size());
    if (n == 0) return;
    for (size_t i = 0; i < src.size(); ++i) {
        long at = offset + static_cast<long>(i);
        if (wrap)
            at = ((at % n) + n) % n;
        else if (at < 0 || at >= n)
            continue;
        dst[static_cast<size_t>(at)] += src[i] * gain;
    }
}

Samples NoiseBurst(double seconds, double lowpassHz, double decay, uint32_t seed) {
    const long total = Count(seconds);
    Samples out(static_cast<size_t>(total));
    Noise noise(seed);
    for (long i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[static_cast<size_t>(i)] = static_cast<float>(noise.Next() * (decay > 0 ? std::exp(-t / decay) : 1.0));
    }
    Lowpass(out, lowpassHz);
    FadeEdges(out, 0.002, 0.02);
    return out;
}

Samples Sweep(double fromHz, double toHz, double seconds, double decay) {
    const long total = Count(seconds);
    Samples out(static_cast<size_t>(total));
    double phase = 0;
    for (long i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = fromHz * std::pow(toHz / fromHz, t / seconds);
        phase += kTwoPi * f / kRate;
        out[static_cast<size_t>(i)] = static_cast<float>(std::sin(phase) * (decay > 0 ? std::exp(-t / decay) : 1.0));
    }
    FadeEdges(out, 0.003, 0.02);
    return out;
}

void Lowpass(Samples& s, double hz) {
    // One pole, twice over, for a gentler slope.
    const double a = 1.0 - std::exp(-kTwoPi * hz / kRate);
    for (int pass = 0; pass < 2; ++pass) {
        double y = 0;
        for (float& x : s) {
            y += a * (x - y);
            x = static_cast<float>(y);
        }
    }
}

void FadeEdges(Samples& s, double inSeconds, double outSeconds) {
    const long n = static_cast<long>(s.size());
    for (long i = 0; i < n; ++i) s[static_cast<size_t>(i)] *= static_cast<float>(Edge(i, n, inSeconds, outSeconds));
}

float Peak(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float Rms(const Samples& s) {
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

void Normalise(Samples& s, float peak) {
    const float p = Peak(s);
    if (p <= 0) return;
    const float k = peak / p;
    for (float& v : s) v *= k;
}

}  // namespace snd
