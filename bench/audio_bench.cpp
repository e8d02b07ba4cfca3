// What sound costs while the game runs: the mixer on SDL's dummy driver (or
// the driver SDL_AUDIODRIVER names) streams a map's music and plays an
// effect every quarter second, with every effect decoded and kept as the
// game keeps them. Prints the processor time of the mixing thread and of the
// whole process as a share of one core, and how far resident memory grew.
//
//   audio_bench RES_DIR [SECONDS]
#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace {

long ResidentKb() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Processor seconds of this process's threads, the mixing one apart (SDL
// names it SDLAudio...).
void ThreadTimes(double& mixing, double& all) {
    mixing = all = 0;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    DIR* d = opendir("/proc/self/task");
    if (!d) return;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream stat(std::string("/proc/self/task/") + e->d_name + "/stat");
        std::string line;
        std::getline(stat, line);
        const size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string name = line.substr(open + 1, close - open - 1);
        std::vector<std::string> f;
        size_t at = close + 2;
        while (at < line.size()) {
            const size_t sp = line.find(' ', at);
            f.push_back(line.substr(at, sp - at));
            if (sp == std::string::npos) break;
            at = sp + 1;
        }
        if (f.size() < 13) continue;
        const double s = (std::atof(f[11].c_str()) + std::atof(f[12].c_str())) / tick;  // utime + stime
        all += s;
        if (name.rfind("SDLAudio", 0) == 0) mixing += s;
    }
    closedir(d);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: audio_bench RES_DIR [SECONDS]\n");
        return 2;
    }
    const std::string res = argv[1];
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
    setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
    const long before = ResidentKb();
    auto audio = plat::MakeSdlAudio();
    std::string note;
    if (!audio->Open(note)) {
        std::fprintf(stderr, "audio_bench: %s\n", note.c_str());
        return 1;
    }
    const long opened = ResidentKb();
    std::vector<std::string> effects;
    if (DIR* d = opendir((res + "/Sound").c_str())) {
        while (dirent* e = readdir(d))
            if (std::strstr(e->d_name, ".ogg")) effects.push_back(res + "/Sound/" + e->d_name);
        closedir(d);
    }
    std::string why;
    for (const std::string& e : effects) audio->PlayEffect(e, why);  // decoded once, kept
    const long decoded = ResidentKb();
    if (!audio->PlayMusic(res + "/Music/map190.ogg", true, 0, why)) {
        std::fprintf(stderr, "audio_bench: %s\n", why.c_str());
        return 1;
    }
    double mix0 = 0, all0 = 0, mix1 = 0, all1 = 0;
    ThreadTimes(mix0, all0);
    const auto start = std::chrono::steady_clock::now();
    long peak = 0;
    for (int i = 0; i < seconds * 4; ++i) {
        audio->PlayEffect(effects[static_cast<size_t>(i) % effects.size()], why);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        peak = std::max(peak, ResidentKb());
    }
    ThreadTimes(mix1, all1);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("driver %s: %d s of music and %d effects\n", std::getenv("SDL_AUDIODRIVER"), seconds, seconds * 4);
    std::printf("mixing thread: %.2f %% of a core; whole process: %.2f %%\n", 100 * (mix1 - mix0) / wall,
                100 * (all1 - all0) / wall);
    std::printf(
        "resident: %ld kB at start, +%ld kB the device, +%ld kB %zu effects decoded, +%ld kB at most "
        "while music streamed (%.1f MB in all)\n",
        before, opened - before, decoded - opened, effects.size(), peak - decoded, (peak - before) / 1024.0);
    return 0;
}
