#pragma once
/// The window's display going away under the game: another X client kills the game's connection or destroys its
/// window, or the X server ends. Xlib's own answer is exit() from inside whatever call found it, which runs the
/// program's static destructors while the frame still holds the objects they free. Watched, the loss only asks for a
/// quit: the frame ends (X calls after the loss fail harmlessly), the frame loop ends the run as the quit button does,
/// and the run's exit status says it failed.
struct SDL_Window;

namespace DisplayLoss {
/// Forgets an earlier loss and, when `window` is on X11, takes over Xlib's handling of a lost connection and of
/// requests failing on the window because it was destroyed.
/// Headless (no window) or on another video driver it only forgets.
void Watch(SDL_Window* window);
/// What the watcher does when the connection is gone: notes the loss and asks for a quit. Safe to call from inside
/// a frame; the frame goes on to its end.
void Report();
/// True once the display was lost since the last Watch.
bool Lost();
}  // namespace DisplayLoss
