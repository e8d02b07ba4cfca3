#include "score.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace snd {

namespace {

// Semitones above the tonic of the seven degrees of the numbered notation;
// the music keeps mostly to 1 2 3 5 6, the five tones of the scale.
constexpr int kDegree[8] = {0, 0, 2, 4, 5, 7, 9, 11};

bool Fail(std::string& error, int line, const std::string& why) {
    error = "line " + std::to_string(line) + ": " + why;
    return false;
}

// "D4", "A3", "F#4", "Bb3": the pitch's frequency, equal tempered on A4 = 440.
bool PitchName(const std::string& s, double& hz) {
    static const int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return false;
    int semis = kLetter[s[0] - 'A'];
    size_t i = 1;
    if (s[i] == '#')
        ++semis, ++i;
    else if (s[i] == 'b')
        --semis, ++i;
    if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') return false;
    const int midi = 12 * (s[i] - '0' + 1) + semis;
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

// One pitch of a note token: a degree 1..7 with octave marks, ' above and
// , below, and a # or b before it to raise or lower it.
bool Pitch(const std::string& s, double tonic, double& hz) {
    size_t i = 0;
    int shift = 0;
    if (i < s.size() && (s[i] == '#' || s[i] == 'b')) shift = s[i++] == '#' ? 1 : -1;
    if (i >= s.size() || s[i] < '1' || s[i] > '7') return false;
    int semis = kDegree[s[i++] - '0'] + shift;
    for (; i < s.size(); ++i) {
        if (s[i] == '\'')
            semis += 12;
        else if (s[i] == ',')
            semis -= 12;
        else
            return false;
    }
    hz = tonic * std::pow(2.0, semis / 12.0);
    return true;
}

// The notes of one line of a part: tokens apart by spaces. A token is a
// pitch, or several joined by + to sound together, or 0 for a rest; then
// _ for each halving of its beat and . for half as long again; a > before
// it accents it; a lone - holds the note before one beat longer; | marks a
// bar and is only for the reader.
bool ParseNotes(const std::string& text, double tonic, Part& part, int line, std::string& error) {
    std::istringstream in(text);
    std::string tok;
    std::vector<size_t> last;  // the notes of the token before, for -
    while (in >> tok) {
        if (tok == "|") continue;
        if (tok == "-") {
            if (last.empty() && part.beats == 0) return Fail(error, line, "a - holds nothing");
            for (size_t k : last) part.notes[k].beats += 1;
            part.beats += 1;
            continue;
        }
        double velocity = 0.75;
        size_t start = 0;
        while (start < tok.size() && tok[start] == '>') velocity = 1.0, ++start;
        size_t end = tok.size();
        double beats = 1;
        double dots = 0;
        while (end > start && (tok[end - 1] == '_' || tok[end - 1] == '.')) {
            if (tok[end - 1] == '_')
                beats /= 2;
            else
                dots += 1;
            --end;
        }
        beats *= 2.0 - std::pow(0.5, dots);
        const std::string body = tok.substr(start, end - start);
        if (body.empty()) return Fail(error, line, "no pitch in '" + tok + "'");
        // 0*N: a rest of N beats.
        if (body.rfind("0*", 0) == 0) {
            const double n = std::strtod(body.c_str() + 2, nullptr);
            if (!(n > 0 && n <= 1024)) return Fail(error, line, "a long rest is 0*N with N from 1 to 1024");
            last.clear();
            part.beats += n * beats;
            continue;
        }
        last.clear();
        if (body != "0") {
            std::istringstream pitches(body);
            std::string p;
            while (std::getline(pitches, p, '+')) {
                ScoreNote n;
                if (!Pitch(p, tonic, n.freq)) return Fail(error, line, "not a note: '" + tok + "'");
                n.beat = part.beats;
                n.beats = beats;
                n.velocity = velocity;
                last.push_back(part.notes.size());
                part.notes.push_back(n);
            }
        }
        part.beats += beats;
    }
    return true;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

bool ParsePass(const std::string& word, Pass& pass, int line, std::string& error) {
    std::istringstream in(word);
    std::getline(in, pass.section, '/');
    std::string swap;
    while (std::getline(in, swap, '/')) {
        if (swap == "vary") {
            pass.vary = true;
            continue;
        }
        const size_t eq = swap.find('=');
        Instrument from, to;
        if (eq == std::string::npos || !InstrumentByName(swap.substr(0, eq), from) ||
            !InstrumentByName(swap.substr(eq + 1), to))
            return Fail(error, line, "not a swap of instruments: '" + swap + "'");
        pass.swaps.push_back({from, to});
    }
    return true;
}

const Section* FindSection(const Score& s, const std::string& name) {
    for (const Section& sec : s.sections)
        if (sec.name == name) return &sec;
    return nullptr;
}

// The five tones in semitones above the tonic, and the tone of the scale
// next above or between two others, over any octave.
constexpr int kFive[5] = {0, 2, 4, 7, 9};

bool InScale(int semis) {
    const int in = ((semis % 12) + 12) % 12;
    for (int t : kFive)
        if (t == in) return true;
    return false;
}

int ScaleToneAbove(int semis) {
    for (int s = semis + 1;; ++s)
        if (InScale(s)) return s;
}

int Semis(double freq, double tonic) { return static_cast<int>(std::lround(12.0 * std::log2(freq / tonic))); }
double Freq(int semis, double tonic) { return tonic * std::pow(2.0, semis / 12.0); }

}  // namespace

Part Vary(const Part& tune, double tonic, uint32_t seed) {
    Part out = tune;
    out.notes.clear();
    Noise dice(seed);
    const std::vector<ScoreNote>& n = tune.notes;
    for (size_t i = 0; i < n.size(); ++i) {
        const ScoreNote& a = n[i];
        // Only a single note that runs straight into the next is touched;
        // chords and the notes before a rest stay as written.
        const bool alone = (i == 0 || n[i - 1].beat != a.beat) && (i + 1 >= n.size() || n[i + 1].beat != a.beat);
        const bool joined = i + 1 < n.size() && std::fabs(n[i + 1].beat - (a.beat + a.beats)) < 1e-9;
        const float roll = 0.5f + 0.5f * dice.Next();
        const int here = Semis(a.freq, tonic);
        if (alone && a.beats >= 2 && roll < 0.6f) {
            // A turn: the note, the tone above, the note again.
            ScoreNote held = a, up = a, back = a;
            held.beats = a.beats - 0.5;
            up.beat = a.beat + held.beats;
            up.beats = 0.25;
            up.freq = Freq(ScaleToneAbove(here), tonic);
            up.velocity = a.velocity * 0.85;
            back.beat = up.beat + 0.25;
            back.beats = 0.25;
            out.notes.insert(out.notes.end(), {held, up, back});
            continue;
        }
        if (alone && joined && a.beats >= 1 && roll < 0.5f) {
            const int next = Semis(n[i + 1].freq, tonic);
            const int lo = std::min(here, next), hi = std::max(here, next);
            int between = -1000;
            for (int s = lo + 1; s < hi; ++s)
                if (InScale(s)) between = here < next ? (between == -1000 ? s : between) : s;
            if (between != -1000 && hi - lo <= 5) {
                // A passing tone on the last half beat, on the way to the next.
                ScoreNote held = a, pass = a;
                held.beats = a.beats - 0.5;
                pass.beat = a.beat + held.beats;
                pass.beats = 0.5;
                pass.freq = Freq(between, tonic);
                pass.velocity = a.velocity * 0.85;
                out.notes.insert(out.notes.end(), {held, pass});
                continue;
            }
        }
        out.notes.push_back(a);
    }
    return out;
}

bool ParseScore(const std::string& text, Score& score, std::string& error) {
    score = Score{};
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    Section* section = nullptr;
    while (std::getline(in, raw)) {
        ++line;
        // A # right before a degree raises it; any other # starts a comment.
        size_t hash = raw.find('#');
        while (hash != std::string::npos && hash + 1 < raw.size() && raw[hash + 1] >= '1' && raw[hash + 1] <= '7')
            hash = raw.find('#', hash + 1);
        std::string s = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (s.empty()) continue;
        const size_t colon = s.find(':');
        if (colon != std::string::npos) {
            if (!section) return Fail(error, line, "a part before any section");
            std::string head = Trim(s.substr(0, colon));
            float gain = 1.0f;
            const size_t star = head.find('*');
            if (star != std::string::npos) {
                gain = std::strtof(head.c_str() + star + 1, nullptr);
                head = Trim(head.substr(0, star));
                if (!(gain > 0 && gain <= 4)) return Fail(error, line, "a part's gain is from 0 to 4");
            }
            Instrument inst;
            if (!InstrumentByName(head, inst)) return Fail(error, line, "no instrument '" + head + "'");
            Part* part = nullptr;
            for (Part& p : section->parts)
                if (p.instrument == inst && p.gain == gain) part = &p;
            if (!part) {
                section->parts.push_back(Part{inst, gain, {}, 0});
                part = &section->parts.back();
            }
            if (!ParseNotes(s.substr(colon + 1), score.tonic, *part, line, error)) return false;
            section->beats = std::max(section->beats, part->beats);
            continue;
        }
        std::istringstream words(s);
        std::string key;
        words >> key;
        if (key == "piece") {
            words >> score.name;
        } else if (key == "loop") {
            std::string v;
            words >> v;
            score.loop = v == "yes";
        } else if (key == "tempo") {
            words >> score.tempo;
            if (!(score.tempo >= 20 && score.tempo <= 300)) return Fail(error, line, "tempo is from 20 to 300");
        } else if (key == "tonic") {
            std::string v;
            words >> v;
            if (!PitchName(v, score.tonic)) return Fail(error, line, "not a pitch: '" + v + "'");
        } else if (key == "section") {
            std::string name;
            words >> name;
            if (name.empty() || FindSection(score, name)) return Fail(error, line, "a section needs a new name");
            score.sections.push_back(Section{name, {}, 0});
            section = &score.sections.back();
        } else if (key == "form") {
            std::string w;
            while (words >> w) {
                Pass p;
                if (!ParsePass(w, p, line, error)) return false;
                if (!FindSection(score, p.section)) return Fail(error, line, "no section '" + p.section + "'");
                score.form.push_back(p);
            }
        } else {
            return Fail(error, line, "unknown line '" + key + "'");
        }
    }
    if (score.name.empty()) return Fail(error, line, "the piece has no name");
    if (score.form.empty()) return Fail(error, line, "the piece has no form");
    for (const Section& sec : score.sections) {
        if (sec.beats <= 0) return Fail(error, line, "section " + sec.name + " is empty");
        // A shorter part repeats whole, so it must go into its section evenly:
        // a part a beat short is a slip of the pen, not a pattern.
        for (const Part& p : sec.parts) {
            const double rounds = sec.beats / p.beats;
            if (std::fabs(rounds - std::round(rounds)) > 1e-6)
                return Fail(error, line,
                            "section " + sec.name + ": the " + InstrumentName(p.instrument) + " part has " +
                                std::to_string(p.beats) + " beats, which do not go evenly into " +
                                std::to_string(sec.beats));
        }
    }
    return true;
}

double FormBeats(const Score& score) {
    double beats = 0;
    for (const Pass& p : score.form)
        if (const Section* sec = FindSection(score, p.section)) beats += sec->beats;
    return beats;
}

Samples RenderScore(const Score& score) {
    const double secondsPerBeat = 60.0 / score.tempo;
    const double seconds = FormBeats(score) * secondsPerBeat;
    const long length = std::lround((seconds + (score.loop ? 0.0 : 2.5)) * kRate);
    Samples out(static_cast<size_t>(std::max(1L, length)));
    uint32_t seed = 1;
    double at = 0;  // beats
    for (const Pass& pass : score.form) {
        const Section* sec = FindSection(score, pass.section);
        std::vector<Part> parts = sec->parts;
        // The tune is the first part that carries one: drums and gongs do not.
        for (Part& p : parts) {
            if (!pass.vary || p.instrument == Instrument::Drum || p.instrument == Instrument::WarDrum ||
                p.instrument == Instrument::Gong || p.instrument == Instrument::Block)
                continue;
            p = Vary(p, score.tonic, static_cast<uint32_t>(at) + 1);
            break;
        }
        for (const Part& part : parts) {
            Instrument inst = part.instrument;
            for (const auto& [from, to] : pass.swaps)
                if (from == inst) inst = to;
            // A part shorter than its section plays again until the section ends.
            for (double round = 0; round < sec->beats - 1e-9; round += part.beats) {
                for (const ScoreNote& sn : part.notes) {
                    const double beat = round + sn.beat;
                    if (beat >= sec->beats - 1e-9) break;
                    Note n;
                    n.instrument = inst;
                    n.freq = sn.freq;
                    n.seconds = sn.beats * secondsPerBeat;
                    n.velocity = sn.velocity;
                    n.seed = seed++;
                    const long offset = std::lround((at + beat) * secondsPerBeat * kRate);
                    Mix(out, Render(n), offset, part.gain, score.loop);
                }
            }
        }
        at += sec->beats;
    }
    if (!score.loop) FadeEdges(out, 0.0, 0.6);
    return out;
}

}  // namespace snd
