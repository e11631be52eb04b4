#include "authoring/WorkerPool.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <thread>

#include "platform/core/Log.h"

unsigned WorkerPool::Jobs() {
    if (const char* j = std::getenv("BRIMLY_JOBS"); j && std::atoi(j) > 0) return (unsigned)std::atoi(j);
    // The cores this process may run on (taskset narrows them), not every core of the machine.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return (unsigned)CPU_COUNT(&set);
    return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<WorkerPool::Outcome> WorkerPool::Run(const std::vector<std::vector<std::string>>& tasks,
                                                 const std::function<void(size_t, const Outcome&)>& done) {
    std::vector<Outcome> outcomes(tasks.size());
    struct Running {
        size_t task;
        int fd;
        std::string out;
        bool open = true;
    };
    std::map<pid_t, Running> running;
    size_t next = 0;
    unsigned jobs = Jobs();
    auto launch = [&](size_t t) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        // execv wants writable, null-terminated pointers, so the task is copied. The pointers are
        // taken only after the program name is inserted, because the insertion can move the
        // strings.
        std::vector<std::string> args = tasks[t];
        args.insert(args.begin(), "/proc/self/exe");
        std::vector<char*> av;
        for (auto& a : args) av.push_back(a.data());
        av.push_back(nullptr);
        pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            return false;
        }
        if (pid == 0) {
            // The child's standard output becomes the pipe, after which neither original end is
            // needed.
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            execv("/proc/self/exe", av.data());
            // Reached only when execv fails. _exit skips the exit handlers and stream buffers
            // copied from the parent, which would otherwise run or be written twice.
            _exit(127);
        }
        // The parent must give up its write end, or the read below would never see the end of the
        // output.
        close(fds[1]);
        running[pid] = {t, fds[0], {}};
        return true;
    };
    auto finish = [&](size_t t, std::string out, int code) {
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
        outcomes[t] = {std::move(out), code};
        if (done) done(t, outcomes[t]);
    };
    while (next < tasks.size() || !running.empty()) {
        while (next < tasks.size() && running.size() < jobs) {
            if (!launch(next)) {
                Debug::LogError("a worker process could not be started");
                // A task that cannot start still gets an outcome, with code -1, and the loop moves
                // on to the next one.
                finish(next, "", -1);
            }
            ++next;
        }
        // Happens only when the last tasks all failed to start; the outer condition then ends the
        // loop.
        if (running.empty()) continue;
        // Drain every open pipe so that a worker printing much never blocks on a full pipe.
        std::vector<pollfd> fds;
        for (auto& [pid, r] : running)
            if (r.open) fds.push_back({r.fd, POLLIN, 0});
        if (!fds.empty()) poll(fds.data(), fds.size(), 50);
        for (auto& [pid, r] : running) {
            if (!r.open) continue;
            for (auto& p : fds)
                if (p.fd == r.fd && (p.revents & (POLLIN | POLLHUP | POLLERR))) {
                    char buf[4096];
                    // One read per pass takes at most 4096 bytes; the rest makes the next poll
                    // return at once. After a hang-up the reads still deliver what is buffered,
                    // and only then give 0, which closes the pipe.
                    ssize_t n = read(r.fd, buf, sizeof buf);
                    if (n > 0)
                        r.out.append(buf, n);
                    else {
                        close(r.fd);
                        r.open = false;
                    }
                }
        }
        for (auto it = running.begin(); it != running.end();) {
            if (it->second.open) {
                ++it;
                continue;
            }
            int status = 0;
            // Waiting only after the output has ended means that a worker still printing is not
            // waited for here. A worker ended by a signal gets code -1.
            if (waitpid(it->first, &status, 0) < 0) status = -1;
            int code = (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
            finish(it->second.task, std::move(it->second.out), code);
            it = running.erase(it);
        }
    }
    return outcomes;
}
