// The shop's saved record once deciphered: the JSON text read back into owned and chosen items.
#include "FuzzTarget.h"
#include "shop/ShopData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    ShopData record;
    std::string why;
    if (!ShopData::FromJson(Fuzz::Text(data, size), record, why)) return 0;
    ShopData back;
    if (!ShopData::FromJson(record.ToJson(), back, why)) __builtin_trap();
    return 0;
}
