// kelvarin: the game. Options choose a headless scripted run, the base
// folder, the random seed and input recording; then the shell takes over.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "automation/runner.h"
#include "automation/script.h"
#include "shell/app.h"
#include "toolkit/log.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: kelvarin [--headless] [--root DIR] [--seed N] [--script FILE|-] [--record FILE]\n"
                 "                [--quit-after-first-frame]\n");
}

// Takes a whole decimal number and sets seed only on success. Trailing text as in 12x is refused,
// and so is 4294967296, one above the 32-bit range; a number too big even for 64 bits comes back
// from strtoull as its maximum and fails the same test.
bool ParseSeed(const char* text, uint32_t& seed) {
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (!*text || *end || v > 0xFFFFFFFFull) return false;
    seed = static_cast<uint32_t>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    kv::AppOptions options;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but stands last matches none of its branches and ends up in
        // the unknown or incomplete message.
        const bool hasValue = i + 1 < argc;
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--root" && hasValue) {
            options.root = argv[++i];
        } else if (a == "--seed" && hasValue) {
            if (!ParseSeed(argv[++i], options.seed)) {
                std::fprintf(stderr, "kelvarin: --seed takes a number from 0 to 4294967295\n");
                return 2;
            }
            options.seeded = true;
        } else if (a == "--script" && hasValue) {
            scriptPath = argv[++i];
        } else if (a == "--record" && hasValue) {
            options.recordPath = argv[++i];
        } else if (a == "--quit-after-first-frame") {
            options.quitAfterFirstFrame = true;
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "kelvarin: unknown or incomplete option '%s'\n", a.c_str());
            Usage();
            return 2;
        }
    }

    kv::Script script;
    // The script is read and parsed before the app is built, so a bad one ends the run with 2
    // before the app has started.
    if (!scriptPath.empty()) {
        std::string text, error;
        if (!kv::ReadScriptText(scriptPath, text, error)) {
            std::fprintf(stderr, "kelvarin: script %s: %s\n", scriptPath.c_str(), error.c_str());
            return 2;
        }
        if (!kv::ParseScript(text, script, error)) {
            std::fprintf(stderr, "kelvarin: %s: %s\n", scriptPath.c_str(), error.c_str());
            return 2;
        }
        // A seed from the command line wins over the script's. The flag decides, not the number,
        // so a given 0 counts too.
        if (script.hasSeed && !options.seeded) {
            options.seeded = true;
            options.seed = script.seed;
        }
    }

    if (!options.recordPath.empty()) {
        // A recording that cannot be written is told now, not found empty later.
        std::FILE* f = std::fopen(options.recordPath.c_str(), "w");
        // Opening with "w" has already emptied an earlier recording of that name.
        if (!f) {
            std::fprintf(stderr, "kelvarin: cannot write the recording %s: %s\n", options.recordPath.c_str(),
                         std::strerror(errno));
            return 2;
        }
        std::fclose(f);
    }

    kv::App app(options);
    // A failed start answers 1, while the refusals above answer 2.
    if (!app.Start()) return 1;
    int code = 0;
    if (!scriptPath.empty()) code = kv::RunScript(app, script);
    if (options.headless) {
        // The end of a script is a normal end of the run.
        CloseLog();
        return code;
    }
    // Without --headless, a script that ends with 0 hands over to the ordinary run in the same
    // app; another code ends the program here.
    if (code != 0) return code;
    return app.Run();
}
