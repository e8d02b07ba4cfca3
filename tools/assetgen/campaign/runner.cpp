/*
 * RunGenerator loads the tables into a World, gives each selected picture job a fingerprint built
 * from the running executable, the job's name and its input files, and draws the jobs whose
 * fingerprint changed or whose files are gone. Worker threads claim positions in the list of stale
 * jobs through one atomic counter. Each worker sets just the done flag of its own job, and the
 * state map and the caller's list are updated after the join, by one thread. The closing steps
 * depend on their order: state file, then depfile, then the stamp, which a failed run never
 * reaches.
 */
#include "runner.h"

#include "catalog.h"
#include "paint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace camp {

namespace fs = std::filesystem;

namespace {

// Folds n bytes into h, xor first and then multiply as FNV-1a does, wrapping modulo 2^64. Taking
// the running hash as a parameter lets calls be chained.
uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// The closing zero byte marks where a string ends, so "ab" then "c" does not hash like "a" then
// "bc".
uint64_t Fnv(uint64_t h, const std::string& s) { return Fnv(Fnv(h, s.data(), s.size()), "\0", 1); }

// False means the file could not be opened and out is untouched; an empty file gives true and an
// empty string.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The generator's own build: a new build redraws everything.
uint64_t SelfFingerprint() {
    std::string self;
    // /proc belongs to Linux; where it cannot be read, the constant 0 goes into the fingerprints
    // instead.
    if (!ReadFile("/proc/self/exe", self)) return 0;
    return Fnv(1469598103934665603ull, self.data(), self.size());
}

// "05.sbp" becomes "05_c.sbp"; a name without ".sbp" comes back unchanged.
std::string ColourTwin(const std::string& rel) {
    std::string p = rel;
    const auto at = p.find(".sbp");
    if (at != std::string::npos) p.replace(at, 4, "_c.sbp");
    return p;
}

std::map<std::string, std::string> ReadState(const std::string& path) {
    std::map<std::string, std::string> state;
    // One group a line: its fingerprint, a blank, then its name (names hold blanks).
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Splitting at the first blank is enough, as the hex fingerprint holds none. A missing
        // state file gives an empty map, which makes all jobs stale.
        const auto gap = line.find(' ');
        if (gap != std::string::npos) state[line.substr(gap + 1)] = line.substr(0, gap);
    }
    return state;
}

// Warns when a face the pictures are lettered in is not installed: the text
// would silently fall back to another face.
void CheckFaces(bool quiet) {
    struct Face {
        const char* family;
        const char* package;
    };
    const Face faces[] = {
        {kBrushFace, "fonts-arphic-ukai"}, {kHeavyFace, "fonts-wqy-zenhei"}, {"DejaVu Serif", "fonts-dejavu-core"}};
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    for (const auto& f : faces) {
        PangoFontDescription* want = pango_font_description_from_string(f.family);
        PangoFont* font = pango_font_map_load_font(map, context, want);
        bool found = false;
        if (font) {
            // Pango answers with its nearest match, so a loaded font proves nothing; its own
            // family name has to be compared.
            PangoFontDescription* got = pango_font_describe(font);
            const char* family = pango_font_description_get_family(got);
            found = family && g_ascii_strcasecmp(family, f.family) == 0;
            pango_font_description_free(got);
            g_object_unref(font);
        }
        pango_font_description_free(want);
        if (!found && !quiet)
            std::fprintf(stderr,
                         "kelvarin_assetgen: warning: the face \"%s\" is not installed (Debian package %s); its text "
                         "falls back to another face\n",
                         f.family, f.package);
    }
    g_object_unref(context);
}

}  // namespace

int RunGenerator(const RunOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    const std::string tables = options.tablesDir.empty() ? options.resDir : options.tablesDir;
    World world;
    const LoadResult loaded = LoadWorld(tables, world);
    if (!options.quiet)
        for (const auto& w : loaded.warnings) std::fprintf(stderr, "kelvarin_assetgen: warning: %s\n", w.c_str());
    if (!loaded.ok) {
        std::fprintf(stderr, "kelvarin_assetgen: %s\n", loaded.error.c_str());
        return 1;
    }

    std::vector<PictureJob> jobs = Catalog();
    if (!options.only.empty()) {
        std::set<std::string> wanted(options.only.begin(), options.only.end());
        jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [&](const PictureJob& j) { return !wanted.count(j.name); }),
                   jobs.end());
    }

    const std::string stateFile =
        options.stamp.empty() ? options.resDir + "/.assetgen-state" : options.stamp + ".state";
    // The whole state is read, also when only names some jobs, so that the groups left out keep
    // their entries when the file is rewritten.
    auto state = ReadState(stateFile);
    const uint64_t self = SelfFingerprint();
    std::set<std::string> inputsRead;
    std::vector<std::string> fingerprints(jobs.size());
    std::vector<size_t> todo;
    for (size_t i = 0; i < jobs.size(); ++i) {
        uint64_t h = Fnv(Fnv(1469598103934665603ull, &self, sizeof self), jobs[i].name);
        for (const auto& in : jobs[i].inputs) {
            std::string bytes;
            const std::string path = tables + "/" + in;
            const bool present = ReadFile(path, bytes);
            // Only files that were read go into the depfile; make would stop at a prerequisite
            // that does not exist.
            if (present) inputsRead.insert(fs::absolute(path).lexically_normal().string());
            h = Fnv(Fnv(h, in), present ? bytes : std::string("(absent)"));
        }
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
        fingerprints[i] = hex;
        // A job with no entry gets an empty string here, which never equals the 16 hex digits, so
        // it is drawn.
        bool stale = options.force || state[jobs[i].name] != fingerprints[i];
        for (const auto& out : jobs[i].outputs) {
            if (!fs::exists(options.resDir + "/" + out) || !fs::exists(options.resDir + "/" + ColourTwin(out)))
                stale = true;
        }
        if (stale) todo.push_back(i);
    }

    if (!todo.empty()) CheckFaces(options.quiet);
    DrawContext ctx{options.resDir, &world};
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex report;
    // Bytes, not vector<bool>, whose packed bits would make threads write to the same memory.
    std::vector<char> done(jobs.size(), 0);
    auto worker = [&] {
        for (;;) {
            const size_t k = next.fetch_add(1);
            if (k >= todo.size()) return;
            PictureJob& job = jobs[todo[k]];
            if (job.draw(ctx)) {
                done[todo[k]] = 1;
            } else {
                failed = true;
                std::lock_guard<std::mutex> lock(report);
                std::fprintf(stderr, "kelvarin_assetgen: could not write the pictures of %s under %s\n",
                             job.name.c_str(), options.resDir.c_str());
            }
        }
    };
    int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which the clamp raises to 1. A request for 40 threads
    // with 3 stale groups ends as 3.
    threads = std::clamp(threads, 1, 16);
    threads = std::min<int>(threads, static_cast<int>(std::max<size_t>(1, todo.size())));
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();

    for (size_t i = 0; i < jobs.size(); ++i) {
        if (!done[i]) continue;
        state[jobs[i].name] = fingerprints[i];
        if (options.drawn) options.drawn->push_back(jobs[i].name);
    }
    std::error_code ec;
    fs::create_directories(fs::path(stateFile).parent_path(), ec);
    {
        std::ofstream out(stateFile, std::ios::trunc);
        for (const auto& [name, fp] : state) out << fp << ' ' << name << '\n';
    }
    if (!options.depfile.empty() && !options.stamp.empty()) {
        std::ofstream dep(options.depfile, std::ios::trunc);
        dep << fs::absolute(options.stamp).lexically_normal().string() << ":";
        for (const auto& in : inputsRead) dep << " \\\n  " << in;
        dep << "\n";
    }
    // Returning here leaves the old stamp in place, so a build that watches it tries again, and
    // the state saved above lets that run skip the groups that worked.
    if (failed) return 1;
    if (!options.stamp.empty()) {
        std::ofstream st(options.stamp, std::ios::trunc);
        st << "campaign pictures drawn\n";
    }
    if (!options.quiet) {
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "kelvarin_assetgen: drew %zu of %zu picture groups in %.1f s\n", todo.size(), jobs.size(),
                     secs);
    }
    return 0;
}

}  // namespace camp
