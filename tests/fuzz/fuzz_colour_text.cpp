// Colour texts from the store ("color").
#include "FuzzTarget.h"
#include "platform/image/ColorText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    Color c;
    // A refused text is a normal outcome. One that parses must parse again from its own hex form,
    // or the target traps.
    if (!ColorText::TryParseHtmlString(Fuzz::Text(data, size), c)) return 0;
    Color back;
    if (!ColorText::TryParseHtmlString(ColorText::ToHexRGBA(c), back)) __builtin_trap();
    return 0;
}
