// Pieces of music written as note text (tools/content/music/*.txt; the
// format is described in tools/content/music/README.md): the reader and the
// renderer that plays a piece on the instruments of synth.h.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace snd {

struct ScoreNote {
    double beat = 0;   // start, in beats from the start of its section
    double beats = 1;  // how long it is held
    double freq = 0;   // Hz
    double velocity = 0.8;
};

struct Part {
    Instrument instrument = Instrument::Zither;
    float gain = 1.0f;
    std::vector<ScoreNote> notes;
    double beats = 0;  // the written length; a shorter part repeats to fill its section
};

struct Section {
    std::string name;
    std::vector<Part> parts;
    double beats = 0;  // the longest of its parts
};

// One entry of the form: a section, with instruments swapped for this pass.
struct Pass {
    std::string section;
    std::vector<std::pair<Instrument, Instrument>> swaps;
    bool vary = false;  // the tune (its first part but drums and gongs) ornamented this time
};

struct Score {
    std::string name;
    bool loop = false;  // plays round and round (else a short piece that ends)
    double tempo = 72;  // beats a minute
    double tonic = 293.66;
    std::vector<Section> sections;
    std::vector<Pass> form;
};

// Reads a score from its text; false with `error` ("line 12: ...") when the
// text cannot be read.
bool ParseScore(const std::string& text, Score& score, std::string& error);

// A tune played again with ornaments, by fixed rules drawn from `seed`: a
// long note may turn to the scale tone above and back before it ends, a
// note may run into the next through the scale tone between them. The
// notes stay in the five-tone scale on `tonic`, and the part keeps its
// length, so the accompaniment still fits under it.
Part Vary(const Part& tune, double tonic, uint32_t seed);

// The length of the piece in beats, as the form lays it out.
double FormBeats(const Score& score);

// Plays the piece: a looping piece is exactly its form long, every ring that
// runs past the end coming round to the start, so the joint is seamless; a
// piece that ends gets room for its last notes to die away.
Samples RenderScore(const Score& score);

}  // namespace snd
