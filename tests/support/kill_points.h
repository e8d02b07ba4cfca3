// Kills a write at each of its steps in turn: the write runs in a child
// process that ends itself just before step k (k = 0, 1, ...), as a game
// killed there would, until a run gets through every step. `check` then
// looks at what the killed write left (finished: no step was cut).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "toolkit/safe_write.h"

namespace kvtest {

// Returns the number of steps the write went through.
inline int ForEachKillPoint(const std::function<void()>& setup, const std::function<void()>& write,
                            const std::function<void(int point, bool finished)>& check) {
    constexpr int kKilled = 42;
    for (int point = 0; point < 100; ++point) {
        setup();
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            int steps = 0;
            kv::SetWriteFault([&](kv::WriteStep, const std::string&) {
                if (steps++ == point) _exit(kKilled);
                return 0;
            });
            write();
            _exit(0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
            ADD_FAILURE() << "the writing child did not end normally at kill point " << point;
            return point;
        }
        const bool finished = WEXITSTATUS(status) == 0;
        if (!finished && WEXITSTATUS(status) != kKilled) {
            ADD_FAILURE() << "the writing child failed at kill point " << point;
            return point;
        }
        check(point, finished);
        if (finished) return point;
    }
    ADD_FAILURE() << "the write never got through";
    return -1;
}

}  // namespace kvtest
