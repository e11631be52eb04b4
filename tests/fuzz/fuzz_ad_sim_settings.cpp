// The simulated ad networks' settings as the command line and a settings file give them: any bytes as one
// --ad-sim value and as the text of an --ad-sim-file, then every key read back for both networks. A bad setting
// is refused with a message, never read past its end.
#include "FuzzTarget.h"
#include "platform/ads/sim/AdSimSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string text = Fuzz::Text(data, size);
    std::string error;
    AdSimSettings::Reset(true);
    AdSimSettings::Apply(text, error);
    AdSimSettings::ApplyText(text, "fuzz", error);
    for (const char* network : {"first", "second"})
        for (const auto& [key, value] : AdSimSettings::Defaults()) {
            AdSimSettings::Get(network, key);
            AdSimSettings::GetNumber(network, key);
            AdSimSettings::GetFlag(network, key);
        }
    return 0;
}
