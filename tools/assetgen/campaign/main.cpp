// kelvarin_assetgen: draws the campaign pictures of Res/ in both twins.
//
//   kelvarin_assetgen RES_DIR [--tables DIR] [--depfile FILE --stamp FILE]
//                     [--only NAME]... [--force] [--threads N] [--quiet]

#include "runner.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Turns the arguments into RunOptions and returns what RunGenerator returns; mistakes on the
// command line end with status 2 before anything is drawn. Repeated --only options add up, while
// for the other options with a value the last one wins.
int main(int argc, char** argv) {
    camp::RunOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i on, so the main loop skips the value. It takes the next argument as it is, even
        // one starting with a dash. It exits directly because a return here would leave only the
        // lambda.
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kelvarin_assetgen: %s needs %s\n", a.c_str(), what);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--tables")
            o.tablesDir = value("a folder");
        else if (a == "--depfile")
            o.depfile = value("a file");
        else if (a == "--stamp")
            o.stamp = value("a file");
        else if (a == "--only")
            o.only.push_back(value("a picture group"));
        else if (a == "--threads")
            o.threads = std::atoi(value("a count").c_str());
        else if (a == "--force")
            o.force = true;
        else if (a == "--quiet")
            o.quiet = true;
        else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "kelvarin_assetgen: unknown option %s\n", a.c_str());
            return 2;
        } else if (o.resDir.empty())
            o.resDir = a;
        else {
            std::fprintf(stderr, "kelvarin_assetgen: one Res folder only (got %s too)\n", a.c_str());
            return 2;
        }
    }
    // Also catches an empty string given as the folder.
    if (o.resDir.empty()) {
        std::fprintf(stderr,
                     "usage: kelvarin_assetgen RES_DIR [--tables DIR] [--depfile FILE --stamp FILE] "
                     "[--only NAME]... [--force] [--threads N] [--quiet]\n");
        return 2;
    }
    return camp::RunGenerator(o);
}
