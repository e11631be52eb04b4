// Input scripts given with --script.
#include <vector>

#include "FuzzTarget.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    std::vector<ScriptEvent> events;
    std::string error;
    if (!InputScript::Parse(Fuzz::Text(data, size), events, error)) return 0;
    // A script that parses writes back event by event as lines that parse again.
    std::string text;
    for (auto& e : events) text += InputScript::Format(e) + "\n";
    std::vector<ScriptEvent> again;
    if (!InputScript::Parse(text, again, error) || again.size() != events.size()) __builtin_trap();
    return 0;
}
