#pragma once
/// The primary pointer (mouse and touch) and keys of this frame, fed from SDL events or a script.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputScript.h"

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    Backspace,
    Delete
};

/// Modifier keys held with a key press (bits).
enum KeyMod : unsigned { kModNone = 0, kModCtrl = 1, kModShift = 2 };

namespace Input {
/// World input: a press that the UI took is hidden from these, from press to release.
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetMouseButton(int button);
/// Pointer position in screen pixels, origin at the bottom-left corner.
Vector3 mousePosition();
/// Every pointer position of this frame in the order it came (screen pixels, origin bottom-left), from this frame's
/// press if there was one: a quick stroke bends between two frames, and the frame's last position alone loses the
/// bend. Empty when the pointer did not move, and for a press the UI took.
const std::vector<Vector2>& framePositions();
bool GetKeyDown(KeyCode k);
/// Whether the key went down this frame with exactly these modifiers held (KeyMod bits).
bool GetKeyDown(KeyCode k, unsigned mods);
/// The text typed this frame (UTF-8), as the keyboard or the input method composed it.
const std::string& inputString();
/// Grows by one with every input frame and is never reset, so one frame's key press is told from another's
/// even across engine restarts in one process.
uint64_t frameSerial();
/// Mouse wheel steps this frame (positive scrolls content up).
float mouseScrollDelta();

/// Raw pointer state, for the UI's own hit testing.
bool rawDown();
bool rawUp();
bool rawHeld();
/// Marks the current press as the UI's until it is released.
void CaptureByUI();
/// Hides this frame's pointer events, keys and wheel from the UI and the world (a full-screen ad has them); a press
/// held on stays hidden until it is released.
void ConsumeFrame();

// Feeding (engine and tests). Positions are screen pixels, origin bottom-left.
void BeginFrame();
void FeedDown(Vector2 p);
void FeedMove(Vector2 p);
void FeedUp(Vector2 p);
void FeedKey(KeyCode k, unsigned mods = kModNone);
void FeedText(const std::string& utf8);
void FeedScroll(float steps);
/// Pointer events in output pixels (the window's, origin top-left), mapped onto the letterboxed frame.
/// A press on the bars beside the frame is no press at all; moves and releases off it keep to its edge.
void FeedOutputDown(Vector2 outputTopLeft);
void FeedOutputMove(Vector2 outputTopLeft);
void FeedOutputUp(Vector2 outputTopLeft);
/// Forgets everything fed: the pointer, keys, text and files dropped and not yet taken.
void Reset();
/// A file dropped on the window (its path as the system gave it); kept until taken or reset.
void FeedDroppedFile(const std::string& path);
/// The files dropped since the last call, oldest first.
std::vector<std::string> TakeDroppedFiles();
/// Every fed pointer, key and text event goes to the recorder (script format, output pixels from the top-left); none to
/// stop.
void SetRecorder(std::function<void(const ScriptEvent&)> recorder);

/// A key's name, with modifiers before it when mods is given ("Ctrl+Shift+Z").
KeyCode KeyFromName(const std::string& name, unsigned* mods = nullptr);
std::string KeyName(KeyCode k, unsigned mods = kModNone);
}  // namespace Input
