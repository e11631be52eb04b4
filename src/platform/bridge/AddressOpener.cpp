/*
 * Records each address asked for and, unless the run is headless or has no video, hands it to the
 * system's opener. On Linux that is a child process: Launch spawns it and returns at once, and
 * OpenerWatch collects its exit status in later frames. Elsewhere SDL opens the address and its
 * result is known immediately. Either way failures end in Failed, which logs a warning and calls
 * the handler, so the handler may run inside Open or some frames after it.
 */
#include "platform/bridge/AddressOpener.h"

#include <SDL.h>

#if defined(__linux__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#endif

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#if defined(__linux__)
extern char** environ;
#endif

namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> list;
    return list;
}
std::function<void(const std::string&)> g_onFailed;

void Failed(const std::string& url, const std::string& why) {
    Debug::LogWarning("AddressOpener: could not open " + url + ": " + why);
    if (g_onFailed) g_onFailed(url);
}

#if defined(__linux__)
// The desktop's opener; without it on the path an address cannot be opened at all.
constexpr const char* kOpener = "xdg-open";

// Tries each colon-separated directory of PATH for an executable file, skipping empty entries:
// "/usr/bin::/bin" checks /usr/bin and then /bin. With PATH unset it falls back to the two usual
// directories.
bool OnPath(const std::string& exe) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + exe).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// Openers run on their own; each frame looks at the ones that ended and reports those that failed.
class OpenerWatch : public EngineSystem {
public:
    struct Run {
        pid_t pid;
        std::string url;
    };
    std::vector<Run> running;
    void PollInput() override {
        for (size_t i = 0; i < running.size();) {
            int status = 0;
            // WNOHANG keeps the frame from blocking: 0 means the opener is still running. For one
            // that has ended, this call also reaps the process so it doesn't linger as a zombie.
            pid_t r = waitpid(running[i].pid, &status, WNOHANG);
            if (r == 0) {
                ++i;
                continue;
            }
            // Only a normal exit with code 0 counts as success. Exit code 3 is reported as 3, and
            // an opener ended by a signal as -1.
            if (r == running[i].pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
                Failed(running[i].url, std::string(kOpener) + " reported an error (" +
                                           std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
            // The next entry moves into slot i, so i advances only past openers still running.
            running.erase(running.begin() + (long)i);
        }
    }
};
OpenerWatch g_watch;
bool g_watching = false;

void Launch(const std::string& url) {
    if (!OnPath(kOpener)) {
        Failed(url, std::string(kOpener) + " is not installed");
        return;
    }
    // The address is one argument of the opener: no shell ever reads it.
    std::string exe = kOpener;
    // The argument list must end with a null pointer, and its entries must be writable char
    // pointers, hence the copy of the opener's name.
    char* argv[] = {exe.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (int err = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ); err != 0) {
        Failed(url, std::string(kOpener) + " could not start: " + std::strerror(err));
        return;
    }
    // The watch joins the frame loop with the first successful launch, and only once.
    if (!g_watching) {
        Engine::AddSystem(&g_watch);
        g_watching = true;
    }
    g_watch.running.push_back({pid, url});
}
#else
void Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Failed(url, SDL_GetError());
}
#endif
}  // namespace

void AddressOpener::Open(const std::string& url) {
    if (url.empty()) {
        Failed(url, "no address to open");
        return;
    }
    // Recorded before the headless check, so such runs still show what was asked for; empty
    // addresses never get here.
    Opened().push_back(url);
    // Headless runs (tests, scripted runs) only record the address.
    if (Engine::headless() || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    Launch(url);
}

void AddressOpener::SetFailureHandler(std::function<void(const std::string&)> handler) {
    g_onFailed = std::move(handler);
}
const std::vector<std::string>& AddressOpener::opened() { return Opened(); }
void AddressOpener::ClearOpened() { Opened().clear(); }
