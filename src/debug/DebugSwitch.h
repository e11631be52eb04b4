#pragma once
/// The debug switch: on in the debug build and with --debug. The console and its logging follow it; the app
/// configuration names it Config::isDebug.
namespace DebugSwitch {
/// Whether this run is a debug run.
inline bool on = false;
}  // namespace DebugSwitch
