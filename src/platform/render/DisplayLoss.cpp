#include "platform/render/DisplayLoss.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/core/Application.h"

// Xlib's header would bring its macros and its own Screen into the unity build's files, so SDL's window facts are
// taken without it: an X11 window's facts begin with its Display pointer.
#if defined(SDL_VIDEO_DRIVER_X11)
#define BRIMLY_WATCH_X11 1
#undef SDL_VIDEO_DRIVER_X11
#endif
#include <SDL_syswm.h>
#if defined(BRIMLY_WATCH_X11)
#define SDL_VIDEO_DRIVER_X11 1
#endif

namespace {
std::atomic<bool> g_displayLost{false};

#if defined(BRIMLY_WATCH_X11)
// Xlib is SDL's to load and link: its two handler setters are looked up in the running program, so the game links
// nothing of X itself and a run on another video driver never touches it.
struct Display;
using XIOHandlerFn = int (*)(Display*);
using XIOExitHandlerFn = void (*)(Display*, void*);
using SetIOErrorHandlerFn = XIOHandlerFn (*)(XIOHandlerFn);
using SetIOErrorExitHandlerFn = void (*)(Display*, XIOExitHandlerFn, void*);
SetIOErrorExitHandlerFn g_setIOErrorExit = nullptr;
Display* g_watchedDisplay = nullptr;
unsigned long g_watchedWindow = 0;  // the window's X id

// Xlib's report of a failed request, field for field as its header lays it out.
struct XErrorReport {
    int type;
    Display* display;
    unsigned long resourceId;
    unsigned long serial;
    unsigned char errorCode, requestCode, minorCode;
};
using XErrorHandlerFn = int (*)(Display*, XErrorReport*);
using SetErrorHandlerFn = XErrorHandlerFn (*)(XErrorHandlerFn);
constexpr unsigned char kXBadWindow = 3, kXBadDrawable = 9;
XErrorHandlerFn g_previousErrorHandler = nullptr;

// Another client destroying the game's window leaves every later request on it failing: the window is as lost as
// its display. Any other failed request goes to the handler that was there before (SDL's, then Xlib's).
int OnRequestFailed(Display* display, XErrorReport* e) {
    if (display == g_watchedDisplay && e->resourceId == g_watchedWindow &&
        (e->errorCode == kXBadWindow || e->errorCode == kXBadDrawable)) {
        DisplayLoss::Report();
        return 0;
    }
    return g_previousErrorHandler ? g_previousErrorHandler(display, e) : 0;
}

// Once this returns, Xlib leaves the connection marked dead instead of calling exit().
void StayAfterConnectionLost(Display*, void*) {}

// Xlib calls this on the thread whose X call found the connection gone (the main thread: SDL's video calls run
// there), in the middle of a frame. It only notes the loss; the frame loop does the quitting.
int OnConnectionLost(Display* display) {
    if (display == g_watchedDisplay && g_setIOErrorExit) {
        DisplayLoss::Report();
        return 0;
    }
    // A connection the game did not set up to stay (or an Xlib too old to let any stay) ends the process here, as
    // Xlib would, but without the destructors that free what the frame still uses. The store keeps every write it
    // committed: its journal survives a process ending at any moment.
    static const char kLine[] = "[error] lost the connection to the display: the game ends at once\n";
    if (write(STDERR_FILENO, kLine, sizeof kLine - 1) < 0) {
    }
    _exit(1);
}
#endif
}  // namespace

namespace DisplayLoss {
void Watch(SDL_Window* window) {
    g_displayLost = false;
#if defined(BRIMLY_WATCH_X11)
    g_watchedDisplay = nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    auto setIOError = reinterpret_cast<SetIOErrorHandlerFn>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"));
    g_setIOErrorExit = reinterpret_cast<SetIOErrorExitHandlerFn>(dlsym(RTLD_DEFAULT, "XSetIOErrorExitHandler"));
    if (!setIOError) return;
    std::memcpy(&g_watchedDisplay, info.info.dummy, sizeof g_watchedDisplay);
    std::memcpy(&g_watchedWindow, info.info.dummy + sizeof g_watchedDisplay, sizeof g_watchedWindow);
    if (g_setIOErrorExit) g_setIOErrorExit(g_watchedDisplay, StayAfterConnectionLost, nullptr);
    setIOError(OnConnectionLost);
    // A second window (a renderer change) keeps the first handler's predecessor, never chains to itself.
    if (auto setError = reinterpret_cast<SetErrorHandlerFn>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"))) {
        XErrorHandlerFn previous = setError(OnRequestFailed);
        if (previous != OnRequestFailed) g_previousErrorHandler = previous;
    }
#else
    (void)window;
#endif
}

void Report() {
    g_displayLost = true;
    Application::Quit();
}

bool Lost() { return g_displayLost; }
}  // namespace DisplayLoss
