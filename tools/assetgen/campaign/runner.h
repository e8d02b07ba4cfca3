// Runs the picture jobs: loads the tables, redraws the pictures whose inputs
// changed since the last run (or whose files are gone), on several threads.
#pragma once

#include <string>
#include <vector>

namespace camp {

struct RunOptions {
    std::string resDir;
    std::string tablesDir;          // defaults to resDir
    std::string depfile;            // when set: make-style list of the tables read
    std::string stamp;              // when set: touched after a good run
    std::vector<std::string> only;  // job names; empty for all
    bool force = false;             // redraw everything
    int threads = 0;                // 0: one per core
    bool quiet = false;
    std::vector<std::string>* drawn = nullptr;  // when set: receives the names of the groups redrawn
};

// Returns the process exit code: 0 done, 1 a table is damaged or a file could not be written.
int RunGenerator(const RunOptions& options);

}  // namespace camp
