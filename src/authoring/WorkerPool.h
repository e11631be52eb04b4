#pragma once
/// Runs this program's own command lines in parallel worker processes (one per core) and collects what each prints.
#include <functional>
#include <string>
#include <vector>

class WorkerPool {
public:
    struct Outcome {
        std::string out;    // the worker's standard output, trailing line ends removed
        int exitCode = -1;  // -1 when the worker did not end normally
    };
    /// Worker processes at once: $BRIMLY_JOBS, else the cores this process may run on.
    static unsigned Jobs();
    /// Runs every argument list (without the program name) as /proc/self/exe; at most Jobs() at once.
    /// done(i, outcome) is called in the order the workers end; the outcomes come back in task order.
    static std::vector<Outcome> Run(const std::vector<std::vector<std::string>>& tasks,
                                    const std::function<void(size_t, const Outcome&)>& done = {});
};
