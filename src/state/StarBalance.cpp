#include "state/StarBalance.h"

#include "platform/core/Math.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/Keys.h"

int32_t StarBalance::Get() { return PlayerPrefs::GetInt(Keys::totalStar, kDefault); }

void StarBalance::Set(int32_t value) { PlayerPrefs::SetInt(Keys::totalStar, value); }

int32_t StarBalance::Add(int64_t delta) {
    int32_t total = SaturatingAdd(Get(), delta);
    Set(total);
    return total;
}
