// kelvarin_soundgen: makes the music and the sound effects of Res/.
//
//   kelvarin_soundgen RES_DIR --music DIR [--depfile FILE --stamp FILE]
//                     [--only NAME]... [--threads N] [--quiet]
//
// Each score DIR/NAME.txt becomes Res/Music/NAME.ogg; each effect of
// effects.cpp becomes Res/Sound/NAME.ogg. Res/Sound/manifest.txt lists
// every file with its length and loudness, for the checks of the tests.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "effects.h"
#include "ogg_writer.h"
#include "score.h"

namespace fs = std::filesystem;

namespace {

// Filled in by main, then passed by const reference to every worker thread, so they share it
// without a lock.
struct Options {
    std::string resDir, musicDir, depfile, stamp;
    std::vector<std::string> only;
    int threads = 2;
    bool quiet = false;
};

// One file to make. Run sets the name, folder and source or effect; Make fills in the rest on
// whichever thread takes the job. An empty error after that means success.
struct Job {
    std::string name;    // file name without .ogg
    std::string folder;  // "Music" or "Sound"
    std::string source;  // the score's path (music only)
    // Null for music: Make and the sort in Run tell the two kinds of job apart by this pointer,
    // not by folder.
    const snd::Effect* effect = nullptr;
    bool loop = false;
    // What the manifest says of the file once made.
    double seconds = 0;
    float peak = 0, rms = 0;
    std::string error;
};

// Music plays at a lower quality than the effects: it is long, and its
// soft instruments hide the encoder's losses well.
constexpr float kMusicQuality = 0.0f;
constexpr float kEffectQuality = 0.2f;
constexpr float kMusicPeak = 0.8f;

// 32-bit FNV-1a over the bytes of the name, so a file keeps its serial from run to run. The mask
// drops the top bit, which keeps the value positive when WriteOgg casts it to int.
uint32_t Serial(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h & 0x7FFFFFFF;
}

// Amplitude to decibels relative to 1.0: 0.8 gives -1.94. Silence has no logarithm, so it gets a
// floor of -120.
double Db(float v) { return v > 0 ? 20.0 * std::log10(v) : -120.0; }

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Renders one job, measures it and writes its file. It runs on several threads at once, and
// changes nothing of the caller's but its own job. Failures go into job.error, since a worker has
// no one to return them to.
void Make(Job& job, const Options& o) {
    snd::Samples pcm;
    float quality = kEffectQuality;
    if (job.effect) {
        pcm = job.effect->make();
    } else {
        std::string text;
        snd::Score score;
        if (!ReadFile(job.source, text)) {
            job.error = "cannot read " + job.source;
            return;
        }
        if (!snd::ParseScore(text, score, job.error)) {
            job.error = job.source + ": " + job.error;
            return;
        }
        pcm = snd::RenderScore(score);
        // Only music is levelled here; an effect goes on at the level its make function gave it.
        snd::Normalise(pcm, kMusicPeak);
        job.loop = score.loop;
        quality = kMusicQuality;
    }
    // Measured before WriteOgg clamps the samples to -1..1, so a peak above 0 dB in the manifest
    // means the file was clipped.
    job.seconds = static_cast<double>(pcm.size()) / snd::kRate;
    job.peak = snd::Peak(pcm);
    job.rms = snd::Rms(pcm);
    const fs::path out = fs::path(o.resDir) / job.folder / (job.name + ".ogg");
    snd::WriteOgg(out.string(), pcm, quality, Serial(job.name), job.name, job.error);
}

// The match is exact, and a name shared by a score and an effect selects both.
bool Wanted(const Options& o, const std::string& name) {
    return o.only.empty() || std::find(o.only.begin(), o.only.end(), name) != o.only.end();
}

int Run(const Options& o) {
    std::vector<Job> jobs;
    std::vector<std::string> sources;
    std::error_code ec;
    std::vector<fs::path> scores;
    // With ec given, a folder that cannot be opened yields an empty loop instead of an exception,
    // and the check below reports it.
    for (const auto& e : fs::directory_iterator(o.musicDir, ec))
        if (e.path().extension() == ".txt") scores.push_back(e.path());
    if (ec) {
        std::fprintf(stderr, "kelvarin_soundgen: cannot list %s\n", o.musicDir.c_str());
        return 1;
    }
    // A directory is listed in no set order; sorting fixes the order of the jobs and of the
    // depfile.
    std::sort(scores.begin(), scores.end());
    for (const fs::path& p : scores) {
        // Taken before the --only filter, so the depfile names every score even when few are made.
        sources.push_back(p.string());
        if (!Wanted(o, p.stem().string())) continue;
        Job j;
        j.name = p.stem().string();
        j.folder = "Music";
        j.source = p.string();
        jobs.push_back(j);
    }
    for (const snd::Effect& e : snd::Effects()) {
        if (!Wanted(o, e.name)) continue;
        Job j;
        j.name = e.name;
        j.folder = "Sound";
        // Points at the entry in the list itself, so that list must stay unchanged until the
        // workers are done.
        j.effect = &e;
        jobs.push_back(j);
    }
    fs::create_directories(fs::path(o.resDir) / "Music", ec);
    fs::create_directories(fs::path(o.resDir) / "Sound", ec);

    // The long pieces first, so the threads finish together.
    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return !jobs[a].effect && jobs[b].effect; });
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // fetch_add hands each index to exactly one worker, so no two threads touch the same Job
        // and no lock is needed. This relies on jobs and order not being resized while the threads
        // run.
        for (size_t k; (k = next.fetch_add(1)) < order.size();) Make(jobs[order[k]], o);
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: --threads 4 starts three more. A count
    // of 0, or text that atoi reads as 0, still leaves that one.
    for (int t = 1; t < std::max(1, o.threads); ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();

    // Every failure is printed, not just the first. Returning here leaves the manifest, depfile
    // and stamp as they were, though files that succeeded are already in place.
    int failed = 0;
    for (const Job& j : jobs)
        if (!j.error.empty()) {
            std::fprintf(stderr, "kelvarin_soundgen: %s: %s\n", j.name.c_str(), j.error.c_str());
            ++failed;
        }
    if (failed) return 1;

    // The manifest: one line a file, merged with the lines of the files
    // this run did not make (a run with --only keeps the others).
    const fs::path manifest = fs::path(o.resDir) / "Sound" / "manifest.txt";
    std::vector<std::string> lines;
    {
        // On a first run there is no manifest; the stream fails to open and no old lines are kept.
        // The block closes the file before it is opened again for writing.
        std::ifstream in(manifest);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream w(line);
            std::string file;
            w >> file;
            bool remade = false;
            // A line is known by its first word, such as Sound/NAME.ogg; lines of files just made
            // are dropped here and added afresh below. Header lines go too, as the header is
            // rewritten.
            for (const Job& j : jobs) remade = remade || file == j.folder + "/" + j.name + ".ogg";
            if (!remade && !file.empty() && file[0] != '#') lines.push_back(line);
        }
    }
    for (const Job& j : jobs) {
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s/%s.ogg %.3f %.2f %.2f %d", j.folder.c_str(), j.name.c_str(), j.seconds,
                      Db(j.peak), Db(j.rms), j.loop ? 1 : 0);
        lines.push_back(buf);
    }
    std::sort(lines.begin(), lines.end());
    {
        std::ofstream out(manifest);
        out << "# file seconds peak_dB rms_dB loops\n";
        for (const std::string& l : lines) out << l << "\n";
    }
    // A make-style rule, the stamp depending on each score. The stamp is written last, after
    // everything it vouches for.
    if (!o.depfile.empty() && !o.stamp.empty()) {
        std::ofstream d(o.depfile);
        d << o.stamp << ":";
        for (const std::string& s : sources) d << " " << s;
        d << "\n";
        std::ofstream(o.stamp) << "made\n";
    }
    if (!o.quiet) std::printf("kelvarin_soundgen: %zu files into %s\n", jobs.size(), o.resDir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not read it
        // again as an option or folder. Usage errors exit with 2, a failed run with 1.
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kelvarin_soundgen: %s needs %s\n", a.c_str(), what);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--music")
            o.musicDir = value("a folder");
        else if (a == "--depfile")
            o.depfile = value("a file");
        else if (a == "--stamp")
            o.stamp = value("a file");
        else if (a == "--only")
            o.only.push_back(value("a name"));
        else if (a == "--threads")
            o.threads = std::atoi(value("a count").c_str());
        else if (a == "--quiet")
            o.quiet = true;
        else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "kelvarin_soundgen: unknown option %s\n", a.c_str());
            return 2;
        } else if (o.resDir.empty())
            o.resDir = a;
        else {
            std::fprintf(stderr, "kelvarin_soundgen: one Res folder only (got %s too)\n", a.c_str());
            return 2;
        }
    }
    if (o.resDir.empty() || o.musicDir.empty()) {
        std::fprintf(stderr,
                     "usage: kelvarin_soundgen RES_DIR --music DIR [--depfile FILE --stamp FILE] "
                     "[--only NAME]... [--threads N] [--quiet]\n");
        return 2;
    }
    return Run(o);
}
